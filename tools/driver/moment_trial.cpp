#include "driver/moment_trial.h"

#include "career/game_manager.h"
#include "engine/core/scene.h"
#include "engine/io/preferences.h"
#include "match/pitch/ball.h"
#include "match/pitch/highlight_generator.h"
#include "match/pitch/moment_squad.h"
#include "match/pitch/pitch_plan.h"
#include "shell/navigation.h"
#include "world/club.h"

namespace pitchmoor {

using namespace Pitch;

namespace {

constexpr double kAfterOutcomeSeconds = 0.5;

HighlightGenerator& Generator() {
    return *Scene::Find<HighlightGenerator>(Inactive::Include);
}

/// Counts the times that the ball gets into or out of the goal other than through its mouth.
class FrameWatch : public Component {
public:
    using Component::Component;

    int breaches = 0;

private:
    static bool IsInside(Vec2 p) { return std::abs(p.x) < kPostX && p.y > kGoalLine && p.y < kGoalLine + kNetDepth; }

    void OnEnable() override { _last = {0, 0}; }
    void LateUpdate() override {
        const Vec2 now = Ball::Instance->GetPosition();
        const Vec2 outside = IsInside(now) ? _last : now;
        if (IsInside(now) != IsInside(_last) && outside.y > kGoalLine) ++breaches;
        _last = now;
    }

    Vec2 _last{0, 0};
};

}  // namespace

MomentTrial::Result MomentTrial::Run(Driver& driver) const {
    if (!GameManager::Instance->IsCareerRunning()) throw DriverError("No career is running.");
    Prepare();
    auto& watch = Generator().GetNode().AddChild().Add<FrameWatch>();

    Result result;
    for (int number = 0; number < count; ++number) {
        SetUpMoment(number);
        const double start = Time::RealNow();
        MomentBot bot(driver);
        result.moments.Count(standsStill ? bot.StandStill() : bot.Play());
        result.longestSeconds = std::fmax(result.longestSeconds, Time::RealNow() - start);
        driver.Wait(kAfterOutcomeSeconds);
    }
    result.throughTheFrame = watch.breaches;
    watch.GetNode().Destroy();
    Navigation::Instance->OpenMenu(CanvasKey::PlayerMenu);
    return result;
}

void MomentTrial::Prepare() const {
    GameManager& career = *GameManager::Instance;
    career.GetMyPlayer()->GetPlayerStats() = PlayerStats(attributes);
    for (Player* teammate : GetClubTeammates(*career.GetPlayingTeam(false)))
        teammate->GetPlayerStats() = PlayerStats(attributes);
    Preferences::SetInt("TUT_Match", 1);
    DribblingModeToggle::SetCurrentMode(advanced ? DribblingMode::Advanced : DribblingMode::Standard);

    Navigation::Instance->OpenMenu(CanvasKey::Match);
    for (Node* node = &Generator().GetNode(); node; node = node->GetParent()) node->SetActive(true);
}

void MomentTrial::SetUpMoment(int number) const {
    const auto own = GameManager::Instance->GetPlayingTeam(/*international=*/false);
    const auto other = GameManager::Instance->GetCompatibilityClub(own->GetClubID() == 0 ? 1 : 0);
    other->SetRating(opposition);

    HighlightGenerator& generator = Generator();
    generator.GetNode().SetActive(false);
    generator.GetNode().SetActive(true);
    const auto openPlay = static_cast<IngameSituation>(number % static_cast<int>(IngameSituation::Penalty));
    generator.GenerateHighlight(false, 1, 2, *own, *other, penalties ? IngameSituation::Penalty : openPlay);
}

}  // namespace pitchmoor
