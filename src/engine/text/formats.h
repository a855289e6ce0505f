#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"

/// Numbers, money and the order of names. Where a locale ("en_US") may be given, none means the one that numbers are
/// written in: the chosen language's, or the device's until a language is chosen. Names sort by the device's locale.
/// Halves are rounded away from zero.
namespace pitchmoor {

/// "$1,250": whole units of the locale's own currency, or of dollars when it has none. Without a locale, the currency
/// is the device's and the numbers are written as the chosen language writes them.
std::string FormatMoney(std::int64_t amount, std::string_view locale = {});
/// "1,250"
std::string FormatCount(std::int64_t count, std::string_view locale = {});
/// "1,250.5", with exactly that many decimals.
std::string FormatDecimal(double value, int digits, std::string_view locale = {});
/// "12.5%" for 12.5, with exactly that many decimals; some locales put a space before the sign.
std::string FormatPercent(double percent, int digits, std::string_view locale = {});
/// "12.5%" for 12.5 and "12%" for 12: only the decimals that it needs, up to that many.
std::string FormatShortPercent(double percent, int maxDigits, std::string_view locale = {});

/// "€4.99" for 499 and "EUR": the locale's pattern and number of decimals, with the symbol of `GetCurrencySymbol`.
/// The minor unit is a hundredth, whatever the currency.
std::string FormatCurrency(std::int64_t minorUnits, std::string_view isoCode, std::string_view locale = {});
/// The symbol that the currency has at home; the locale's own for a blank code, and the code in capitals when no
/// region uses it.
std::string GetCurrencySymbol(std::string_view isoCode, std::string_view locale = {});
/// The ISO code of the currency of the locale's region; "USD" when it has none.
std::string GetRegionCurrency(std::string_view locale = {});
/// The ISO code of the currency that the career's money is in: the device's region's, whatever the language.
std::string GetMoneyCurrency();

/// The plural category of a whole count in the locale's language, by its rules: "one", "few", "many", "other"...
std::string PluralCategory(std::int64_t count, std::string_view locale = {});

/// Alphabetical order for people: below, at or above 0.
int CompareNames(std::string_view a, std::string_view b);
inline bool NameLess(std::string_view a, std::string_view b) {
    return CompareNames(a, b) < 0;
}
/// Plain `<` on these keys gives the order of `NameLess`; worth it when a name is compared many times.
std::string NameSortKey(std::string_view name);

/// Keeps the formatters behind the functions above, which are slow to make.
class Formats : public Singleton<Formats> {
public:
    class Culture;

    explicit Formats(std::string deviceLocale);
    ~Formats();

    /// From now on, a number that names no locale is written as this one writes it.
    static void WriteNumbersIn(std::string locale);
    static Culture& Of(std::string_view locale);
    static Culture& OfDevice() { return Of(Instance->_deviceLocale); }

private:
    std::string _deviceLocale;
    std::string _numberLocale;
    std::map<std::string, std::unique_ptr<Culture>, std::less<>> _cultures;
};

}  // namespace pitchmoor
