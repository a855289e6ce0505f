#include "engine/text/localization.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/rich_text.h"
#include "engine/io/json_fields.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/platform/application.h"
#include "engine/text/formats.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

constexpr std::string_view kLanguagesAsset = "terms/languages.json";
constexpr std::string_view kLanguageKey = "LANGUAGE";
constexpr std::string_view kPluralKeyword = "plural,";

/// Takes a flat object of texts as it is parsed, because a parsed document no longer shows a key that came twice.
class TermReader : public nlohmann::json_sax<Json> {
public:
    TermReader(std::string_view path, std::map<std::string, std::string, std::less<>>& terms)
        : _path(path), _terms(terms) {}

    bool start_object(std::size_t) override { return !std::exchange(_opened, true) || Refuse(); }
    bool end_object() override { return true; }
    bool key(std::string& term) override {
        if (_terms.contains(term)) throw DataError(fmt::format("{}: the term '{}' is defined twice.", _path, term));
        _term = std::move(term);
        return true;
    }
    bool string(std::string& text) override {
        return _opened ? _terms.emplace(_term, std::move(text)).second : Refuse();
    }

    bool null() override { return Refuse(); }
    bool boolean(bool) override { return Refuse(); }
    bool number_integer(std::int64_t) override { return Refuse(); }
    bool number_unsigned(std::uint64_t) override { return Refuse(); }
    bool number_float(double, const std::string&) override { return Refuse(); }
    bool binary(binary_t&) override { return Refuse(); }
    bool start_array(std::size_t) override { return Refuse(); }
    bool end_array() override { return Refuse(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        throw DataError(fmt::format("{}: {}", _path, error.what()));
    }

private:
    bool Refuse() const { throw DataError(fmt::format("{}: expected terms and their texts, at '{}'.", _path, _term)); }

    std::string_view _path;
    std::map<std::string, std::string, std::less<>>& _terms;
    std::string _term;
    bool _opened = false;
};

/// One form of a plural, such as "one {# game}".
struct PluralForm {
    std::string_view key;
    std::string_view text;
};

struct Plural {
    std::vector<PluralForm> forms;
    /// What follows its closing brace.
    std::string_view rest;
};

std::string_view SkipSpaces(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

/// Reads ", plural, one {...} other {...}}", as it follows a placeholder's name.
std::optional<Plural> ReadPlural(std::string_view text) {
    text = SkipSpaces(text.substr(1));
    if (!text.starts_with(kPluralKeyword)) return std::nullopt;
    text.remove_prefix(kPluralKeyword.size());
    Plural plural;
    for (text = SkipSpaces(text); !text.empty(); text = SkipSpaces(text)) {
        if (text.front() == '}') {
            plural.rest = text.substr(1);
            return plural;
        }
        const std::size_t open = text.find('{');
        const std::string_view key = text.substr(0, open).substr(0, text.find(' '));
        if (open == text.npos || key.empty() || !IsBlank(text.substr(key.size(), open - key.size()))) break;
        int depth = 0;
        std::size_t close = open;
        for (; close < text.size(); ++close) {
            if (text[close] == '{') ++depth;
            if (text[close] == '}' && --depth == 0) break;
        }
        if (close == text.size()) break;
        plural.forms.push_back({key, text.substr(open + 1, close - open - 1)});
        text.remove_prefix(close + 1);
    }
    return std::nullopt;
}

const PluralForm* ChooseForm(const Plural& plural, const Placeholder& placeholder, std::string_view locale) {
    const auto form = [&](std::string_view key) {
        const auto found = std::ranges::find(plural.forms, key, &PluralForm::key);
        return found == plural.forms.end() ? nullptr : &*found;
    };
    if (const auto count = placeholder.count ? placeholder.count : ParseInt64(placeholder.value)) {
        if (const PluralForm* exact = form(fmt::format("={}", *count))) return exact;
        if (const PluralForm* category = form(PluralCategory(*count, locale))) return category;
    }
    return form("other");
}

/// `counted` is the placeholder whose plural form this is, for "#".
std::string Fill(std::string_view text, const std::vector<Placeholder>& placeholders, std::string_view locale,
                 const Placeholder* counted) {
    std::string result;
    for (std::size_t at; (at = text.find_first_of(counted ? "{#" : "{")) != text.npos;) {
        result.append(text.substr(0, at));
        text.remove_prefix(at);
        if (text.front() == '#') {
            result.append(counted->value);
            text.remove_prefix(1);
            continue;
        }
        const std::size_t end = text.find_first_of("},", 1);
        const auto found = end == text.npos
                               ? placeholders.end()
                               : std::ranges::find(placeholders, text.substr(1, end - 1), &Placeholder::name);
        if (found != placeholders.end() && text[end] == '}') {
            result.append(found->value);
            text.remove_prefix(end + 1);
            continue;
        }
        if (found != placeholders.end()) {
            const std::optional<Plural> plural = ReadPlural(text.substr(end));
            if (const PluralForm* form = plural ? ChooseForm(*plural, *found, locale) : nullptr) {
                result.append(Fill(form->text, placeholders, locale, &*found));
                text = plural->rest;
                continue;
            }
        }
        result.push_back('{');
        text.remove_prefix(1);
    }
    return result.append(text);
}

std::string_view LocaleOf(const Language& language) {
    return language.locale.empty() ? language.code : language.locale;
}

}  // namespace

Placeholder Counted(std::string name, std::int64_t count) {
    return {std::move(name), FormatCount(count), count};
}

std::string FillPlaceholders(std::string_view text, const std::vector<Placeholder>& placeholders,
                             std::string_view locale) {
    return Fill(text, placeholders, locale, nullptr);
}

std::vector<Placeholder> EscapeValues(std::vector<Placeholder> placeholders) {
    for (Placeholder& placeholder : placeholders) placeholder.value = EscapeMarkup(placeholder.value);
    return placeholders;
}

Localization::Localization() {
    LoadAsset(kLanguagesAsset, _languages);
    if (_languages.empty()) throw DataError(fmt::format("{}: no language is listed.", kLanguagesAsset));

    const Language* language = FindLanguage(Preferences::GetString(kLanguageKey));
    if (!language) language = GetDeviceLanguage();
    Use(language ? *language : _languages.front());
}

std::string Localization::Translate(std::string_view term) {
    if (const auto found = Instance->_terms.find(term); found != Instance->_terms.end()) return found->second;
    if (!term.empty() && Instance->_missing.emplace(term).second) Log::Warning("Localization: No text for '{}'.", term);
    return std::string(term);
}

std::string Localization::Translate(std::string_view term, const std::vector<Placeholder>& placeholders) {
    return FillPlaceholders(Translate(term), placeholders, LocaleOf(GetCurrentLanguage()));
}

std::string Localization::TranslateOr(std::string_view term, std::string_view fallback) {
    std::string text = HasTerm(term) ? Translate(term) : "";
    return IsBlank(text) ? std::string(fallback) : text;
}

bool Localization::HasTerm(std::string_view term) {
    return Instance->_terms.contains(term);
}

std::vector<std::string> Localization::GetMissingTerms() {
    return {Instance->_missing.begin(), Instance->_missing.end()};
}

const Language* Localization::FindLanguage(std::string_view nameOrCode) {
    for (const Language& language : Instance->_languages) {
        if (EqualsIgnoreCase(language.name, nameOrCode) || EqualsIgnoreCase(language.code, nameOrCode))
            return &language;
    }
    return nullptr;
}

const Language* Localization::GetDeviceLanguage() {
    const std::string locale = Application::GetLocale();
    const Language* regional = FindLanguage(locale);
    return regional ? regional : FindLanguage(Split(locale, '-').front());
}

bool Localization::SetLanguage(std::string_view nameOrCode) {
    const Language* language = FindLanguage(nameOrCode);
    if (!language) return false;
    try {
        if (language != Instance->_current) Instance->Use(*language);
    } catch (const DataError& error) {
        Log::Error("Localization: {}", error.what());
        return false;
    }
    Preferences::SetString(kLanguageKey, language->code);
    OnLanguageChanged.Raise();
    return true;
}

Localization::Terms Localization::LoadTerms(const Language& language) {
    Terms terms;
    for (const std::string& path : Resources::List("terms/" + language.code)) {
        TermReader reader(path, terms);
        if (path.ends_with(".json")) Json::sax_parse(Resources::Read(path), &reader);
    }
    return terms;
}

void Localization::Use(const Language& language) {
    Terms terms = LoadTerms(language);
    if (&language != &_languages.front()) terms.merge(LoadTerms(_languages.front()));
    _terms = std::move(terms);
    _current = &language;
    Formats::WriteNumbersIn(std::string(LocaleOf(language)));
}

}  // namespace pitchmoor
