/*
 * Creates a player from a single form. Listeners on the inputs copy each choice into a member,
 * then refresh the price and the start button, which is enabled when names, nationality and gem
 * balance allow it. StartGame takes the gems, asks GameManager for the player, gives the gems back
 * if that fails, and otherwise opens the hub and clears the form. Dropdowns report an index, so
 * each has a list of ids in the same order as its options.
 */
#include "ui/creation/legacy/create_my_player.h"

#include <algorithm>

#include <fmt/core.h>

#include "career/game_manager.h"
#include "engine/core/scene.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "services/cloud_connection.h"
#include "shell/colors.h"
#include "shell/kit.h"
#include "shell/navigation.h"
#include "ui/bars/balance_view.h"
#include "ui/creation/name_step.h"
#include "ui/creation/nation_picker.h"
#include "ui/creation/player_style_choice_view.h"
#include "world/local_names.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr int kFreeRating = CreatePlayerFlow::DefaultStartingRating;
constexpr int kMaxRating = 90;
constexpr int kGemsPerRatingPoint = 12;
constexpr int kGemsPerPointOfClubsLead = 2;
constexpr float kBackWidth = 300;

Element Captioned(const char* term, Element content) {
    return List(Label(Term(term), kLabel), std::move(content));
}

Element Choice(const std::string& name, const char* term, Dropdown*& dropdown) {
    return Captioned(term, DropdownRow(name, Term(term), dropdown));
}

// Appends to both lists in step, so that an option's index also finds its id. Entries already
// present keep their place: with the random option at index 0, the first nation lands at index 1
// in both.
void AppendNations(const NationList& nations, std::vector<int>& ids, std::vector<DropdownOption>& options) {
    for (const NationDefinitionSO* nation : nations) {
        ids.push_back(nation->GetNationId());
        options.push_back({LocalName(*nation), nation->GetFlag()});
    }
}

/// Best first, then by name. None for a random country.
ClubList GetStartingClubs(int nationId) {
    const TournamentDatabaseSO* database = RuntimeClubs::GetTournamentDatabase();
    const NationDefinitionSO* nation = database ? database->GetNationById(nationId) : nullptr;
    ClubList clubs = nation ? GetLeagueClubs(*database, *nation) : ClubList();
    // The sort is stable, so clubs of equal rating keep the order in which GetLeagueClubs returned
    // them.
    std::ranges::stable_sort(clubs, std::greater(), &ClubDefinitionSO::GetRating);
    return clubs;
}

}  // namespace

CreateMyPlayer::CreateMyPlayer(Node& root) : Component(root) {
    constexpr int kLongestName = CreatePlayerNameStep::kLongestName;
    Page(root, Term("createplayer_form_title"),
         List(TextInput("first_name", Term("createplayer_first_name"), kLongestName, _firstNameInput),
              TextInput("last_name", Term("createplayer_last_name"), kLongestName, _lastNameInput)),
         Choice("nationality", "createplayer_nationality", _nationalityDropdown),
         Choice("country", "createplayer_form_country", _startingCountryDropdown),
         Choice("club", "createplayer_form_club", _startingClubDropdown),
         Captioned("createplayer_form_style", BuildStyles()),
         Footer(BuildRatingCard(), Line(SecondaryButton("step_back", Term("createplayer_back"))
                                            .Width(kBackWidth)
                                            .Shortcut("Escape")
                                            .OnClick([] { Navigation::Instance->OpenMenu(CanvasKey::MAIN_MENU); }),
                                        PrimaryButton("start_career", Term("createplayer_form_start"))
                                            .Grow()
                                            .OnClick([this] { StartGame(); })
                                            .Ref(_startGameButton))));
}

Element CreateMyPlayer::BuildStyles() {
    auto definitions = PlayerStyleDefinitionSO::LoadAll();
    // Sorted by enum value, so the grid does not depend on the order in which the definitions
    // load.
    std::ranges::sort(definitions, {}, &PlayerStyleDefinitionSO::_playerStyle);

    Element grid = Grid(2).Gap(kSmallGap);
    for (const PlayerStyleDefinitionSO& definition : definitions) {
        grid.Append(
            Embed<PlayerStyleChoiceView>(definition)
                .Ref(_styleButtons.emplace_back())
                .OnClick([this, style = definition._playerStyle] { ChoosePlayerStyle(static_cast<int>(style)); }));
    }
    return grid;
}

Element CreateMyPlayer::BuildRatingCard() {
    return Card(Label(Term("createplayer_rating"), kLabel),
                Line(IconButton("rating_down", "remove").OnClick([this] { DecreaseRating(); }), Badge(_ratingText),
                     IconButton("rating_up", "add").OnClick([this] { IncreaseRating(); }),
                     Label(_ratingCostText, kStrong.RightAligned().Lines(2)).Named("gem_cost").Grow()));
}

