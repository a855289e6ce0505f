#pragma once

#include <string_view>
#include <vector>

#include "career/career_observer.h"
#include "engine/core/component.h"
#include "world/trophy.h"

namespace pitchmoor {

/// What has ever been won on this device, in any career. The component follows the trophy cabinet.
class CareerUnlocks : public Component, public ICareerObserver {
public:
    static constexpr std::string_view TrophyUnlockKey = "career_unlock_trophy";
    static constexpr std::string_view GoldenBallUnlockKey = "career_unlock_golden_ball";

    using Component::Component;

    static bool HasWonTrophy();
    static bool HasWonGoldenBall();

    /// `None` for the title of a competition.
    static void RecordTrophy(PersonalPrize prize);
    static void SyncFromTrophies(const std::vector<Trophy>& trophies);

private:
    void OnTrophyAdded(const Trophy& trophy) override { RecordTrophy(trophy.GetPersonalPrize()); }
    void OnCareerLoaded() override;
};

}  // namespace pitchmoor
