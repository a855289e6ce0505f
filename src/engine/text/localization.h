#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"

namespace pitchmoor {

struct Language {
    /// In English, such as "English" or "Dutch".
    std::string name;
    /// Such as "en"; its terms are in `terms/<code>/`.
    std::string code;
    /// Such as "en_US": numbers, money and prices are written as it writes them, and counts agree by its rules.
    std::string locale;

    template <class Archive>
    void Fields(Archive& field) {
        field("name", name);
        field("code", code);
        field("locale", locale);
    }
};

/// What stands in for "{NAME}" in a text.
struct Placeholder {
    std::string name;
    std::string value;
    /// Picks the form of "{NAME, plural, one {# game} other {# games}}"; without it, a value in plain digits does.
    std::optional<std::int64_t> count = {};
};

/// A count, written as the language writes numbers: "{GAMES}" shows "1,250", and its plurals agree with it.
Placeholder Counted(std::string name, std::int64_t count);

/// Fills the placeholders in one pass, so braces inside a value stay as they are, as do unknown placeholders.
///
/// "{NAME, plural, =0 {none} one {# game} other {# games}}" shows the form for the placeholder's count: an exact
/// "=N" first, then its category by the plural rules of `locale` ("one", "few", "many"... as ICU names them), then
/// "other". In a form, "#" stands for the value. A plural whose placeholder is unknown, or that has no form to show,
/// stays as it is written.
std::string FillPlaceholders(std::string_view text, const std::vector<Placeholder>& placeholders,
                             std::string_view locale = {});
/// For a text that is shown with its markup: each value shows as it stands, as a name typed by the player must.
std::vector<Placeholder> EscapeValues(std::vector<Placeholder> placeholders);

/// The game's texts by term. `terms/languages.json` lists the languages; the first fills the gaps of the others.
class Localization : public Singleton<Localization> {
public:
    static inline Signal<> OnLanguageChanged;

    /// Starts in the remembered language, or else the device's. Throws `DataError` for bad assets.
    Localization();

    /// A term without a text stands for itself and is noted as missing.
    static std::string Translate(std::string_view term);
    /// `Translate("welcome", {{"CLUB", name}})` replaces "{CLUB}", and plurals follow the language's rules.
    static std::string Translate(std::string_view term, const std::vector<Placeholder>& placeholders);
    /// The fallback stands in for a term that is missing or blank, which is not reported.
    static std::string TranslateOr(std::string_view term, std::string_view fallback);
    static bool HasTerm(std::string_view term);
    static std::vector<std::string> GetMissingTerms();

    static const Language& GetCurrentLanguage() { return *Instance->_current; }
    static const std::vector<Language>& GetSupportedLanguages() { return Instance->_languages; }
    /// By name or code, in any case; null when it is not supported.
    static const Language* FindLanguage(std::string_view nameOrCode);
    /// Null when the device's language is not supported.
    static const Language* GetDeviceLanguage();
    /// Switches, remembers the choice and tells the listeners. False when the language cannot be had.
    static bool SetLanguage(std::string_view nameOrCode);

private:
    using Terms = std::map<std::string, std::string, std::less<>>;

    static Terms LoadTerms(const Language& language);
    void Use(const Language& language);

    std::vector<Language> _languages;
    const Language* _current = nullptr;
    Terms _terms;
    std::set<std::string> _missing;
};

}  // namespace pitchmoor
