/*
 * Builds the title page in the constructor and refreshes it in SetData, which looks at save slot 0
 * and settles the selected language. Continuing, previewing and the question before a new career
 * concern that same slot. The constructor fills the widget pointers and the language buttons that
 * the refresh reads.
 */
#include "ui/start/main_menu_view.h"

#include "career/save/save_manager.h"
#include "competitions/runtime_clubs.h"
#include "engine/io/preferences.h"
#include "engine/text/strings.h"
#include "shell/kit/page.h"
#include "shell/navigation.h"
#include "ui/start/language_select.h"
#include "ui/start/outgoing_links.h"
#include "ui/start/wordmark.h"
#include "world/people/player.h"

namespace pitchmoor {
namespace {

void OpenCreation() {
    Navigation::Instance->OpenMenu(CanvasKey::CreatePlayer);
}

void ContinueCareer() {
    if (SaveManager::Instance->LoadGame(0)) Navigation::Instance->OpenMenu(CanvasKey::PlayerMenu);
}

}  // namespace

MainMenuView::MainMenuView(Node& root) : Component(root) {
    Page(root, {}, Spacer(), Wordmark(), _loadGameButton.BuildPreview(), Spacer(), OutgoingLinkButtons(),
         BuildLanguages(),
         Footer(_loadGameButton.BuildButton(), SecondaryButton("new_career", Term("title_new_career"), "add")
                                                   .OnClick([this] { AskForNewCareer(); })
                                                   .Ref(_newCareerButton)),
         ConfirmSheet("replace", Term("title_replace_title"), Term("title_replace_question"),
                      Term("title_replace_confirm"), ButtonLook::Danger, OpenCreation)
             .Ref(_replaceQuestion));
}

void MainMenuView::SetData(const ScreenData&) {
    SetLoadGame();
    InitializeLanguage();
}

void MainMenuView::InitializeLanguage() {
    int index = Preferences::GetInt(LAST_SELECTED_LANGUAGE_KEY, -1);
    // A missing entry reads as -1, and a stored position past the last button, as after a language
    // was dropped, counts as missing too.
    if (index < 0 || index >= std::ssize(_languageObjects)) {
        const Language* device = Localization::GetDeviceLanguage();
        index = FindLanguageIndex(device ? device->name : "English");
    }
    SelectLanguage(index);
}

void MainMenuView::SelectLanguage(int index) {
    // FindLanguageIndex gives -1 for an unsupported language, which ends here as the first button.
    // With no buttons the loop never runs, so nothing is indexed.
    if (index < 0 || index >= std::ssize(_languageObjects)) index = 0;
    for (LanguageSelectObject* language : _languageObjects) language->ToggleSelect(language == _languageObjects[index]);
    // The button's position is stored, not its language, so reordering the supported languages
    // changes what a saved value selects.
    Preferences::SetInt(LAST_SELECTED_LANGUAGE_KEY, index);
    Preferences::Save();
}

int MainMenuView::FindLanguageIndex(std::string_view language) const {
    for (int index = 0; index < std::ssize(_languageObjects); ++index) {
        if (EqualsIgnoreCase(_languageObjects[index]->GetLanguage(), language)) return index;
    }
    return -1;
}

Element MainMenuView::BuildLanguages() {
    Element row = Line();
    // Each handler captures its own copy of the position, which must match the button's place in
    // _languageObjects.
    for (int index = 0; const Language& language : Localization::GetSupportedLanguages()) {
        row.Append(Embed<LanguageSelectObject>(language)
                       .Grow()
                       .OnClick([this, chosen = index++] { SelectLanguage(chosen); })
                       .Ref(_languageObjects.emplace_back()));
    }
    return row;
}

void MainMenuView::SetLoadGame() {
    const auto player = SaveManager::Instance->LoadPreview(0);
    _newCareerButton->SetLook(player ? ButtonLook::Secondary : ButtonLook::Primary);
    player ? _loadGameButton.SetData(*player, RuntimeClubs::GetTournamentDatabase(), ContinueCareer)
           : _loadGameButton.SetEmpty();
}

// An existing save leads through the confirm sheet, whose confirmation calls OpenCreation; an
// empty slot goes there at once.
void MainMenuView::AskForNewCareer() {
    SaveManager::Instance->HasSaveGame(0) ? _replaceQuestion->Open() : OpenCreation();
}

}  // namespace pitchmoor
