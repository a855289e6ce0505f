/*
 * Keeps one club's rating, league level and results up to date over a career. A club built with a
 * league level listens for played matchdays and books its own, seen from its side, into the newest
 * entry of its season lists. The season change first moves the rating by the coming change of
 * level, then takes over that level and appends fresh entries. Saving takes the newest entry of
 * each list and loading restores just that one, so older seasons don't survive a reload.
 */
#include "world/club.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/text/localization.h"
#include "world/career_queries.h"
#include "world/people/player.h"
#include "world/reference/club_definition.h"

namespace pitchmoor {
namespace {

// Tiers climbed between two seasons
constexpr int kPromoted = 1;
constexpr int kStayed = 0;
constexpr int kRelegated = -1;

constexpr float kDriftChance = 0.3f;

// The user's club makes up part of what it lags behind him.
constexpr float kMinGrowthShare = 0.2f;
constexpr float kMaxGrowthShare = 0.4f;
constexpr int kMaxGrownRating = 94;

}  // namespace

Club::Club(int clubID, std::string clubName, std::string clubAbbreviation, KitStyle kitStyle, int teamRating,
           int nationID, int leagueLevel, Color primaryColor, Color secondaryColor,
           InternationalCompetition internationalCompetition)
    : Club(clubID, std::move(clubName), std::move(clubAbbreviation), primaryColor, secondaryColor, kitStyle, teamRating,
           Continent::None) {
    _nationID = nationID;
    _leagueLevel = _nextSeasonLeagueLevel = leagueLevel;
    _internationalCompetition = internationalCompetition;
    // Reads `_internationalCompetition`, so it has to follow that assignment.
    StartInternationalSeason();
    // The handler is bound to this object's address, so the club must stay where it was built.
    _matchdayPlayed = IMatchday::OnMatchdayPlayed.Subscribe(this, &Club::UpdateSeasonResults);
}

// Leaves `_matchdayPlayed` empty, so a club built directly through here hears of no matchday. The
// other constructor delegates to this one and subscribes afterwards.
Club::Club(int clubID, std::string clubName, std::string clubAbbreviation, Color primaryColor, Color secondaryColor,
           KitStyle kitStyle, int teamRating, Continent continent)
    : _clubID(clubID),
      _clubName(std::move(clubName)),
      _clubAbbreviation(std::move(clubAbbreviation)),
      _primaryClubColor(primaryColor),
      _secondaryClubColor(secondaryColor),
      _kitStyle(kitStyle),
      _teamRating(teamRating),
      _continent(continent) {}

std::string Club::GetClubName() const {
    if (_clubID < 0) return Localization::Translate("club_none");
    // For a national team the stored name is the tail of a translation key, not a text to show.
    return _continent == Continent::None ? _clubName : Localization::Translate("NT_" + _clubName);
}

void Club::SetRating(int rating) {
    _teamRating = Clamp(rating, kMinClubRating, kMaxClubRating);
}

void Club::ChangeRating(int delta) {
    // The sum saturates, so a huge delta ends at a bound of the rating instead of overflowing.
    SetRating(SaturatingAdd(_teamRating, delta));
}

// The pointer leads into the list and may dangle once another season is appended or a save is
// loaded.
InternationalSeason* Club::GetCurrentInternationalSeason() {
    return _internationalSeasonResults.empty() ? nullptr : &_internationalSeasonResults.back();
}

void Club::UpdateSeasonResults(const IMatchday& matchday) {
    const bool atHome = matchday.GetHomeTeam() == _clubID;
    if (!atHome && matchday.GetAwayTeam() != _clubID) return;
    auto [scored, conceded] = matchday.GetMatchScore();
    // The score comes with the home side first: an away club in a 1-3 match has scored 3 and
    // conceded 1.
    if (!atHome) std::swap(scored, conceded);

    if (matchday.GetCompetition() == CompetitionType::League) {
        GetCurrentSeason().UpdateStats(scored, conceded);
    } else if (matchday.GetCompetition() == CompetitionType::International) {
        if (auto* season = GetCurrentInternationalSeason()) season->UpdateStats(matchday, scored, conceded);
    }
}

void Club::ResetForNewSeason() {
    // Has to run before the level is taken over. It reads promotion or relegation from the
    // difference of the two levels, which is 0 afterwards.
    RandomizeRating();
    _leagueLevel = _nextSeasonLeagueLevel;
    _seasonResults.emplace_back();
    StartInternationalSeason();
}

void Club::RandomizeRating() {
    GrowTowardsUser();
    // Lower levels are better, so a club going from level 2 to level 1 gives 1, a promotion.
    switch (_leagueLevel - _nextSeasonLeagueLevel) {
        // The upper bound is exclusive: promotion adds 0 to 5, relegation takes away 1 to 4, and a
        // club that stayed moves by -1, 0 or 1 when the drift chance hits.
        case kPromoted: _teamRating += Random::Range(0, 6); break;
        case kStayed: _teamRating += Random::Value() < kDriftChance ? Random::Range(-1, 2) : 0; break;
        case kRelegated: _teamRating += Random::Range(-4, 0); break;
        default: return;
    }
    _teamRating = Clamp(_teamRating, 0, kMaxClubRating);
}

ClubSaveWrapper Club::GetSaveData() const {
    ClubSaveWrapper data{.ClubID = _clubID,
                         .Rating = _teamRating,
                         .LeagueLevel = _leagueLevel,
                         .NextSeasonLeagueLevel = _nextSeasonLeagueLevel,
                         .InternationalCompetition = _internationalCompetition,
                         .CupSeason = _cupSeason,
                         .SeasonResult = _seasonResults.back()};
    if (!_internationalSeasonResults.empty()) data.InternationalSeason = _internationalSeasonResults.back();
    return data;
}

void Club::LoadData(const ClubSaveWrapper& saveData) {
    _internationalCompetition = saveData.InternationalCompetition;
    _internationalSeasonResults.clear();
    if (saveData.InternationalSeason) _internationalSeasonResults.push_back(*saveData.InternationalSeason);
    _cupSeason = saveData.CupSeason;
    _leagueLevel = saveData.LeagueLevel;
    _nextSeasonLeagueLevel = saveData.NextSeasonLeagueLevel;
    _teamRating = saveData.Rating;
    // The list must hold at least one entry, since `GetCurrentSeason` and `GetSaveData` call
    // `back()` without a check.
    _seasonResults = {saveData.SeasonResult};
}

void Club::StartInternationalSeason() {
    if (_internationalCompetition == InternationalCompetition::None) return;
    _internationalSeasonResults.emplace_back(_internationalCompetition);
}

void Club::GrowTowardsUser() {
    const Player* user = FindUserPlayer();
    if (!user || user->GetCurrentClubID() != _clubID) return;
    const int lead = user->GetPlayerStats().GetAverageRating() - _teamRating;
    if (lead <= 0) return;
    // Rounded down: a lead of 12 gives between 2.4 and 4.8, so 2 to 4 points, while a lead of 2
    // gives none.
    const int growth = FloorToInt(Random::Range(kMinGrowthShare, kMaxGrowthShare) * static_cast<float>(lead));
    _teamRating = Clamp(_teamRating + growth, 0, kMaxGrownRating);
}

}  // namespace pitchmoor