void CreateMyPlayer::OnCreate() {
    // The form can cost gems from any state in which the rating or the club is raised, so the gem
    // balance is switched on from the start.
    if (auto* currencies = Scene::Find<BalanceView>(Inactive::Include)) currencies->GemOn();
    Listen(_firstNameInput->OnValueChanged, this, &CreateMyPlayer::SetFirstName);
    Listen(_lastNameInput->OnValueChanged, this, &CreateMyPlayer::SetLastName);
    Listen(_nationalityDropdown->OnValueChanged, this, &CreateMyPlayer::OnNationalityDropdownChanged);
    Listen(_startingCountryDropdown->OnValueChanged, this, &CreateMyPlayer::OnStartingCountryDropdownChanged);
    Listen(_startingClubDropdown->OnValueChanged, this, &CreateMyPlayer::OnStartingClubDropdownChanged);
    Reset();
}

void CreateMyPlayer::OnEnable() {
    // The language may have changed, and gems may be bought from an offer while the form waits for them.
    UpdateTexts();
    // Reacts to gains alone. Spending gems, as StartGame does, would otherwise run the wallet
    // check again in the middle of the purchase and might bring up an offer.
    ListenWhileEnabled(Balance::OnBalanceChanged, [this](int before, int after, BalanceType type) {
        if (type == BalanceType::Gem && after > before) CheckStartGameButton();
    });
}

void CreateMyPlayer::Reset() {
    // The names are cleared first. Each CheckStartGameButton reached during the reset then stops
    // at the blank name and never asks the wallet, so a reset cannot bring up an offer.
    _firstName.clear();
    _lastName.clear();
    _firstNameInput->SetText({});
    _lastNameInput->SetText({});
    _startingRating = kFreeRating;
    FillNationalities();
    // Must come before FillStartingClubs, which reads the country chosen here.
    FillStartingCountries();
    FillStartingClubs();
    ChoosePlayerStyle(0);
    Refresh();
}

void CreateMyPlayer::FillNationalities() {
    const NationList nations = GetNationalities();
    _nationalityOptionIds.clear();
    for (const NationDefinitionSO* nation : nations) _nationalityOptionIds.push_back(nation->GetNationId());
    // An id of -1 asks for no particular nation, so OfferNations falls back to its default. With
    // no nations it returns null, the choice stays -1 and the start button stays disabled.
    const NationDefinitionSO* chosen = OfferNations(*_nationalityDropdown, nations, /*wantedNationId=*/-1);
    _chosenNationality = chosen ? chosen->GetNationId() : -1;
}

void CreateMyPlayer::FillStartingCountries() {
    // The random option holds index 0 in both lists, ahead of the nations.
    _startingCountryOptionIds = {RandomOptionId};
    std::vector<DropdownOption> options{{Localization::Translate("createplayer_form_random"), {}}};
    AppendNations(GetStartingCountries(), _startingCountryOptionIds, options);
    _startingCountryDropdown->SetOptions(std::move(options));
    _chosenStartingCountry = RandomOptionId;
}

void CreateMyPlayer::FillStartingClubs() {
    _startingClubOptionIds = {RandomOptionId};
    std::vector<DropdownOption> options{{Localization::Translate("createplayer_form_random"), {}}};
    for (const ClubDefinitionSO* club : GetStartingClubs(_chosenStartingCountry)) {
        _startingClubOptionIds.push_back(club->GetClubId());
        options.push_back(
            {Localization::Translate("createplayer_form_club_option",
                                     {{"CLUB", club->GetClubName()}, {"RATING", std::to_string(club->GetRating())}}),
             {}});
    }
    _startingClubDropdown->SetOptions(std::move(options));
    // A random country has no clubs to list, so the dropdown holds just the random option and is
    // locked.
    _startingClubDropdown->SetInteractable(_chosenStartingCountry != RandomOptionId);
    _chosenStartingClub = RandomOptionId;
}

void CreateMyPlayer::OnNationalityDropdownChanged(int index) {
    _chosenNationality = _nationalityOptionIds[index];
    // Nationality has no effect on the price, so the texts need no update.
    CheckStartGameButton();
}

void CreateMyPlayer::OnStartingCountryDropdownChanged(int index) {
    _chosenStartingCountry = _startingCountryOptionIds[index];
    // The old club belongs to the previous country. Refilling sets the club back to random, and
    // the refresh after it then shows the price without that club.
    FillStartingClubs();
    Refresh();
}

