#pragma once

#include "competitions/season_end/club_rating_settings.h"
#include "engine/core/component.h"
#include "engine/core/singleton.h"
#include "engine/math/curve.h"

namespace pitchmoor {

/// The career's prices and limits, as authored.
struct CareerTuning : ClubRatingSettings {
    /// The cost curves take an attribute as a share of 99.
    Curve _alternateStatSalaryCostCurve;
    Curve _statGemCostCurve;
    Curve _statUpgradeAnimationCurve;
    int RetirementAge = 38;
    int CreatePlayerGemCostPerRating = 10;
    int ShowTransferOfferGemCost = 1;
    int MakeCaptainGemCost = 100;
    /// By how much better the club is. The outer points make it start and end level.
    Curve ForceTransferGemCostCurve{{-1, 20}, {0, 20}, {60, 150}, {61, 150}};

    template <class Archive>
    void Fields(Archive& field) {
        ClubRatingSettings::Fields(field);
        field("_alternateStatSalaryCostCurve", _alternateStatSalaryCostCurve);
        field("_statGemCostCurve", _statGemCostCurve);
        field("_statUpgradeAnimationCurve", _statUpgradeAnimationCurve);
        field("RetirementAge", RetirementAge);
        field("CreatePlayerGemCostPerRating", CreatePlayerGemCostPerRating);
        field("ShowTransferOfferGemCost", ShowTransferOfferGemCost);
        field("MakeCaptainGemCost", MakeCaptainGemCost);
        field("ForceTransferGemCostCurve", ForceTransferGemCostCurve);
    }
};

/// Holds the career's tuning in the scene, and turns attributes into prices.
class MiscSettings : public Component, public Singleton<MiscSettings>, public CareerTuning {
public:
    /// The remote key that names a training cost curve.
    static constexpr const char* TrainingSalaryCostCurveKey = "training_salary_cost_curve";

    MiscSettings(Node& node, CareerTuning tuning) : Component(node), CareerTuning(std::move(tuning)) {}

    // One upgrade of an attribute that stands at `value`
    int GetSalaryCost(int value) const;
    int GetGemCost(int value) const;

    int GetForceTransferGemCost(int ratingDifference) const;

    /// Logs what training costs, for whoever tunes the curves.
    void CalculateStatMaxingCost() const;
};

}  // namespace pitchmoor
