/*
 * Writes numbers, prices, plural categories and the order of names with ICU. The public functions
 * ask Formats for a locale's Culture, which makes a formatter when it is first needed and keeps
 * it, so later calls with the same settings reuse it. An empty locale means the current number
 * locale, while names, and the currency of money without a locale, go by the device's. A Formats
 * instance must exist before these functions are called. ICU failures that pass through Checked
 * become a DataError.
 */
#include "engine/text/formats.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>
#include <unicode/coll.h>
#include <unicode/decimfmt.h>
#include <unicode/plurrule.h>
#include <unicode/sortkey.h>
#include <unicode/ucurr.h>

#include "engine/io/fields.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

constexpr std::string_view kFallbackCurrency = "USD";
constexpr std::string_view kFallbackSymbol = "$";

/// Hands ICU its status argument and throws when the call has failed.
template <class Call>
auto Checked(Call call) {
    // ICU calls do nothing when handed a failed status, so it has to start at zero error.
    // Warnings, such as falling back to another locale's data, do not count as failure.
    UErrorCode status = U_ZERO_ERROR;
    auto result = call(status);
    if (U_FAILURE(status)) throw DataError(fmt::format("Locale data is unusable: {}.", u_errorName(status)));
    return result;
}

std::string Narrow(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

/// Empty for a locale without a region, or with one that has no currency.
std::string CurrencyOf(const icu::Locale& locale) {
    // Not through Checked: a locale without a currency is ordinary here and gives an empty string.
    UErrorCode status = U_ZERO_ERROR;
    char16_t code[4] = {};
    ucurr_forLocale(locale.getName(), code, std::size(code), &status);
    // The region is tested as well, since a locale such as "en@currency=EUR" has a currency but no
    // region.
    const std::string currency = U_SUCCESS(status) && *locale.getCountry() ? Narrow(code) : "";
    // ISO 4217's code for "no currency".
    return currency == "XXX" ? "" : currency;
}

std::string OwnSymbolOf(const icu::Locale& locale) {
    const auto symbols = Checked([&](UErrorCode& status) { return icu::DecimalFormatSymbols(locale, status); });
    return Narrow(symbols.getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol));
}

std::string HomeSymbolOf(const std::string& isoCode) {
    std::int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (const icu::Locale& locale : std::span(locales, count)) {
        // Takes the first locale in ICU's list whose region uses the currency, so for one shared
        // by several regions the list's order decides. The search may go through the whole list,
        // which is why Symbol keeps the answer.
        if (CurrencyOf(locale) == isoCode) return OwnSymbolOf(locale);
    }
    return isoCode;
}

}  // namespace

/// One locale's formatters, each made when first needed.
class Formats::Culture {
public:
    explicit Culture(const std::string& name) : _locale(name.c_str()) {
        if (_locale.isBogus()) _locale = icu::Locale::getUS();
        // The game's fonts have no other digits.
        UErrorCode ignored = U_ZERO_ERROR;
        _locale.setKeywordValue("numbers", "latn", ignored);
        _currency = CurrencyOf(_locale);
    }

    std::string Currency() const { return _currency.empty() ? std::string(kFallbackCurrency) : _currency; }

    const std::string& Symbol(std::string_view isoCode) {
        // Capitals let "eur" and "EUR" share one entry in _symbols.
        const std::string code = IsBlank(isoCode) ? Currency() : ToUpper(isoCode);
        // Map entries stay put when others are added, so the returned reference remains valid as
        // long as the Culture.
        const auto [entry, added] = _symbols.try_emplace(code);
        if (!added) return entry->second;
        if (code != Currency()) return entry->second = HomeSymbolOf(code);
        // Currency() also gives USD for a locale without a currency, so _currency decides: empty
        // means the plain fallback sign, not the one ICU has for that locale.
        return entry->second = _currency.empty() ? std::string(kFallbackSymbol) : OwnSymbolOf(_locale);
    }

    const icu::NumberFormat& Number(int digits) {
        Format& format = _numbers[digits];
        if (!format) SetDigits(*(format = Make(UNUM_DECIMAL)), digits);
        return *format;
    }

    const icu::NumberFormat& Percent(int minDigits, int maxDigits) {
        Format& format = _percents[{minDigits, maxDigits}];
        if (!format) {
            format = Make(UNUM_PERCENT);
            // ICU's percent style multiplies by 100; here 12.5 already means 12.5%, which would
            // come out as 1,250%.
            format->setMultiplier(1);
            SetDigits(*format, minDigits, maxDigits);
        }
        return *format;
    }

    /// Whole amounts of the currency with this code.
    const icu::NumberFormat& Money(std::string_view isoCode) {
        // The key is the symbol, the one thing that MakeCurrency varies, so codes with the same
        // sign share a formatter. The map is apart from _prices because the decimals are set to 0
        // here.
        Format& format = _money[Symbol(isoCode)];
        if (!format) SetDigits(*(format = MakeCurrency(Symbol(isoCode))), 0);
        return *format;
    }

    const icu::NumberFormat& Price(std::string_view isoCode) {
        Format& format = _prices[Symbol(isoCode)];
        if (!format) format = MakeCurrency(Symbol(isoCode));
        return *format;
    }

    const icu::PluralRules& Plurals() {
        if (!_plurals) {
            _plurals.reset(Checked([&](UErrorCode& status) { return icu::PluralRules::forLocale(_locale, status); }));
        }
        return *_plurals;
    }

    const icu::Collator& Collator() {
        if (!_collator) {
            _collator.reset(
                Checked([&](UErrorCode& status) { return icu::Collator::createInstance(_locale, status); }));
        }
        return *_collator;
    }

private:
    using Format = std::unique_ptr<icu::DecimalFormat>;

