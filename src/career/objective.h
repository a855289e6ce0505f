/*
 * Defines a target on one career counter, with its reward and a claimed mark. An Objective only
 * describes the target: it neither reads the counter nor pays the reward, so its users must
 * compare the amount, pay out and then call SetClaimed. Fields hands every member to an archive,
 * including the id that tells catalogue objectives from the others.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace pitchmoor {

/// The counter that an objective measures. The numbers are saved.
enum class ObjectiveType {
    // The values follow from the order, so a new type goes after the last one; anything placed in
    // between would shift the saved numbers behind it.
    Games,
    Goals,
    Assists,
    TransferValue,
    Seasons,
    MoneyEarned,
    Rating,
    Trophies,
    LeagueTitle,
    CupTitle,
    InternationalTrophies,
    Topscorer,
    Topassister,
    Training,
    Objectives,
    ManagerRelation,
    TeammateRelation,
    FanRelation,
    SeasonGames,
    SeasonGoals,
    SeasonAssists,
    SeasonTrophies,
    NT_Games,
    NT_Goals,
    NT_Assists,
    Loyalty,
    Captain,
    Traveller,
};

constexpr auto EnumNames(ObjectiveType) {
    using enum ObjectiveType;
    // The array takes its length from the list, so a forgotten enumerator still compiles and is
    // simply absent from the names.
    return std::to_array<EnumName<ObjectiveType>>({
        {Games, "Games"},
        {Goals, "Goals"},
        {Assists, "Assists"},
        {TransferValue, "TransferValue"},
        {Seasons, "Seasons"},
        {MoneyEarned, "MoneyEarned"},
        {Rating, "Rating"},
        {Trophies, "Trophies"},
        {LeagueTitle, "LeagueTitle"},
        {CupTitle, "CupTitle"},
        {InternationalTrophies, "InternationalTrophies"},
        {Topscorer, "Topscorer"},
        {Topassister, "Topassister"},
        {Training, "Training"},
        {Objectives, "Objectives"},
        {ManagerRelation, "ManagerRelation"},
        {TeammateRelation, "TeammateRelation"},
        {FanRelation, "FanRelation"},
        {SeasonGames, "SeasonGames"},
        {SeasonGoals, "SeasonGoals"},
        {SeasonAssists, "SeasonAssists"},
        {SeasonTrophies, "SeasonTrophies"},
        {NT_Games, "NT_Games"},
        {NT_Goals, "NT_Goals"},
        {NT_Assists, "NT_Assists"},
        {Loyalty, "Loyalty"},
        {Captain, "Captain"},
        {Traveller, "Traveller"},
    });
}

/// A target for one of the career's counters, set by the catalogue, a sponsor or an interested club.
class Objective {
public:
    /// The id of an objective that is not from the catalogue.
    static constexpr int kNoID = -1;

    // Gives an unclaimed objective outside the catalogue, with an amount and a reward of 0, ready
    // to be filled through Fields.
    Objective() = default;
    Objective(int objectiveID, ObjectiveType objectiveType, int amount, int reward)
        : _objectiveID(objectiveID), _objectiveType(objectiveType), _amount(amount), _reward(reward) {}

    int GetObjectiveID() const { return _objectiveID; }
    ObjectiveType GetObjectiveType() const { return _objectiveType; }
    // The same number that the enum's order defines, for callers that need a plain integer.
    int GetObjectiveTypeInt() const { return static_cast<int>(_objectiveType); }
    int GetAmount() const { return _amount; }
    /// Gems for the catalogue's objectives, money for a sponsor's.
    int GetReward() const { return _reward; }

    bool IsClaimed() const { return _claimed; }
    // One way only: no method here takes the mark back, unlike the claim of a LiveChallenge.
    void SetClaimed() { _claimed = true; }

    template <class Archive>
    void Fields(Archive& field) {
        // The names have to stay as they are for an archive that finds members by name.
        field("_objectiveID", _objectiveID);
        field("_objectiveType", _objectiveType);
        field("_amount", _amount);
        field("_reward", _reward);
        field("_claimed", _claimed);
    }

private:
    int _objectiveID = kNoID;
    ObjectiveType _objectiveType = ObjectiveType::Games;
    int _amount = 0;
    int _reward = 0;
    bool _claimed = false;
};

}  // namespace pitchmoor
