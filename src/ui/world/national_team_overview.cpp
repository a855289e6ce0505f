/*
 * Compares the user with a national team and lets him retire from it or come back. SetData picks
 * the team, fills the card and the ranking, then leaves the rest to ShowSelection and SetButtons.
 * Both read the retirement status afresh from GameManager, so the button toggles it there and runs
 * SetData again. Without a player or a club definition SetData returns early and the widgets keep
 * what they had.
 */
#include "ui/world/national_team_overview.h"

#include <algorithm>

#include "career/game_manager.h"
#include "shell/colors.h"
#include "world/club.h"
#include "world/extensions.h"
#include "world/local_names.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {

using namespace Theme;

namespace {

/// By how much the team may be rated above the user.
struct SelectionBand {
    int largestGap;
    const char* term;
    float fill;
};
// Must stay in ascending order of gap, because ShowSelection runs a binary search on it. The last
// entry has no real limit, so the search finds a band for each gap.
constexpr SelectionBand kBands[] = {{5, "nt_selected", 1},
                                    {10, "nt_shortlist", 0.75f},
                                    {15, "nt_noticed", 0.5f},
                                    {std::numeric_limits<int>::max(), "nt_notselected", 0.2f}};

}  // namespace

NationalTeamOverview::NationalTeamOverview(Node& root) : Component(root) {
    Page(root, Term("hub_national_team"), Embed<TeamCard>().Ref(_card),
         Card(Fact(Term("nt_world_ranking"), _worldRankingText)),
         Card(Label(Term("nt_your_status"), kLabel), Label(_selectedText, kHeading.OneLine()).Named("selection"),
              Bar(_selectedBar), Label(Term("nt_hint"), kSmall)),
         Footer(SecondaryButton("toggle_retirement", {}).Ref(_retireButton)));
}

void NationalTeamOverview::SetData(const ScreenData& data) {
    const Player* player = GameManager::Instance->GetMyPlayer();
    if (!player) return;
    const auto* given = std::any_cast<std::shared_ptr<Club>>(&data);
    // An empty pointer counts as no team given, and the player's nationality decides.
    const auto team =
        given && *given ? *given : GameManager::Instance->GetCompatibilityNationalTeam(player->GetNationalityID());
    const ClubDefinitionSO* definition = team ? RuntimeClubs::GetClubDefinitionById(team->GetClubID()) : nullptr;
    if (!definition) return;

    const NationDefinitionSO* nation = definition->GetNation();
    _card->Show(*definition, nation ? LocalName(*nation) : team->GetClubName(),
                Extensions::ToContinentString(nation ? nation->GetContinent() : team->GetContinent()),
                team->GetRating());

    const RankedClubs ranking = GetRankedNationalTeams();
    const auto place = std::ranges::find(ranking, team->GetClubID(), &Club::GetClubID);
    // The place counts from 1; a team missing from the ranking is passed as 0.
    _worldRankingText->SetText(
        Extensions::GetNominal(place == ranking.end() ? 0 : static_cast<int>(place - ranking.begin()) + 1));
    ShowSelection(*team);
    SetButtons(team);
}

RankedClubs NationalTeamOverview::GetRankedNationalTeams() {
    RankedClubs teams;
    for (const NationDefinitionSO* nation : RuntimeClubs::GetTournamentDatabase()->GetNations()) {
        if (auto team = GameManager::Instance->GetCompatibilityNationalTeam(nation->GetNationId()))
            teams.push_back(std::move(team));
    }
    SortByRating(teams);
    return teams;
}

void NationalTeamOverview::ShowSelection(const Club& team) {
    const bool retired = GameManager::Instance->GetRetiredFromNationalTeamStatus();
    const int gap = team.GetRating() - GameManager::Instance->GetNationalTeamRating();
    // Takes the first band whose limit is not below the gap. A team at 80 and a user at 72 give 8,
    // which passes 5 but fits 10, hence nt_shortlist and a bar at 0.75. A negative gap lands in
    // the first band.
    const SelectionBand& band = *std::ranges::lower_bound(kBands, gap, {}, &SelectionBand::largestGap);
    _selectedText->SetText(Term(retired ? "nt_retired" : band.term));
    _selectedBar->fillAmount = retired ? 1 : band.fill;
    _selectedBar->tint = retired ? Colors::MyClubBackground : Colors::PositiveEffectColor;
}

void NationalTeamOverview::SetButtons(const std::shared_ptr<Club>& team) {
    _retireButton->SetCaption(
        Term(GameManager::Instance->GetRetiredFromNationalTeamStatus() ? "nt_comeback_button" : "nt_retire_button"));
    // Captures the team so that the redraw shows the same one, even where it isn't the user's own.
    _retireButton->SetListener([this, team] {
        GameManager::Instance->ToggleNationalTeamStatus();
        SetData(team);
    });
}

}  // namespace pitchmoor
