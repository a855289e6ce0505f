/*
 * Builds trophies and picks the picture that stands for each. The constructor without a season
 * takes it from the running career and hands over to the one that stores the fields. The picture
 * goes from the most specific name to the least, ending at a generic one, so a name comes back
 * even when no lookup succeeds.
 */
#include "world/trophy.h"

#include <utility>

#include <fmt/core.h>

#include "engine/graphics/pictures.h"
#include "world/career_queries.h"
#include "world/reference/club_definition.h"
#include "world/reference/nation_definition.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {
namespace {

// Gives season 0 when there is no career to ask.
int CurrentSeason() {
    const ICareerQueries* career = ICareerQueries::Find();
    return career ? career->GetSeasonNumber() : 0;
}

// Stops with null at the first missing link, so the caller needs a single check.
const NationDefinitionSO* NationOfClub(int clubId) {
    const TournamentDatabaseSO* database = FindTournamentDatabase();
    const ClubDefinitionSO* club = database ? database->GetClubById(clubId) : nullptr;
    return club ? club->GetNation() : nullptr;
}

// An empty name would leave just "Trophies/", so it counts as a miss without a lookup.
std::string TrophyPictureOr(std::string_view name, std::string fallback) {
    std::string picture = fmt::format("Trophies/{}", name);
    return !name.empty() && Pictures::Exists(picture) ? picture : fallback;
}

}  // namespace

Trophy::Trophy(int clubID, int leagueLevel, CompetitionType competition,
               InternationalCompetition internationalCompetition, PersonalPrize personalPrize, std::string tournamentId,
               std::string tournamentDisplayName)
    : Trophy(CurrentSeason(), clubID, leagueLevel, competition, internationalCompetition, personalPrize,
             std::move(tournamentId), std::move(tournamentDisplayName)) {}

Trophy::Trophy(int season, int clubID, int leagueLevel, CompetitionType competition,
               InternationalCompetition internationalCompetition, PersonalPrize personalPrize, std::string tournamentId,
               std::string tournamentDisplayName)
    : _season(season),
      _clubID(clubID),
      _personalPrize(personalPrize),
      _leagueLevel(leagueLevel),
      _competitionType(competition),
      _internationalCompetition(internationalCompetition),
      _tournamentId(std::move(tournamentId)),
      _tournamentDisplayName(std::move(tournamentDisplayName)) {}

std::string Trophy::GetTrophyImage() const {
    std::string generic = "Trophies/generic";
    // Must come first: a prize also carries a competition type, League by default, and would
    // otherwise get a competition's picture.
    if (_personalPrize != PersonalPrize::None) return TrophyPictureOr(NameOf(_personalPrize), generic);
    if (_competitionType == CompetitionType::International) {
        // The inner call supplies the fallback: the tournament's own picture, then that of its
        // kind, then the generic one.
        return TrophyPictureOr(_tournamentId, TrophyPictureOr(NameOf(_internationalCompetition), generic));
    }
    const NationDefinitionSO* nation = NationOfClub(_clubID);
    if (!nation) return generic;
    return TrophyPictureOr(fmt::format("{}_{}", nation->GetNationId(), NameOf(_competitionType)), generic);
}

}  // namespace pitchmoor
