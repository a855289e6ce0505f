/*
 * Builds the profile page once and refills it whenever SetData runs. SetData chooses the
 * footballer, and SetDetailsForPlayer writes what belongs to him before SetCareerFacts and
 * SetOffers add what comes from the user's career. The two offers take gems from the career's
 * balance, change the career and then run SetData again, so the page never updates its texts by
 * itself. The shirt number is picked on a sheet laid over the page.
 */
#include "ui/player/my_player_view.h"

#include <fmt/core.h>

#include "career/game_manager.h"
#include "career/misc_settings.h"
#include "career/transfers/contract_offer.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "services/analytics.h"
#include "shell/kit/gem_price.h"
#include "shell/kit/page.h"
#include "shell/navigation.h"
#include "ui/player/number_selector.h"
#include "ui/player/player_overview.h"
#include "ui/player/radar_chart_generator.h"
#include "world/club.h"
#include "world/local_names.h"
#include "world/reference/nation_definition.h"

namespace pitchmoor {

using namespace Theme;

namespace {

// Both the price on the button and the purchase in Recover use this value, so what is shown is
// what is charged.
constexpr int kRecoveryGemCost = 10;

std::string DescribeTotals(const Statistics& totals) {
    return Localization::Translate("player_totals",
                                   {Counted("GAMES", totals.GetGamesPlayed()), Counted("GOALS", totals.GetGoals()),
                                    Counted("ASSISTS", totals.GetAssists())});
}

// Zero or fewer weeks count as fit and read 100 percent; 3 gives the injury text with 3 weeks.
std::string DescribeFitness(int weeksInjured) {
    if (weeksInjured <= 0) return Localization::Translate("fit", {{"PERCENT", FormatPercent(100, 0)}});
    return Localization::Translate("weeksinjured_label", {{"WEEKS_INJURED", FormatCount(weeksInjured)}});
}

Element LinkRow(std::string name, std::string icon, const Words& caption, CanvasKey screen) {
    return MenuRow(std::move(name), std::move(icon), caption).OnClick([screen] {
        Navigation::Instance->OpenMenu(screen);
    });
}

}  // namespace

MyPlayerView::MyPlayerView(Node& root) : Component(root) {
    Page(
        root, Term("profile_title"), Embed<PlayerCard>(HeroCard().Flowing(Flow::Row).AlignY(Align::Center)).Ref(_card),
        BuildOffer("recover", "healing", Recover, _recoverButton).Ref(_recoverObject), BuildFacts(),
        Card(Lines(Label(Term("profile_season"), kLabel), Label(_seasonStatsText, kStrong)),
             Lines(Label(Term("profile_career"), kLabel), Label(_careerStatsText, kStrong))),
        BuildOffer("captaincy", "military_tech", BecomeCaptain, _captaincyButton).Ref(_captaincyObject),
        Embed<RadarChartGenerator>(),
        List(LinkRow("rating", "fitness_center", Term("hub_training"), CanvasKey::PlayerTraining).Ref(_ratingButton),
             ListRow("shirt_number", Icon("checkroom", kAccent), Label(Term("profile_shirt_number"), kStrong).Grow(),
                     Label(_shirtNumberButtonText, kHeading), Chevron())
                 .OnClick([this] { _numberSelector->ToggleMenu(true); }),
             LinkRow("contract", "history_edu", Term("profile_contract"), CanvasKey::MyContract).Ref(_contractButton)));
    // Goes into the root after the page, as an overlay. The shirt number row above reads this
    // pointer when it is tapped, not when it is built, so setting it last is fine.
    Embed<NumberSelector>().Ref(_numberSelector).Overlay().Into(root);
}

Element MyPlayerView::BuildFacts() {
    return Card(Fact(Term("profile_age"), _ageText), Fact(Term("profile_nationality"), _nationalityText),
                Fact(Term("profile_reputation"), _reputationText), Fact(Term("profile_fitness"), _injuryStatusText),
                Fact(Term("profile_captain"), _isCaptainText), Fact(Term("profile_value"), _transfervalueText),
                Fact(Term("profile_salary"), _weeklySalaryText));
}

// Builds the card of one purchase. The name yields the button's name and both text keys: "recover"
// leads to "profile_recover" and "profile_recover_hint". The button comes in as a reference to the
// member pointer, so that Ref can fill the member for SetOffers to price later.
Element MyPlayerView::BuildOffer(const std::string& name, std::string icon, void (*buy)(), CaptionButton*& button) {
    return Card(
        Row(Icon(std::move(icon), kAccent),
            Lines(Label(Term("profile_" + name), kStrong), Label(Term("profile_" + name + "_hint"), kSmall)).Grow(),
            SmallButton(name, {}).Ref(button).OnClick([this, buy] {
                buy();
                // Since buy returns nothing, the page is refilled after a refused purchase too.
                // Empty data brings back the user's own profile.
                SetData({});
            }))
            .Gap(kGap));
}

void MyPlayerView::SetData(const ScreenData& data) {
    // Empty data, not a comparison of players, marks the own profile: a pointer to the user passed
    // as data still disables the rating row and hides the contract row.
    const bool own = !data.has_value();
    _ratingButton->SetInteractable(own);
    _contractButton->SetShown(own);
    if (own) return SetDetailsForPlayer(GameManager::Instance->GetMyPlayer());
    // The cast matches exactly Player*. Data of another type gives null, and the texts stay as
    // they were.
    if (const auto* player = std::any_cast<Player*>(&data)) SetDetailsForPlayer(*player);
}

void MyPlayerView::SetDetailsForPlayer(const Player* player) {
    GameManager& career = *GameManager::Instance;
    // The user is needed even when somebody else is shown, because the facts and offers below are
    // read from his career. Without him the page keeps its former content.
    if (!player || !career.GetMyPlayer()) return;

    _card->Show(*player, BuildClubText(player->GetCurrentClub().get(), career.GetFutureTransferClub().get()));
    _ageText->SetText(fmt::format("{} {}", player->GetAge(), Localization::Translate("years_old")));
    _nationalityText->SetPlainText(GetNationalityName(player->GetNationalityID()));
    _shirtNumberButtonText->SetText(std::to_string(player->GetShirtNumber()));
    SetCareerFacts();
    SetOffers(*player);
}

void MyPlayerView::SetCareerFacts() {
    GameManager& career = *GameManager::Instance;
    _reputationText->SetText(Localization::Translate("reputation_wonderkid"));
    _injuryStatusText->SetText(DescribeFitness(career.GetInjuryStatus()));
    _isCaptainText->SetText(Term(career.GetCaptaincyStatus() ? "Yes" : "No"));
    _transfervalueText->SetText(FormatMoney(ContractOffers::Instance->GenerateTransferValue()));
    // The salary depends on the captaincy, so buying the armband can change this line at the next
    // refill.
    _weeklySalaryText->SetText(FormatMoney(career.GetContract().GetSalary(career.GetCaptaincyStatus())));

    // Takes the league part of each season, so that the career line covers the same kind of
    // matches as the season line.
    std::vector<Statistics> leagueSeasons;
    for (const PlayerSeason& season : career.GetSeasons()) leagueSeasons.push_back(season.GetLeagueStats());
    _seasonStatsText->SetText(DescribeTotals(career.GetTotalCurrentSeason().GetLeagueStats()));
    _careerStatsText->SetText(DescribeTotals(Statistics(leagueSeasons)));
}

void MyPlayerView::SetOffers(const Player& player) {
    GameManager& career = *GameManager::Instance;
    // Recovery is offered during an injury, whoever is shown, while the captaincy needs the user
    // himself on the page and no armband yet. A successful purchase therefore makes its own card
    // disappear at the refill.
    _recoverObject->SetActive(career.GetInjuryStatus() > 0);
    _captaincyObject->SetActive(player.IsUser() && !career.GetCaptaincyStatus());

    const Balance& balance = career.GetBalance();
    const int captaincyCost = MiscSettings::Instance->MakeCaptainGemCost;
    // Prices are set even on a hidden card, so they are right once it appears. The last argument
    // tells whether the gems suffice.
    SetGemPrice(*_recoverButton, kRecoveryGemCost, balance.CheckBalance(BalanceType::Gem, kRecoveryGemCost));
    SetGemPrice(*_captaincyButton, captaincyCost, balance.CheckGemBalance(captaincyCost));
}

// Without a current club the text starts with "-". Current club A and future club B give "A
// (label: B)", with the label translated; without a future club the brackets are left out.
std::string MyPlayerView::BuildClubText(const Club* currentClub, const Club* futureClub) {
    std::string current = currentClub ? currentClub->GetClubName() : "-";
    if (!futureClub) return current;
    return fmt::format("{} ({}: {})", current, Localization::Translate("futuretransfer_label"),
                       futureClub->GetClubName());
}

// An unknown nation gives an empty text.
std::string MyPlayerView::GetNationalityName(int nationId) {
    const NationDefinitionSO* nation = RuntimeClubs::GetNationDefinitionById(nationId);
    return nation ? LocalName(*nation) : "";
}

void MyPlayerView::Recover() {
    // Payment comes first: if it is refused, the injury stays and no event is logged. After
    // success, zero weeks make DescribeFitness report full fitness.
    if (!GameManager::Instance->GetBalance().MakeGemPurchase(kRecoveryGemCost)) return;
    GameManager::Instance->SetInjury(0);
    Analytics::LogEvent("recover_injury");
}

void MyPlayerView::BecomeCaptain() {
    // Reads the same setting as the price in SetOffers, and a refused payment leaves the captaincy
    // as it was.
    if (!GameManager::Instance->GetBalance().MakeGemPurchase(MiscSettings::Instance->MakeCaptainGemCost)) return;
    GameManager::Instance->MakeCaptain();
}

}  // namespace pitchmoor
