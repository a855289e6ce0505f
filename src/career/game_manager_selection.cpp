/*
 * Decides whether and for how long the user plays, for his club and for his country.
 * RandomizePlayingTime rolls both plans from injury, the manager's trust and luck; a simulated
 * match then narrows the minutes, and RestorePlannedPlayingTime brings the plans back. Injuries
 * trigger a new roll, and trust that is too low recovers slowly while he is left out.
 */
#include "career/announcements.h"
#include "career/game_manager.h"
#include "engine/core/random.h"
#include "engine/text/formats.h"
#include "services/analytics.h"
#include "world/club.h"
#include "world/people/person_database.h"

namespace pitchmoor {
namespace {

// A manager's trust is his relationship level plus the user's reputation.
constexpr int kTrustToStart = 80;
constexpr int kTrustToPlay = 30;
constexpr int kTrustRecoveredPerWeek = 2;
constexpr float kLuckyStartChance = 0.1f;
constexpr int kEarliestSubstitution = 45;
constexpr int kLatestSubstitution = 74;

constexpr int kNationalRatingPerPrize = 5;
/// A national team this much better than the user does without him.
constexpr int kNationalTeamGap = 6;

}  // namespace

PlayingTime& GameManager::GetPlayingTime(bool international) {
    if (!international) return _selection.club;
    // Rolled on first use if no plan exists yet, then kept, so repeated calls return the same
    // minutes.
    if (!_selection.nationalTeam) {
        _selection.nationalTeam =
            GetPlayingTimeForManager(PersonDatabase::Instance->GetNationalTeamManager(_myPlayer->GetNationalityID()));
    }
    return *_selection.nationalTeam;
}

void GameManager::RandomizePlayingTime() {
    if (!HasClub()) return;
    PersonDatabase& persons = *PersonDatabase::Instance;
    _selection.club = GetPlayingTimeForManager(persons.GetManagerFromClub(_myPlayer->GetCurrentClubID()));
    // The manager must be ensured before the next line looks him up.
    persons.EnsureNationalTeamManager(_myPlayer->GetNationalityID(), /*newSave=*/false);
    _selection.nationalTeam = GetPlayingTimeForManager(persons.GetNationalTeamManager(_myPlayer->GetNationalityID()));
}

void GameManager::RestorePlannedPlayingTime() {
    _selection.club.RestorePlan();
    if (_selection.nationalTeam) _selection.nationalTeam->RestorePlan();
}

PlayingTime GameManager::GetPlayingTimeForManager(const Manager* manager) const {
    if (_selection.weeksInjured > 0) return PlayingTime::LeftOut();

    // A missing manager counts as one with the best relationship, so he doesn't keep the user out.
    const int level = manager ? manager->GetRelationshipLevel() : Person::kMaxRelationship;
    const int trust = level + _standing.GetReputation();
    // Luck also overrides too little trust: at a trust of 10 the user still starts about one time
    // in ten.
    const bool lucky = Random::Value() <= kLuckyStartChance;
    if (trust >= kTrustToStart || lucky) return PlayingTime::Starter();
    if (trust < kTrustToPlay) return PlayingTime::LeftOut();
    // The upper bound is exclusive, hence the + 1 that keeps minute 74 possible.
    return PlayingTime::Substitute(Random::Range(kEarliestSubstitution, kLatestSubstitution + 1));
}

void GameManager::RecoverManagerRelationshipWhenNotSelected() {
    // This test needs the planned minutes: a left-out plan starts at 121, but narrowing by a
    // simulated match turns that into 90, which no longer passes.
    const bool leftOut = _selection.club.GetStartingMinute() > PlayingTime::kFullTime;
    if (!HasClub() || !leftOut || _selection.weeksInjured > 0) return;

    Manager* manager = PersonDatabase::Instance->GetManagerFromClub(_myPlayer->GetCurrentClubID());
    if (manager && manager->GetRelationshipLevel() + _standing.GetReputation() < kTrustToPlay) {
        manager->ImproveRelationship(kTrustRecoveredPerWeek);
    }
}

void GameManager::SetInjury(int weeks) {
    // Set before the roll, which leaves the user out as long as weeks remain.
    _selection.weeksInjured = weeks;
    RandomizePlayingTime();
    if (weeks > 0) {
        AnnounceInNewspaper(NewsType::injury, "newspaper_injury_title", "newspaper_injury_SUBtitle",
                            {{"WEEKS_INJURED", FormatCount(weeks)}});
    }
    Analytics::LogEvent("got_injured");
}

void GameManager::MakeCaptain() {
    _employment.isCaptain = true;
    AnnounceInNewspaper(NewsType::captain, "newspaper_captain_title", "newspaper_captain_subtitle");
    Analytics::LogEvent("is_captain");
}

int GameManager::GetNationalTeamRating() const {
    if (!_myPlayer) return 0;
    return _myPlayer->GetPlayerStats().GetAverageRating() + kNationalRatingPerPrize * _record.GetTotalPersonalPrizes();
}

bool GameManager::IsSelectedForNationalTeam() const {
    if (_selection.retiredFromNationalTeam || !_myPlayer) return false;
    const auto team = GetCompatibilityNationalTeam(_myPlayer->GetNationalityID());
    // A user of 70 with two personal prizes rates 80. He is picked for a team of 85, a gap of 5,
    // but not for one of 86.
    return team && team->GetRating() - GetNationalTeamRating() < kNationalTeamGap;
}

}  // namespace pitchmoor
