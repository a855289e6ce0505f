#pragma once

#include "career/advance_interfaces.h"
#include "career/career_observer.h"
#include "career/ranking_player.h"
#include "career/save/save_participant.h"
#include "engine/core/component.h"
#include "engine/core/singleton.h"
#include "progression/awards/award_settings.h"
#include "shell/canvas_key.h"

namespace pitchmoor {

/// What the ceremony's screen is opened with.
struct CeremonyProgramme {
    PersonalPrize prize;
    int season;
    /// Not empty.
    AwardList ranking;
    /// Seconds between two announcements.
    float delay;
    /// Where closing it leads.
    CanvasKey nextScreen;
};

/// Holds the season's award ceremonies: decides each when its week comes, gives the user what he has won, and opens
/// the screen that announces it.
class PrizeCeremony : public Component,
                      public Singleton<PrizeCeremony>,
                      public IAwardCeremonies,
                      public ISaveParticipant,
                      public ICareerObserver {
public:
    PrizeCeremony(Node& node, AwardSettings settings) : Component(node), _settings(std::move(settings)) {}

    // The calendar
    std::vector<AwardCeremonyDefinitionSO> GetEligibleAwardDefinitionsForWeek(int week) const;
    bool ShouldStopAutoAdvanceForWeek(int week) const override;
    void TryHandleCeremoniesForWeek(int season, int week) override;
    bool IsCeremonyUnderWay() const override;

    // The lists. These need a career.
    /// Replaces the prize's stored list.
    const AwardList& DecideFinalList(PersonalPrize prize);
    const AwardLists& GetTop10Dicts() const { return _finalTop10; }

    /// For developers: holds the ceremony of `_debugPrize`, whatever the week and the user's age.
    /// Does nothing without a career.
    void DebugOpenSelectedAwardNow();

private:
    void OnCreate() override;
    Routine WaitForCelebration(PersonalPrize prize);
    Routine ResumeAfterLoad(PersonalPrize prize);
    void TryOpenAwardCeremony(PersonalPrize prize);
    void StartCeremony(PersonalPrize prize);

    LoadStep GetLoadStep() const override { return LoadStep::AwardLists; }
    void WriteTo(SaveData& save) override;
    void RestoreFrom(SaveData& save) override;
    void ResetForNewCareer() override;
    void OnCareerLoaded() override;

    AwardSettings _settings;
    AwardLists _finalTop10;
    /// Those that wait for the newspaper. They are saved, since the clock does not come back to their week.
    std::vector<PersonalPrize> _pendingPrizes;
    int _lastHandledCeremonySeason = -1;
    int _lastHandledCeremonyWeek = -1;
};

}  // namespace pitchmoor
