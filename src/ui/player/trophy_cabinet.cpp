/*
 * Lists the career's trophies as cards in a grid of two columns, with a note in their place when
 * there are none. SetData rebuilds the cards from the GameManager's cabinet, and each card works
 * out its own title, club and season. The title is found in steps, from a personal prize through
 * the exact competition to more general names, so that a trophy with incomplete data still gets a
 * caption.
 */
#include "ui/player/trophy_cabinet.h"

#include "career/game_manager.h"
#include "engine/text/localization.h"
#include "shell/kit/page.h"
#include "world/extensions.h"
#include "world/local_names.h"
#include "world/reference/tournament_database.h"
#include "world/trophy.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr std::size_t kMostTrophies = 198;
constexpr float kPictureHeight = 260;

// A league is matched by nation and tier, so a trophy of level 2 gets the nation's league of tier
// 2, or null if it has none. Other trophies go by tournament id first.
const TournamentDefinitionSO* FindDomesticTournament(const Trophy& trophy, const NationDefinitionSO& nation) {
    const TournamentDatabaseSO& database = *RuntimeClubs::GetTournamentDatabase();
    if (trophy.GetCompetitionType() == CompetitionType::League) {
        for (const auto* league : database.GetLeagueTournamentsForNation(&nation)) {
            if (league->GetLeagueTier() == trophy.GetLeagueLevel()) return league;
        }
        return nullptr;
    }

    const TournamentDefinitionSO* named = database.GetTournamentById(trophy.GetTournamentId());
    // The id counts only if it leads to a knockout tournament. Otherwise the nation's first cup
    // that is not deferred stands in for it.
    if (named && named->As<KnockoutTournamentDefinitionSO>()) return named;
    for (const auto* cup : database.GetDomesticCupsForNation(&nation)) {
        if (!cup->IsDeferred()) return cup;
    }
    return nullptr;
}

/// Empty when the competition cannot be named.
std::string GetCompetitionName(const Trophy& trophy) {
    const CompetitionType type = trophy.GetCompetitionType();
    // International trophies are settled before the club lookup, as they need neither a club nor
    // its nation. A stored display name takes precedence over the general name of the competition.
    if (type == CompetitionType::International) {
        const std::string& name = trophy.GetTournamentDisplayName();
        return name.empty() ? Extensions::ToCompString(trophy.GetInternationalCompetition())
                            : LocalTournamentName(trophy.GetTournamentId(), name);
    }

    const ClubDefinitionSO* club = RuntimeClubs::GetClubDefinitionById(trophy.GetClubID());
    if (!club || !club->GetNation() || type == CompetitionType::NationalTeamFriendly) return {};
    const TournamentDefinitionSO* tournament = FindDomesticTournament(trophy, *club->GetNation());
    // If no tournament fits, the name of the club's nation is used, so the title still says where
    // it was won.
    return tournament ? LocalName(*tournament) : LocalName(*club->GetNation());
}

}  // namespace

TrophyUI::TrophyUI(Node& node) : Component(node) {
    Mount(node, HeroCard(Picture({}).Height(kPictureHeight).Ref(_trophyImage),
                         Label(_trophyName, kStrong.Centered().Lines(2)).Grow(),
                         Lines(Label(_clubText, kSmall.Centered().OneLine()),
                               Label(_seasonText, kLabel.In(kGold).Centered().OneLine())))
                    .Padding(kGap));
}

void TrophyUI::SetTrophy(const Trophy& trophy) {
    _trophyImage->picture = trophy.GetTrophyImage();
    _trophyName->SetPlainText(GetTrophyName(trophy));
    const ClubDefinitionSO* club = RuntimeClubs::GetClubDefinitionById(trophy.GetClubID());
    // A club without a definition may still have a name under its id, so the id lookup serves as
    // the fallback.
    _clubText->SetPlainText(club ? LocalName(*club) : RuntimeClubs::GetClubNameById(trophy.GetClubID()));
    _seasonText->SetText(Localization::Translate("bar_season", {{"SEASON", std::to_string(trophy.GetSeason())}}));
}

std::string TrophyUI::GetTrophyName(const Trophy& trophy) {
    // A personal prize is tested first because it has a title of its own, whatever competition the
    // trophy also carries.
    if (trophy.GetPersonalPrize() != PersonalPrize::None) return Extensions::ToPrizeString(trophy.GetPersonalPrize());
    const std::string competition = GetCompetitionName(trophy);
    if (competition.empty()) return Localization::Translate("winner");
    return Localization::Translate("trophy_competition_winner", {{"COMPETITION", competition}});
}

TrophyCabinet::TrophyCabinet(Node& root) : Component(root) {
    Page(root, Term("hub_trophies"), EmptyNote("emoji_events", Term("cabinet_empty")).Ref(_noTrophiesWon),
         _slots.In(Grid(2).Gap(kSmallGap)));
}

void TrophyCabinet::SetData(const ScreenData&) {
    // Rows from an earlier visit are dropped first, or reopening the page would list the trophies
    // twice.
    _slots.Clear();
    for (const Trophy& trophy : GameManager::Instance->GetTrophyCabinet()) {
        // Beyond 198 cards the rest of the cabinet is passed over, so the first ones in its order
        // are those kept.
        if (_slots.size() < kMostTrophies) _slots.Add().SetTrophy(trophy);
    }
    _noTrophiesWon->SetActive(_slots.empty());
}

}  // namespace pitchmoor
