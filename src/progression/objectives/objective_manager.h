#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "career/objective.h"
#include "career/save/save_participant.h"
#include "engine/core/component.h"
#include "engine/core/singleton.h"

namespace pitchmoor {

/// Shared, because a row may outlive the list that it was filled from.
using ObjectiveList = std::vector<std::shared_ptr<Objective>>;

ObjectiveList ShareObjectives(const std::vector<Objective>& objectives);
std::vector<Objective> CopyObjectives(const ObjectiveList& objectives);

/// The career's long-term objectives. Their progress is never stored but read from the career when it is asked for.
class ObjectiveManager : public Component, public Singleton<ObjectiveManager>, public ISaveParticipant {
public:
    using Component::Component;

    /// In catalogue order.
    const ObjectiveList& GetObjectives() const { return _objectives; }
    /// Starts the catalogue afresh, with nothing claimed.
    void LoadObjectivesIn();
    /// Saved objectives replace those of the same id; unknown ids are added.
    void LoadData(const std::vector<Objective>& saved);
    /// An objective's id is its line's number below the header; a line with too few fields is skipped.
    static std::vector<Objective> ParseCatalogue(std::string_view text, float rewardDivision);

    // These serve sponsors' and clubs' objectives too.
    static int GetObjectiveProgress(const Objective& objective);
    static bool CheckObjective(const Objective& objective) {
        return GetObjectiveProgress(objective) >= objective.GetAmount();
    }
    static bool IsClaimable(const std::shared_ptr<Objective>& objective) {
        return !objective->IsClaimed() && CheckObjective(*objective);
    }
    /// Pays, in money for a sponsor's and in gems otherwise, and saves. False when it was claimed before.
    static bool Claim(Objective& objective, bool isSponsor);

    bool HasClaimable() const;
    void ClaimAll();

private:
    void OnCreate() override;
    void OnAdvanceCheckObjectives() const;

    LoadStep GetLoadStep() const override { return LoadStep::Objectives; }
    void WriteTo(SaveData& save) override;
    void RestoreFrom(SaveData& save) override;
    void ResetForNewCareer() override { LoadObjectivesIn(); }

    ObjectiveList _objectives;
};

/// Saves the career without its notification.
void SaveAfterClaim();

}  // namespace pitchmoor
