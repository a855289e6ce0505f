/*
 * Records the user's league, cup, continental and national-team titles for the season just ended,
 * both as a count on a season row and as a trophy in the cabinet. An award first checks that he
 * took part, then the competition's scope picks the recording method. Each of those looks for the
 * trophy before it writes, so count and cabinet stay in step and a repeated award changes nothing.
 * The season is worked out once, on construction, so an object must not be kept until the next
 * season's end.
 */
#include "competitions/season_end/season_titles.h"

#include <algorithm>

#include "competitions/career_position.h"
#include "competitions/continental_competition.h"
#include "competitions/season_end/trophy_holder.h"
#include "engine/core/scene.h"
#include "world/career_queries.h"
#include "world/people/player.h"
#include "world/reference/club_definition.h"
#include "world/reference/nation_definition.h"
#include "world/reference/tournament_definition.h"

namespace pitchmoor {
namespace {

constexpr InternationalCompetition kNoKind = InternationalCompetition::None;
constexpr int kNoTier = -1;

int FindCompletedSeason() {
    // With the clock at season 4 this gives 3; season 0, or no clock at all, gives 0.
    const auto* clock = Scene::Find<IClockPosition>(Inactive::Include);
    return clock ? std::max(clock->GetCurrentSeason() - 1, 0) : 0;
}

}  // namespace

SeasonTitles::SeasonTitles()
    : _career(Scene::Find<ITrophyHolder>(Inactive::Include)), _completedSeason(FindCompletedSeason()) {}

bool SeasonTitles::DidPlayerRepresentClubInCompletedSeason(const ClubDefinitionSO& club) const {
    return GetCompletedSeasonEntry(&club) != nullptr;
}

bool SeasonTitles::DidPlayerRepresentNationalTeamInCompletedSeason(const ClubDefinitionSO& nationalTeam) const {
    const Player* user = FindUserPlayer();
    // A side that is not a national team gets no nation here, so the answer for it is false.
    const NationDefinitionSO* nation = nationalTeam.GetIsNationalTeam() ? nationalTeam.GetNation() : nullptr;
    if (!_career || !user || !nation || user->GetNationalityID() != nation->GetNationId()) return false;
    // Any row of the season will do: after a transfer there is one row for each club, and the
    // games for his country may stand on the earlier one.
    return std::ranges::any_of(_career->GetSeasons(), [&](const PlayerSeason& row) {
        return row.GetSeason() == _completedSeason && row.GetNationalTeamStatistics().GetGamesPlayed() > 0;
    });
}

bool SeasonTitles::DidPlayerRepresentTournamentWinner(const TournamentDefinitionSO& tournament,
                                                      const ClubDefinitionSO& winner) const {
    return tournament.GetParticipantType() == TournamentParticipantType::NationalTeam
               ? DidPlayerRepresentNationalTeamInCompletedSeason(winner)
               : DidPlayerRepresentClubInCompletedSeason(winner);
}

void SeasonTitles::AwardLeagueTitle(const LeagueTournamentDefinitionSO& league, const ClubDefinitionSO& club) {
    // This check also covers the career pointer. Without a career it is false, and so is the one
    // in AwardTournamentTitle, which is why the recording methods use `_career` without testing
    // it.
    if (DidPlayerRepresentClubInCompletedSeason(club)) RecordLeagueTitle(club, league.GetLeagueTier());
}

void SeasonTitles::AwardTournamentTitle(const TournamentDefinitionSO& tournament, const ClubDefinitionSO& club,
                                        int leagueTier) {
    if (!DidPlayerRepresentTournamentWinner(tournament, club)) return;
    // A league scope ends in the same method as AwardLeagueTitle, so a league honoured from its
    // table and again as a tournament still yields one trophy. A national team has no league tier,
    // so `leagueTier` is not passed on for it.
    switch (tournament.GetScope()) {
        case TournamentScope::DomesticLeague: return RecordLeagueTitle(club, leagueTier);
        case TournamentScope::DomesticCup: return RecordCupTitle(tournament, club, leagueTier);
        case TournamentScope::ContinentalClub: return RecordContinentalTitle(tournament, club, leagueTier);
        case TournamentScope::ContinentalNationalTeam:
        case TournamentScope::WorldTournament: return RecordNationalTeamTitle(tournament, club);
    }
}

void SeasonTitles::RecordLeagueTitle(const ClubDefinitionSO& club, int leagueTier) {
    // League trophies are stored without a tournament, so season, club and type identify them: one
    // league title for each club and season.
    if (HasCompletedSeasonTrophy(club, CompetitionType::League, kNoKind)) return;
    if (PlayerSeason* row = GetCompletedSeasonEntry(&club)) row->AddLeagueTitle();
    AddTrophy(club, leagueTier, CompetitionType::League, kNoKind, nullptr);
}

void SeasonTitles::RecordCupTitle(const TournamentDefinitionSO& cup, const ClubDefinitionSO& club, int leagueTier) {
    const bool isPlayoff = cup.IsDeferredGenerationMode();
    // A cup with deferred generation is treated as a playoff and leaves neither a count nor a
    // trophy. For other cups the id is part of the check, so two different cups won in one season
    // both count.
    if (isPlayoff || HasCompletedSeasonTrophy(club, CompetitionType::Cup, kNoKind, cup.GetTournamentId())) return;
    if (PlayerSeason* row = GetCompletedSeasonEntry(&club)) row->AddCupTitle();
    AddTrophy(club, leagueTier, CompetitionType::Cup, kNoKind, &cup);
}

void SeasonTitles::RecordContinentalTitle(const TournamentDefinitionSO& tournament, const ClubDefinitionSO& club,
                                          int leagueTier) {
    const InternationalCompetition kind = MapTournamentToInternationalCompetition(&tournament);
    // The top cups of every continent share a kind, so only the id tells one cup and its picture from another.
    if (HasCompletedSeasonTrophy(club, CompetitionType::International, kind, tournament.GetTournamentId())) return;
    if (PlayerSeason* row = GetCompletedSeasonEntry(&club)) row->AddInternationalTrophy();
    AddTrophy(club, leagueTier, CompetitionType::International, kind, &tournament);
}

void SeasonTitles::RecordNationalTeamTitle(const TournamentDefinitionSO& tournament, const ClubDefinitionSO& team) {
    if (HasCompletedSeasonTrophy(team, CompetitionType::International, kNoKind, tournament.GetTournamentId())) return;
    // Season rows belong to clubs, so the title goes on the season's last row, whatever its club.
    // With a row for club 10 and then one for club 20, club 20's row gets it, while the trophy
    // carries the national team's own id.
    if (PlayerSeason* row = GetCompletedSeasonEntry(nullptr)) row->AddInternationalTrophy();
    AddTrophy(team, kNoTier, CompetitionType::International, kNoKind, &tournament);
}

void SeasonTitles::AddTrophy(const ClubDefinitionSO& club, int leagueTier, CompetitionType type,
                             InternationalCompetition kind, const TournamentDefinitionSO* named) {
    _career->AddTrophy(Trophy(_completedSeason, club.GetClubId(), leagueTier, type, kind, PersonalPrize::None,
                              named ? named->GetTournamentId() : "", named ? named->GetDisplayName() : ""));
}

PlayerSeason* SeasonTitles::GetCompletedSeasonEntry(const ClubDefinitionSO* club) const {
    if (!_career) return nullptr;
    // The loop runs on past a match, so the latest of several matching rows wins. The pointer
    // leads into the career's own list: changes made through it are kept, but adding a row can
    // invalidate it.
    PlayerSeason* last = nullptr;
    for (PlayerSeason& row : _career->GetSeasons()) {
        if (row.GetSeason() == _completedSeason && (!club || row.GetClubID() == club->GetClubId())) last = &row;
    }
    return last;
}

bool SeasonTitles::HasCompletedSeasonTrophy(const ClubDefinitionSO& club, CompetitionType type,
                                            InternationalCompetition kind, std::string_view tournamentId) const {
    // A personal prize from the same season and club does not count as the title.
    return std::ranges::any_of(_career->GetTrophyCabinet(), [&](const Trophy& trophy) {
        return trophy.GetSeason() == _completedSeason && trophy.GetClubID() == club.GetClubId() &&
               trophy.GetCompetitionType() == type && trophy.GetPersonalPrize() == PersonalPrize::None &&
               trophy.GetTournamentId() == tournamentId &&
               (!tournamentId.empty() || trophy.GetInternationalCompetition() == kind);
    });
}

}  // namespace pitchmoor
