#pragma once

#include <optional>

#include "career/career_observer.h"
#include "progression/objectives/objective_manager.h"

namespace pitchmoor {

/// The season's five objectives that pay money: games, goals, assists, trophies and a rating.
class Sponsors : public Component, public Singleton<Sponsors>, public ISaveParticipant, public ICareerObserver {
public:
    using Component::Component;

    /// Empty in a new career until they are first looked at.
    const ObjectiveList& GetCurrentObjectives() const { return _currentObjectives; }
    void GenerateNewSponsorObjectives();
    /// Draws one, for a player of this rating in a league of this level.
    static Objective GenerateRandomObjective(int index, int rating, int leagueLevel);
    /// Without a list, five new ones are drawn.
    void LoadData(const std::optional<std::vector<Objective>>& saved);

private:
    void OnCreate() override;
    void OnSeasonEnded(bool canSave);
    void OnSeasonSettled() override;

    LoadStep GetLoadStep() const override { return LoadStep::SponsorObjectives; }
    void WriteTo(SaveData& save) override;
    void RestoreFrom(SaveData& save) override;
    void ResetForNewCareer() override { _currentObjectives.clear(); }

    ObjectiveList _currentObjectives;
    /// The finished season's trophy objective, which waits for that season's titles to be recorded.
    std::shared_ptr<Objective> _awaitingTitles;
};

}  // namespace pitchmoor
