#include "engine/text/localization.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/rich_text.h"
#include "engine/io/json_fields.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/platform/application.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

constexpr std::string_view kLanguagesAsset = "terms/languages.json";
constexpr std::string_view kLanguageKey = "LANGUAGE";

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

}  // namespace

std::string FillPlaceholders(std::string_view text, const std::vector<Placeholder>& placeholders) {
    std::string result;
    for (std::size_t close; (close = text.find('}')) != text.npos; text.remove_prefix(close + 1)) {
        const std::size_t open = text.rfind('{', close);
        const auto found = open == text.npos ? placeholders.end()
                                             : std::ranges::find(placeholders, text.substr(open + 1, close - open - 1),
                                                                 &Placeholder::name);
        if (found == placeholders.end()) {
            result.append(text.substr(0, close + 1));
        } else {
            result.append(text.substr(0, open)).append(found->value);
        }
    }
    return result.append(text);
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
    return FillPlaceholders(Translate(term), placeholders);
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
}

}  // namespace pitchmoor
