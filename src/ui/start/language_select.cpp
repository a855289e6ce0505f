/*
 * Offers a button per language and a way to change the language by name. Selecting a button marks
 * it and applies its language at once, while deselecting changes just its look.
 */
#include "ui/start/language_select.h"

#include "engine/core/log.h"

namespace pitchmoor {

using namespace Theme;

LanguageSelectObject::LanguageSelectObject(Node& node, const Language& language)
    : Component(node), _language(language.name) {
    // The same string names the button and serves as the key of its caption.
    const std::string name = "language_" + language.code;
    Mount(node, ListRow(name, Label(Term(name), kSmall.Bold().In(kText).Centered().OneLine()).Grow())
                    .Height(kTouchSize)
                    .Padding({kSmallGap, 0})
                    .Radius(kSmallCorner)
                    .Ref(_button));
}

void LanguageSelectObject::ToggleSelect(bool toggle) {
    SetSelected(*_button, toggle);
    if (toggle && !Localization::SetLanguage(_language)) {
        Log::Error("LanguageSelectObject: The language '{}' is not available.", _language);
    }
}

void LanguageSelector::ChangeLanguage(const std::string& languageName) {
    // The lookup comes first so that an unknown name is dropped quietly, whereas ToggleSelect logs
    // an error.
    if (Localization::FindLanguage(languageName)) Localization::SetLanguage(languageName);
}

}  // namespace pitchmoor
