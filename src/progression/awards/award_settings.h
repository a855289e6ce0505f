#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "world/competition_kinds.h"

namespace pitchmoor {

class Player;

/// When a prize is presented, and at which ages the user is invited. Who can win it is the prize's own matter.
class AwardCeremonyDefinitionSO {
public:
    AwardCeremonyDefinitionSO() = default;
    AwardCeremonyDefinitionSO(PersonalPrize prize, int week) : _personalPrize(prize), _week(week) {}

    PersonalPrize GetPersonalPrize() const { return _personalPrize; }
    int GetWeek() const { return _week; }
    int GetMinAge() const { return _minAge; }
    int GetMaxAge() const { return _maxAge; }
    bool IsEligible(const Player* player) const;

    template <class Archive>
    void Fields(Archive& field) {
        field("_personalPrize", _personalPrize);
        field("_week", _week);
        field("_minAge", _minAge);
        field("_maxAge", _maxAge);
    }

private:
    PersonalPrize _personalPrize = PersonalPrize::None;
    int _week = 1;
    int _minAge = 0;
    int _maxAge = 99;
};

/// The tuning of the season's awards.
struct AwardSettings {
    static AwardSettings FromAssets();

    std::vector<AwardCeremonyDefinitionSO> _awardCeremonyDefinitions;
    /// Seconds between two announcements.
    float _delay = 0.5f;
    PersonalPrize _debugPrize = PersonalPrize::GoldenBall;

    // How a club's goals and assists are shared among its footballers. The curves take the overall rating / 99.
    float _goalPoolMultiplier = 1;
    float _assistPoolMultiplier = 1;
    float _maxGoalSharePerPlayer = 0.35f;
    float _maxAssistSharePerPlayer = 0.3f;
    float _distributionWeightExponent = 2.4f;
    Curve _ratingInfluenceOnGoalsCurve;
    Curve _ratingInfluenceOnAssistsCurve;

    // How a list is ordered and its top drawn apart
    /// Takes the weighted goals and assists / 200.
    Curve _voteCurve;
    int _winnerGoalLeadOverSecond = 10;
    int _topFiveGoalSeparationBonus = 12;
    int _topFiveAssistSeparationBonus = 6;

    template <class Archive>
    void Fields(Archive& field) {
        field("_awardCeremonyDefinitions", _awardCeremonyDefinitions);
        field("_delay", _delay);
        field("_debugPrize", _debugPrize);
        field("_goalPoolMultiplier", _goalPoolMultiplier);
        field("_assistPoolMultiplier", _assistPoolMultiplier);
        field("_maxGoalSharePerPlayer", _maxGoalSharePerPlayer);
        field("_maxAssistSharePerPlayer", _maxAssistSharePerPlayer);
        field("_distributionWeightExponent", _distributionWeightExponent);
        field("_ratingInfluenceOnGoalsCurve", _ratingInfluenceOnGoalsCurve);
        field("_ratingInfluenceOnAssistsCurve", _ratingInfluenceOnAssistsCurve);
        field("_voteCurve", _voteCurve);
        field("_winnerGoalLeadOverSecond", _winnerGoalLeadOverSecond);
        field("_topFiveGoalSeparationBonus", _topFiveGoalSeparationBonus);
        field("_topFiveAssistSeparationBonus", _topFiveAssistSeparationBonus);
    }
};

}  // namespace pitchmoor
