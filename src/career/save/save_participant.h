#pragma once

#include <vector>

namespace pitchmoor {

struct SaveData;

/// The order in which participants are restored, after the clock, the people, the career and the schedule.
enum class LoadStep { Objectives, AwardLists, SponsorObjectives, AllTimeRanking, LiveChallenges, Last };

/// A component, active or not, that holds a part of the career.
class ISaveParticipant {
public:
    virtual LoadStep GetLoadStep() const { return LoadStep::Last; }

    virtual void WriteTo(SaveData& /*save*/) {}
    /// May move its own fields out of the record.
    virtual void RestoreFrom(SaveData& /*save*/) {}
    /// Forgets the old career. Called at retirement, and again before a new player is built.
    virtual void ResetForNewCareer() = 0;

protected:
    ~ISaveParticipant() = default;
};

/// All of the scene's participants, in load order.
std::vector<ISaveParticipant*> SaveParticipants();

}  // namespace pitchmoor
