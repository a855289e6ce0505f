#pragma once

#include <optional>
#include <vector>

#include "career/live_challenge.h"
#include "career/save/save_participant.h"
#include "economy/views/store_challenges.h"
#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "services/notifications/push_notification_manager.h"

namespace pitchmoor {

/// Five short goals that change every day at 19:00 local time, measured from the moment they appeared.
class LiveChallengeSystem : public Component,
                            public Singleton<LiveChallengeSystem>,
                            public ISaveParticipant,
                            public IStoreChallenges,
                            public IRefreshReminders {
public:
    static constexpr int RefreshHour = 19;
    static constexpr int NotificationDaysAhead = 14;

    using Component::Component;

    /// Draws the day's set if that is due. Does nothing without a career.
    void InitializeOrRefresh() override;
    const std::vector<LiveChallenge>& GetCurrentChallenges() const { return _currentChallenges; }
    const std::vector<LiveChallengeStat>& GetChallengeStats() const { return _liveChallengeStats; }
    /// The date on which the current period began, as yyyymmdd; 0 before the first.
    int GetCurrentSeed() const { return _currentSeed; }
    static LocalTime GetNextRefreshTime();

    // Progress
    int GetProgress(const LiveChallenge& challenge) const;
    bool CheckIfComplete(const LiveChallenge& challenge) const {
        return GetProgress(challenge) >= challenge.GetAmount();
    }
    bool HasUnclaimedCompletedChallenge() override;
    /// The unclaimed ones, nearest to completion first.
    std::vector<LiveChallenge> GetNearestChallenges(int count);
    std::optional<LiveChallenge> GetNearestChallenge();
    /// Pays and saves, unless it is incomplete or was claimed before.
    void Claim(int index);

    void ResetCurrentStats() { _liveChallengeStats.clear(); }
    /// Measures one kind from now on.
    void ResetChallengeStats(ChallengeType type);
    void LoadData(std::vector<LiveChallengeStat> stats, int seed, std::vector<LiveChallenge> challenges);
    void ScheduleRefreshNotifications() override;

private:
    void OnCreate() override;
    void Update() override;
    bool IsAnyClaimable() const;
    void CheckLiveChallenges();

    LoadStep GetLoadStep() const override { return LoadStep::LiveChallenges; }
    void WriteTo(SaveData& save) override;
    void RestoreFrom(SaveData& save) override;
    void ResetForNewCareer() override;

    std::vector<LiveChallenge> _currentChallenges;
    std::vector<LiveChallengeStat> _liveChallengeStats;
    int _currentSeed = 0;
    bool _isInitialized = false;
    double _nextRefreshCheck = 0;
};

}  // namespace pitchmoor
