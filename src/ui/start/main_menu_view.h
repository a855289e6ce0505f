#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/kit/sheet.h"
#include "shell/settable.h"
#include "ui/start/load_game_button.h"

namespace pitchmoor {

class LanguageSelectObject;

/// The title screen: continue, start anew, choose a language, follow a link.
class MainMenuView : public Component, public ISettable {
public:
    static constexpr std::string_view LAST_SELECTED_LANGUAGE_KEY = "LAST_SELECTED_LANGUAGE";

    explicit MainMenuView(Node& root);

    void SetData(const ScreenData& data) override;

    /// The remembered button's language, or else the device's, or else English.
    void InitializeLanguage();
    void SelectLanguage(int index);
    int FindLanguageIndex(std::string_view language) const;

private:
    Element BuildLanguages();
    void SetLoadGame();
    void AskForNewCareer();

    LoadGameButton _loadGameButton;
    CaptionButton* _newCareerButton = nullptr;
    SheetView* _replaceQuestion = nullptr;
    std::vector<LanguageSelectObject*> _languageObjects;
};

}  // namespace pitchmoor
