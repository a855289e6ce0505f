/*
 * Plays a series of moments on the pitch with a bot, or with the controls left alone, and tallies
 * how they ended. The career and the pitch are prepared once; then each moment seeds the game's
 * chances, sets up its situation and lasts until its outcome. Meanwhile two components under the
 * generator's node look at the ball and the user every frame. Their figures go into the result
 * before their nodes are destroyed and the player menu opens.
 */
#include "driver/moment_trial.h"

#include <algorithm>
#include <limits>

#include "career/game_manager.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/io/preferences.h"
#include "engine/stage/sprite.h"
#include "match/pitch/ball.h"
#include "match/pitch/highlight_generator.h"
#include "match/pitch/moment_squad.h"
#include "match/pitch/new_player_controller.h"
#include "match/pitch/pitch_figure.h"
#include "match/pitch/pitch_plan.h"
#include "shell/navigation.h"
#include "world/club.h"

namespace pitchmoor {

using namespace Pitch;

namespace {

constexpr double kAfterOutcomeSeconds = 0.5;

// Searches inactive nodes too, since the pitch may not be showing yet; the scene must hold a
// generator, as the pointer is dereferenced at once.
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
        // Of the two positions, the one outside the goal tells the way taken: if it is in front of
        // the goal line, the ball went through the mouth; if beyond it, the ball crossed a side or
        // the back of the net.
        if (IsInside(now) != IsInside(_last) && outside.y > kGoalLine) ++breaches;
        _last = now;
    }

    Vec2 _last{0, 0};
};

/// Watches one moment: whether the user or the ball is under a control, and when a defender first reaches the ball.
class MomentWatch : public Component {
public:
    using Component::Component;

    /// Of the controls, in canvas units.
    std::vector<Rect> controls;
    int frames = 0;
    int hiddenFrames = 0;
    bool startedHidden = false;
    // Infinity stands for no touch yet and, left so, sorts behind every real time in the median.
    double reachSeconds = std::numeric_limits<double>::infinity();

    // Needs the controls filled in and the figures placed, because it checks at once whether the
    // moment starts hidden.
    void Start() {
        frames = hiddenFrames = 0;
        _start = Time::Now();
        reachSeconds = std::numeric_limits<double>::infinity();
        startedHidden = IsHidden();
        _running = true;
    }
    void Stop() { _running = false; }

private:
    bool IsHidden() const {
        const CameraView* view = Scene::Find<CameraView>();
        if (!view) return false;
        const Vec2 points[] = {view->ToCanvas(NewPlayerController::Instance->GetNode().GetPosition()),
                               view->ToCanvas(Ball::Instance->GetPosition())};
        return std::ranges::any_of(controls, [&](const Rect& control) {
            return std::ranges::any_of(points, [&](Vec2 point) { return control.Contains(point); });
        });
    }

    bool DefenderHasBall() const {
        const Vec2 ball = Ball::Instance->GetPosition();
        return std::ranges::any_of(PitchFigure::FindActive(Role::Opponent), [ball](const Node* defender) {
            return Distance(defender->GetPosition(), ball) <= kBodyRadius + kBallRadius + 0.05f;
        });
    }

    void LateUpdate() override {
        if (!_running) return;
        ++frames;
        if (IsHidden()) ++hiddenFrames;
        if (reachSeconds == std::numeric_limits<double>::infinity() && DefenderHasBall())
            reachSeconds = Time::Now() - _start;
    }

    double _start = 0;
    bool _running = false;
};

constexpr const char* kControlNames[] = {"stick", "pass", "shoot", "dribbling_mode"};

std::vector<Rect> ControlRects(Driver& driver) {
    std::vector<Rect> rects;
    for (const SeenWidget& widget : driver.See()) {
        if (std::ranges::find(kControlNames, widget.name) != std::end(kControlNames)) rects.push_back(widget.rect);
    }
    return rects;
}

// Takes the upper of the two middle values when their number is even: 1, 2, 3 and 4 give index 2,
// so 3. A moment without a touch counts as infinity, so 2 and infinity give none.
std::optional<double> Median(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    const double median = values[values.size() / 2];
    return median == std::numeric_limits<double>::infinity() ? std::nullopt : std::optional(median);
}

}  // namespace

