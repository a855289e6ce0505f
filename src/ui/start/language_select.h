#pragma once

#include <string>

#include "engine/text/localization.h"
#include "shell/kit/buttons.h"

namespace pitchmoor {

/// The button of one language, captioned in that language.
class LanguageSelectObject : public Component {
public:
    LanguageSelectObject(Node& node, const Language& language);

    const std::string& GetLanguage() const { return _language; }
    /// Selecting it switches the game to its language.
    void ToggleSelect(bool toggle);

private:
    std::string _language;
    Button* _button = nullptr;
};

struct LanguageSelector {
    /// Does nothing for a language that the game does not have.
    static void ChangeLanguage(const std::string& languageName);
};

}  // namespace pitchmoor