void CreateMyPlayer::OnStartingClubDropdownChanged(int index) {
    _chosenStartingClub = _startingClubOptionIds[index];
    Refresh();
}

void CreateMyPlayer::SetFirstName(const std::string& text) {
    _firstName = text;
    CheckStartGameButton();
}

void CreateMyPlayer::SetLastName(const std::string& text) {
    _lastName = text;
    CheckStartGameButton();
}

void CreateMyPlayer::ChoosePlayerStyle(int index) {
    // The index is the enum's value, not a position in the grid, and it is cast without a range
    // check.
    _playerStyle = static_cast<PlayerStyle>(index);
    for (PlayerStyleChoiceView* button : _styleButtons) button->SetSelected(button->GetPlayerStyle() == _playerStyle);
}

void CreateMyPlayer::IncreaseRating() {
    // The rating stays between 40 and 90, so the part of the price that depends on it runs from 0
    // to 50 * 12 = 600 gems.
    if (_startingRating < kMaxRating) ++_startingRating;
    Refresh();
}

void CreateMyPlayer::DecreaseRating() {
    if (_startingRating > kFreeRating) --_startingRating;
    Refresh();
}

int CreateMyPlayer::GetGemPrice() const {
    const ClubDefinitionSO* club = RuntimeClubs::GetClubDefinitionById(_chosenStartingClub);
    // A club rated at or below the player adds nothing, and neither does a missing club. Example:
    // rating 45 and a club of 60 cost 5 * 12 + 15 * 2 = 90 gems. One more point gives 6 * 12 + 14
    // * 2 = 100, so while the club is ahead a point adds 10 rather than 12.
    const int clubsLead = club ? std::max(club->GetRating() - _startingRating, 0) : 0;
    return (_startingRating - kFreeRating) * kGemsPerRatingPoint + clubsLead * kGemsPerPointOfClubsLead;
}

void CreateMyPlayer::UpdateTexts() {
    _ratingText->SetRating(_startingRating);
    const int price = GetGemPrice();
    const std::string label = Localization::Translate("createplayer_gemcost_label");
    // A free choice shows no cost line at all.
    _ratingCostText->SetText(price > 0 ? fmt::format("{}:\n{} <sprite name=\"gem\">", label, FormatCount(price)) : "");
}

void CreateMyPlayer::Refresh() {
    UpdateTexts();
    CheckStartGameButton();
}

void CreateMyPlayer::CheckStartGameButton() {
    // The wallet is asked last, because a shortage may bring up an offer.
    const bool isReady = !IsBlank(_firstName) && !IsBlank(_lastName) && _chosenNationality >= 0 &&
                         GameManager::Instance && GameManager::Instance->GetBalance().CheckGemBalance(GetGemPrice());
    // StartGame reads this state as its own precondition, so it has to be brought up to date after
    // each change that affects readiness.
    _startGameButton->SetInteractable(isReady);
    _startGameButton->background = isReady ? Colors::PositiveEffectColor : Colors::NeutralEffectColor;
}

void CreateMyPlayer::StartGame() {
    if (!_startGameButton->IsInteractable() || !GameManager::Instance) return;
    // Disabled at once, so that a second press during the creation is turned away by the check
    // above. The failure paths enable it again through CheckStartGameButton.
    _startGameButton->SetInteractable(false);
    CloudConnection::LogCreatePlayerFlowEvent("create_player_flow_completed", CloudConnection::kLegacyCreatePlayerFlow);

    Balance& wallet = GameManager::Instance->GetBalance();
    if (!wallet.MakeGemPurchase(GetGemPrice())) return CheckStartGameButton();
    if (!GameManager::Instance->CreateMyPlayer(GetCreatePlayerSettings())) {
        // No choice changes between payment and refund, so GetGemPrice gives the same sum both
        // times. Code that alters the rating or the club in between would have to keep the paid
        // price.
        wallet.RefundGemPurchase(GetGemPrice());
        return CheckStartGameButton();
    }
    // The hub lies under the first matchday, so that Back leads there and not into the form.
    Navigation::Instance->OpenMenu(CanvasKey::PlayerMenu);
    // Comes after the settings and the price have been used, because it wipes both.
    Reset();
}

CreatePlayerSettings CreateMyPlayer::GetCreatePlayerSettings() const {
    // A random country or club goes out as RandomOptionId, -1; choosing one is left to the
    // receiver.
    return {.FirstName = _firstName,
            .LastName = _lastName,
            .StartingCountryIndex = _chosenStartingCountry,
            .NationalityIndex = _chosenNationality,
            .StartingRating = _startingRating,
            .PlayerStyle = _playerStyle,
            .StartingClubId = _chosenStartingClub};
}

}  // namespace pitchmoor
