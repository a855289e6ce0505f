/*
 * Simulates matches minute by minute from the two teams' ratings, then has EndMatch publish the
 * result and honour the user's club. A DoubleMatchday whose other leg is already played is decided
 * on the aggregate instead of its own score. EndMatch is virtual, so a leg also raises its own
 * signal whichever path played it.
 */
#include "competitions/legacy/matchday.h"

#include <cstdint>

#include <fmt/core.h>

#include "competitions/legacy/matchday_honours.h"
#include "competitions/legacy/schedule_generator.h"
#include "competitions/match_settings.h"
#include "world/legacy/national_team_database.h"

namespace pitchmoor {
namespace {

constexpr int kRegularTime = 90;
constexpr int kExtraTime = 30;

/// FNV-1a.
int StableHash(std::string_view text) {
    // Written out because std::hash need not give the same value in every run. The result may be
    // negative.
    std::uint32_t hash = 2166136261u;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
    return static_cast<int>(hash);
}

}  // namespace

Matchday::Matchday(CompetitionType competitionType, int week, int homeTeam, int awayTeam, bool isFinal)
    : _id(StableHash(fmt::format("{}{}{}{}", NameOf(competitionType), week, homeTeam, awayTeam))),
      _competitionType(competitionType),
      _week(week),
      _homeTeam(homeTeam),
      _awayTeam(awayTeam),
      _isFinal(isFinal) {}

void Matchday::ResetPenaltyShootout() {
    _homePenaltyGoals = _awayPenaltyGoals = _homePenaltyShotsTaken = _awayPenaltyShotsTaken = 0;
    _wonOnPenalties = false;
}

void Matchday::RegisterPenalty(bool home, bool scored) {
    ++(home ? _homePenaltyShotsTaken : _awayPenaltyShotsTaken);
    if (scored) ++(home ? _homePenaltyGoals : _awayPenaltyGoals);
}

void Matchday::SimulateMatch() {
    PlayMinutes(kRegularTime);
    if ((_isFinal || _competitionType == CompetitionType::Cup) && _homeGoals == _awayGoals) PlayMinutes(kExtraTime);
    EndMatch();
}

void Matchday::EndMatch() {
    // The flag is set first so that listeners see a played match. HonourUsersClub reads the club's
    // table and games played, so it follows the listeners.
    _isPlayed = true;
    OnMatchdayPlayed.Raise(*this);
    HonourUsersClub(*this);
}

void Matchday::PlayMinutes(int minutes) {
    const MatchSettings& model = *MatchSettings::Instance;
    const int homeRating = GetRating(_homeTeam);
    const int awayRating = GetRating(_awayTeam);
    for (int minute = 0; minute < minutes; ++minute) {
        // The two tries are independent, so both sides can score in the same minute.
        if (model.TryScore(homeRating, awayRating)) ++_homeGoals;
        if (model.TryScore(awayRating, homeRating)) ++_awayGoals;
    }
}

int Matchday::GetRating(int teamID) const {
    const Club* team = _competitionType == CompetitionType::NationalTeamFriendly
                           ? NationalTeamDatabase::Instance->FindNationalTeam(teamID)
                           : ClubDatabase::Instance->FindClub(teamID);
    // An unknown team plays with rating 0.
    return team ? team->GetRating() : 0;
}

const Matchday* DoubleMatchday::FindPlayedOtherLeg() const {
    const Matchday* otherLeg = ScheduleGenerator::Instance->FindOtherLeg(*this);
    return otherLeg && otherLeg->MatchIsPlayed() ? otherLeg : nullptr;
}

int DoubleMatchday::GetAggregateLead(const Matchday& otherLeg) const {
    const auto [scoredAtHome, concededAtHome] = GetMatchScore();
    // The sides are reversed in the other leg, so its home goals count against this leg's home
    // side. After a 2-1 first leg, a 1-0 win here gives 1 + 1 - 0 - 2 = 0, a level tie.
    const auto [concededAway, scoredAway] = otherLeg.GetMatchScore();
    return scoredAtHome + scoredAway - concededAtHome - concededAway;
}

void DoubleMatchday::SimulateMatch() {
    const Matchday* firstLeg = FindPlayedOtherLeg();
    // The qualified call runs the base version; an unqualified one would call this override again
    // without end.
    if (!firstLeg) return Matchday::SimulateMatch();

    PlayMinutes(kRegularTime);
    if (GetAggregateLead(*firstLeg) == 0) PlayMinutes(kExtraTime);
    // Asked again because extra time may have settled the tie. If not, the added goal makes the
    // lead exactly 1.
    if (GetAggregateLead(*firstLeg) == 0) IncreaseGoals(/*home=*/true);
    EndMatch();
}

void DoubleMatchday::EndMatch() {
    // The base call comes first, so listeners to the second signal find the match marked as
    // played.
    Matchday::EndMatch();
    OnDoubleMatchdayPlayed.Raise(*this);
}

}  // namespace pitchmoor