    static void SetDigits(icu::DecimalFormat& format, int minDigits, int maxDigits) {
        format.setMaximumFractionDigits(maxDigits);
        format.setMinimumFractionDigits(minDigits);
    }
    static void SetDigits(icu::DecimalFormat& format, int digits) { SetDigits(format, digits, digits); }

    Format Make(UNumberFormatStyle style) const {
        // With Latin digits the format is always a decimal one.
        Format format(static_cast<icu::DecimalFormat*>(
            Checked([&](UErrorCode& status) { return icu::NumberFormat::createInstance(_locale, style, status); })));
        // ICU would round halves to even by default, giving "2" for 2.5 without decimals instead
        // of "3".
        format->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
        return format;
    }

    Format MakeCurrency(const std::string& symbol) const {
        Format format = Make(UNUM_CURRENCY);
        // A copy is changed and set back, since the format's own symbols are const. The locale's
        // pattern stays, and with it the side on which the sign stands.
        icu::DecimalFormatSymbols symbols = *format->getDecimalFormatSymbols();
        symbols.setSymbol(icu::DecimalFormatSymbols::kCurrencySymbol, icu::UnicodeString::fromUTF8(symbol));
        format->setDecimalFormatSymbols(symbols);
        return format;
    }

    icu::Locale _locale;
    std::string _currency;
    std::map<std::string, std::string> _symbols;
    std::map<int, Format> _numbers;
    std::map<std::pair<int, int>, Format> _percents;
    std::map<std::string, Format> _prices;
    std::map<std::string, Format> _money;
    std::unique_ptr<icu::PluralRules> _plurals;
    std::unique_ptr<icu::Collator> _collator;
};

Formats::Formats(std::string deviceLocale) : _deviceLocale(std::move(deviceLocale)), _numberLocale(_deviceLocale) {}

Formats::~Formats() = default;

void Formats::WriteNumbersIn(std::string locale) {
    // Cultures already made are kept, as they are stored by locale name.
    Instance->_numberLocale = std::move(locale);
}

Formats::Culture& Formats::Of(std::string_view locale) {
    if (locale.empty()) locale = Instance->_numberLocale;
    auto& cultures = Instance->_cultures;
    if (const auto found = cultures.find(locale); found != cultures.end()) return *found->second;
    return *cultures.emplace(locale, std::make_unique<Culture>(std::string(locale))).first->second;
}

std::string FormatMoney(std::int64_t amount, std::string_view locale) {
    // Without a locale two cultures take part: with a US device and German as the language, the
    // amount is in dollars but grouped as "1.250".
    const std::string currency = locale.empty() ? GetMoneyCurrency() : Formats::Of(locale).Currency();
    icu::UnicodeString text;
    return Narrow(Formats::Of(locale).Money(currency).format(amount, text));
}

std::string FormatCount(std::int64_t count, std::string_view locale) {
    icu::UnicodeString text;
    return Narrow(Formats::Of(locale).Number(0).format(count, text));
}

std::string FormatDecimal(double value, int digits, std::string_view locale) {
    icu::UnicodeString text;
    return Narrow(Formats::Of(locale).Number(std::max(digits, 0)).format(value, text));
}

std::string FormatPercent(double percent, int digits, std::string_view locale) {
    icu::UnicodeString text;
    const int exactly = std::max(digits, 0);
    return Narrow(Formats::Of(locale).Percent(exactly, exactly).format(percent, text));
}

std::string FormatShortPercent(double percent, int maxDigits, std::string_view locale) {
    icu::UnicodeString text;
    return Narrow(Formats::Of(locale).Percent(0, std::max(maxDigits, 0)).format(percent, text));
}

std::string FormatCurrency(std::int64_t minorUnits, std::string_view isoCode, std::string_view locale) {
    const icu::NumberFormat& format = Formats::Of(locale).Price(isoCode);
    // The amount goes to ICU as decimal text, so no binary fraction rounds it: 499 becomes
    // "499E-2", which is 4.99.
    const std::string exact = fmt::format("{}E-2", minorUnits);
    icu::UnicodeString text;
    return Narrow(Checked([&](UErrorCode& status) { return format.format(exact, text, nullptr, status); }));
}

std::string GetCurrencySymbol(std::string_view isoCode, std::string_view locale) {
    return Formats::Of(locale).Symbol(isoCode);
}

std::string GetRegionCurrency(std::string_view locale) {
    return Formats::Of(locale).Currency();
}

std::string GetMoneyCurrency() {
    // The device's, however the chosen language writes it.
    return Formats::OfDevice().Currency();
}

std::string PluralCategory(std::int64_t count, std::string_view locale) {
    return Narrow(Formats::Of(locale).Plurals().select(static_cast<double>(count)));
}

int CompareNames(std::string_view a, std::string_view b) {
    return Checked([&](UErrorCode& status) { return Formats::OfDevice().Collator().compareUTF8(a, b, status); });
}

std::string NameSortKey(std::string_view name) {
    const icu::Collator& collator = Formats::OfDevice().Collator();
    const auto text = icu::UnicodeString::fromUTF8(name);
    // The first call, without a buffer, returns just the length, closing zero byte included; the
    // second fills the key.
    std::string key(collator.getSortKey(text, nullptr, 0), '\0');
    collator.getSortKey(text, reinterpret_cast<std::uint8_t*>(key.data()), static_cast<std::int32_t>(key.size()));
    // Comparing std::string treats bytes as unsigned, which is the order that sort keys are made
    // for.
    return key;
}

}  // namespace pitchmoor
