#pragma once

namespace pitchmoor {

/// What the game and the fans think of the user, as his club matches move it.
class Standing {
public:
    static constexpr int kMaxReputation = 20;
    static constexpr int kMaxFanApproval = 100;
    /// Where the fans of a new club start.
    static constexpr int kNeutralFanApproval = 50;

    Standing() = default;
    Standing(int reputation, int fanApproval) : _reputation(reputation), _fanApproval(fanApproval) {}

    int GetReputation() const { return _reputation; }
    void ChangeReputation(int change);
    void UpdateReputationFromMatchRating(float rating);

    int GetFanApproval() const { return _fanApproval; }
    void ChangeFanApproval(int change);
    void ResetFanApproval() { _fanApproval = kNeutralFanApproval; }
    void UpdateFanApprovalFromMatchRating(float rating);

private:
    int _reputation = 0;
    int _fanApproval = kNeutralFanApproval;
};

}  // namespace pitchmoor