MomentTrial::Result MomentTrial::Run(Driver& driver) const {
    if (!GameManager::Instance->IsCareerRunning()) throw DriverError("No career is running.");
    Prepare();
    auto& watch = Generator().GetNode().AddChild().Add<FrameWatch>();
    auto& moment = Generator().GetNode().AddChild().Add<MomentWatch>();

    Result result;
    long frames = 0;
    long hiddenFrames = 0;
    std::vector<double> reaches;
    // At the keys he learns from one moment to the next.
    KeyFeel feel;
    for (int number = 0; number < count; ++number) {
        // Each moment draws its own chances, from the seed and its number.
        std::seed_seq chances{static_cast<std::uint32_t>(driver.GetSeed()),
                              static_cast<std::uint32_t>(driver.GetSeed() >> 32), static_cast<std::uint32_t>(number)};
        std::mt19937 bot(chances);
        // Drawn one after the other, so that every compiler seeds alike.
        const std::uint32_t high = bot();
        const std::uint32_t low = bot();
        // Seeds the game before the set-up, so that its draws repeat too. As low is unsigned, it
        // leaves the upper half alone: high 1 and low 2 give 4294967298.
        Random::Seed(static_cast<std::int64_t>(high) << 32 | low);
        const IngameSituation situation = SetUpMoment(number);
        // Looked up after the set-up, when the pitch shows, and again at each moment until some
        // are found.
        if (moment.controls.empty()) moment.controls = ControlRects(driver);
        moment.Start();
        if (moment.startedHidden) ++result.hiddenStarts;
        const double start = Time::RealNow();
        // Made anew for each moment, after the set-up, because a bot listens for one outcome from
        // its construction on; the feel outlives it.
        MomentBot player(driver, skill, &bot, &feel);
        const HighlightOutcome outcome = standsStill ? player.StandStill() : player.Play();
        moment.Stop();
        result.moments.Count(outcome);
        result.situations[static_cast<std::size_t>(situation)].Count(outcome);
        result.longestSeconds = std::fmax(result.longestSeconds, Time::RealNow() - start);
        frames += moment.frames;
        hiddenFrames += moment.hiddenFrames;
        if (situation != IngameSituation::Penalty) reaches.push_back(moment.reachSeconds);
        driver.Wait(kAfterOutcomeSeconds);
    }
    result.throughTheFrame = watch.breaches;
    result.hiddenFrames = frames > 0 ? static_cast<double>(hiddenFrames) / static_cast<double>(frames) : 0;
    result.reachSeconds = Median(std::move(reaches));
    watch.GetNode().Destroy();
    moment.GetNode().Destroy();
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
    // Walks up to the root, because an inactive parent would keep the generator hidden however
    // active its own node is.
    for (Node* node = &Generator().GetNode(); node; node = node->GetParent()) node->SetActive(true);
}

IngameSituation MomentTrial::SetUpMoment(int number) const {
    const auto own = GameManager::Instance->GetPlayingTeam(/*international=*/false);
    // The opponent is club 0, or club 1 when the user plays for club 0, so that no team meets
    // itself.
    const auto other = GameManager::Instance->GetCompatibilityClub(own->GetClubID() == 0 ? 1 : 0);
    other->SetRating(opposition);

    HighlightGenerator& generator = Generator();
    // Off and on again, so that the components here are enabled anew; FrameWatch then forgets
    // where the ball lay in the last moment.
    generator.GetNode().SetActive(false);
    generator.GetNode().SetActive(true);
    // Open play takes the situations before Penalty in turn: with Penalty at 3, moment 4 gives 4 %
    // 3 = 1, the second of them.
    const auto openPlay = static_cast<IngameSituation>(number % static_cast<int>(IngameSituation::Penalty));
    const IngameSituation situation = penalties ? IngameSituation::Penalty : openPlay;
    generator.GenerateHighlight(false, 1, 2, *own, *other, situation);
    return situation;
}

}  // namespace pitchmoor
