/*
 * Sets up single moments of a match in a running game and checks what comes of them: outcomes,
 * speeds, positions and the pixels drawn. Each test starts a career first, then puts a moment on
 * the pitch through MomentTrial or Begin, and only then reaches for the ball and the figures.
 * World positions become pixels through the camera and the canvas, so a test can ask which colour
 * lies at a spot on a shirt. Drawing does not advance the game, so a change that the game must
 * react to needs a step before the frame is taken.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <ranges>

#include "app/game_test.h"
#include "career/game_manager.h"
#include "driver/moment_trial.h"
#include "engine/canvas/canvas.h"
#include "engine/core/scene.h"
#include "engine/graphics/display.h"
#include "engine/stage/sprite.h"
#include "match/pitch/ball.h"
#include "match/pitch/highlight_generator.h"
#include "match/pitch/new_player_controller.h"
#include "match/pitch/pitch_art.h"
#include "match/pitch/pitch_figure.h"
#include "match/pitch/pitch_plan.h"
#include "world/club.h"

namespace pitchmoor {
namespace {

using namespace Pitch;

class PitchTest : public GameTest {
protected:
    // Needs a started career. The first step brings the moment to life, the ball is then put 0.8
    // units in front of the user along the way he faces, and the second step lets the game take up
    // that position before a key is pressed.
    void StartMomentOnTheBall(bool advanced) {
        const MomentTrial trial{.advanced = advanced};
        trial.Prepare();
        trial.SetUpMoment(0);
        game->Step();
        const Node& user = NewPlayerController::Instance->GetNode();
        Ball::Instance->PlaceAt(user.GetPosition() + user.GetUp() * 0.8f);
        game->Step();
    }

    /// On the pitch of a career, as the match screen shows it.
    void Begin(IngameSituation situation, int teammates, int opponents) {
        // The generator is looked for among inactive nodes too, since it may be switched off when
        // a test begins. Switching it off and on gives it a fresh activation even where an earlier
        // Begin left it on.
        HighlightGenerator& generator = *Scene::Find<HighlightGenerator>(Inactive::Include);
        generator.GetNode().SetActive(false);
        generator.GetNode().SetActive(true);
        const Club& own = *GameManager::Instance->GetPlayingTeam(false);
        // One club fills both club arguments, so a test needs no fixture list or second club.
        // Tests that must tell the sides apart by colour set the shirts themselves afterwards.
        generator.GenerateHighlight(false, teammates, opponents, own, own, situation);
    }

    /// As the screen shows it now, without running the game.
    const Bitmap& Draw() {
        // Made at the first call and reused, so tests that draw nothing never open a display.
        if (!_display) _display = Display::Offscreen(windowSize.x, windowSize.y);
        return _display->Capture([](Painter& painter) { Canvas::Instance->Render(painter); });
    }
    /// Where a point of the pitch is drawn, in pixels.
    Vec2 PixelOf(Vec2 world) const {
        // The layout is brought up to date first, because a test may ask for a pixel before
        // anything has been drawn or stepped. One factor serves both axes: in a window twice as
        // wide as the canvas, canvas point (100, 50) lands on pixel (200, 100).
        Canvas::Instance->UpdateLayout();
        return Scene::Find<CameraView>()->ToCanvas(world) * (static_cast<float>(windowSize.x) / Canvas::kWidth);
    }

    // Needs a moment with at least one figure of that role; at(0) throws when there is none.
    static Node& Figure(Role role) { return *PitchFigure::FindActive(role).at(0); }
    static Node& User() { return NewPlayerController::Instance->GetNode(); }
    /// By more than the soft edge that a shape ending on the pixel beside it leaves.
    static bool Differ(Pixel a, Pixel b) {
        // One channel is enough to tell two pixels apart: 200 against 203 still counts as the
        // same, 200 against 204 does not.
        constexpr int kSoftEdge = 3;
        return std::abs(a.r - b.r) > kSoftEdge || std::abs(a.g - b.g) > kSoftEdge || std::abs(a.b - b.b) > kSoftEdge;
    }

private:
    // Has to outlive the bitmap references that Draw hands out, so it stays with the fixture until
    // the test ends.
    std::unique_ptr<Display> _display;
};

TEST_F(PitchTest, EveryOutcomeOccursInBothDribblingModesAndTheFrameHolds) {
    StartCareer();
    for (const bool advanced : {false, true}) {
        SCOPED_TRACE(advanced);
        // Each outcome has to turn up at least once in a mode's own 150 moments, so a much smaller
        // count could miss a rare one by chance. The zero and the limit of 60 seconds hold over
        // the whole run, not on average.
        const MomentTrial::Result result = MomentTrial{.count = 150, .advanced = advanced}.Run(*game);
        EXPECT_GT(result.moments.goal, 0);
        EXPECT_GT(result.moments.assist, 0);
        EXPECT_GT(result.moments.save, 0);
        EXPECT_GT(result.moments.lost, 0);
        EXPECT_EQ(result.throughTheFrame, 0);
        EXPECT_LT(result.longestSeconds, 60);
    }
}

TEST_F(PitchTest, TurningAwayDoesNotTakeBackAShot) {
    StartCareer();
    for (const bool advanced : {false, true}) {
        StartMomentOnTheBall(advanced);
        // The stick is already pulled back when the shot is made, and stays so for the tenth of a
        // second before the speed is read. A turn that slowed the ball or took it along would
        // bring it under 14.
        game->Stick({0, -1});
        game->Key("W");
        game->Wait(0.1);
        EXPECT_GT(Length(Ball::Instance->GetVelocity()), 14) << advanced;
        // Let go, so that the second mode does not start with the stick still held.
        game->Stick({0, 0});
    }
}

TEST_F(PitchTest, ABallThatTheKeeperHoldsCannotBeKicked) {
    StartCareer();
    StartMomentOnTheBall(/*advanced=*/false);
    // Shows that a kick was possible a moment earlier; otherwise a ball that stays put would prove
    // nothing about the keeper.
    ASSERT_TRUE(NewPlayerController::Instance->CanKick(/*isPass=*/false));
    // Stopped before the keys are pressed, so any speed left at the end can only have come after
    // this.
    Ball::Instance->Stop();
    Ball::Instance->SetState(Ball::State::HeldByKeeper);
    game->Key("W");
    game->Key("Space");
    EXPECT_EQ(Ball::Instance->GetVelocity(), Vec2(0));
}

TEST_F(PitchTest, TheFirstFrameOfAMomentDrawsLabelsUprightBesideTheirFiguresAndTheShadowUnderTheBall) {
    StartCareer();
    MomentTrial{}.Prepare();
    // Played for a while first, so that figures, labels and shadow have moved away from where a
    // set-up puts them. The second Begin must then put them right by itself, without a step to
    // help.
    Begin(IngameSituation::OpenPlayLeft, 2, 3);
    game->Wait(1.5);
    // Nothing has run since the set-up when the first frame is drawn.
    Begin(IngameSituation::OpenPlayRight, 2, 3);
    for (const CounterRotateName* label : Scene::FindAll<CounterRotateName>()) {
        const Node& node = label->GetNode();
        // Taken between world positions, so the figure's own rotation does not enter into it.
        const Vec2 offset = node.GetPosition() - node.GetParent()->GetPosition();
        EXPECT_NEAR(node.GetRotation(), 0, 0.01f);
        EXPECT_NEAR(offset.x, 0, 0.15f) << "straight below his figure";
    }
    // Some distance is allowed, as a shadow may lie a little beside its ball; one left over from
    // the earlier moment would be farther off.
    const Node& shadow = Scene::Find<BallShadowMovement>()->GetNode();
    EXPECT_LT(Distance(shadow.GetPosition(), Ball::Instance->GetPosition()), 0.25f);
}

TEST_F(PitchTest, InATackleTheUserIsDrawnAboveTheDefender) {
    StartCareer();
    MomentTrial{}.Prepare();
    Begin(IngameSituation::OpenPlayCenter, 0, 1);
    User().Get<PitchFigure>()->SetShirtColor(Color::Rgb(0xff0000));
    Node& defender = Figure(Role::Opponent);
    defender.Get<PitchFigure>()->SetShirtColor(Color::Rgb(0x0000ff));
    // Near enough for both shirts to cover the spot sampled below. That spot is 0.45 under the
    // user's middle, so it lies about 0.49 from the defender's, within the 0.5 that a shirt
    // reaches. Only the drawing order decides which colour shows.
    defender.SetPosition(User().GetPosition() + Vec2(0.2f, 0));

    // Below his number, on his shirt.
    const Vec2 pixel = PixelOf(User().GetPosition() - Vec2(0, 0.45f));
    const Pixel drawn = Draw().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    EXPECT_EQ(drawn, Pixel::From(Color::Rgb(0xff0000)));
}

TEST_F(PitchTest, ANameByATouchlineStaysClearOfTheScreensEdge) {
    StartCareer();
    MomentTrial{}.Prepare();
    for (const float side : {-1.0f, 1.0f}) {
        Begin(IngameSituation::OpenPlayCenter, 1, 0);
        Node& teammate = Figure(Role::Teammate);
        teammate.Get<PitchFigure>()->SetName("Panagiotou");
        // Low on the wing, where no chalk lies by the name.
        teammate.SetPosition({side * 8.5f, -4});
        // With time at a standstill the step lets the label follow the moved figure while play
        // does not carry him off. The scale is put back at once, since it is shared by the whole
        // game.
        Time::SetScale(0);
        game->Step();
        Time::SetScale(1);

        const Bitmap& frame = Draw();
        const Vec2 name = PixelOf(teammate.GetPosition() + Vec2(0, -1.4f));
        constexpr int kClearPixels = 4;
        // Counted because the edge checks run only for columns with white in them: a name that was
        // not drawn at all would pass them both.
        int nameColumns = 0;
        for (int x = 0; x < frame.size.width; ++x) {
            bool white = false;
            // A band of 17 rows about the middle of the name, searched over the full width of the
            // frame, so letters pushed to either edge are found as well.
            for (int y = static_cast<int>(name.y) - 8; y <= static_cast<int>(name.y) + 8; ++y) {
                const Pixel& pixel = frame.At(x, y);
                // The smallest channel has to be above 200, which leaves out grass and coloured
                // shirts however bright one of their channels is.
                white = white || std::min({pixel.r, pixel.g, pixel.b}) > 200;
            }
            if (!white) continue;
            ++nameColumns;
            EXPECT_GE(x, kClearPixels) << side;
            EXPECT_LT(x, frame.size.width - kClearPixels) << side;
        }
        EXPECT_GT(nameColumns, 40) << "the whole name shows";
    }
}

TEST_F(PitchTest, WhereFiguresBunchUpNoNameIsDrawnOverAnothersShirt) {
    StartCareer();
    MomentTrial{}.Prepare();
    Begin(IngameSituation::OpenPlayCenter, 1, 2);
    Ball::Instance->PlaceAt({5, 3});
    // Each stands on the name of the one above him, their shirts clear of each other.
    Node& teammate = Figure(Role::Teammate);
    const std::vector<Node*> defenders = PitchFigure::FindActive(Role::Opponent);
    // None of these colours is near white, as each has a channel of 0x20 or less, so a shirt
    // cannot be taken for part of a name.
    const std::pair<Node*, Color> bunch[] = {{&teammate, Color::Rgb(0x2040ff)},
                                             {defenders.at(0), Color::Rgb(0xff00ff)},
                                             {defenders.at(1), Color::Rgb(0x00ffff)}};
    for (int i = 0; i < 3; ++i) {
        const auto [node, shirt] = bunch[i];
        node->Get<PitchFigure>()->SetName("Wawrzyniak");
        node->Get<PitchFigure>()->SetShirtColor(shirt);
        // Places them at (0, 0), (0.9, -0.95) and (1.8, -1.9). Neighbours are about 1.31 apart,
        // more than two shirt radii of 0.5. A name is centred 1.4 below its figure, so the first
        // one runs at y -1.4, across the second shirt, which reaches from -0.45 to -1.45.
        node->SetPosition(Vec2(0.9f, -0.95f) * static_cast<float>(i));
    }
    Time::SetScale(0);
    game->Step();
    Time::SetScale(1);

    const Bitmap& frame = Draw();
    const auto pixelAt = [&](Vec2 world) {
        const Vec2 pixel = PixelOf(world);
        return frame.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    // The name above runs across the lower half of his shirt, below his number.
    for (int i = 1; i < 3; ++i) {
        // Starts from the second figure, since nobody stands above the first.
        const auto [node, shirt] = bunch[i];
        int covered = 0;
        for (float dy = -0.3f; dy >= -0.48f; dy -= 0.02f) {
            for (float dx = -0.3f; dx <= 0.3f; dx += 0.02f) {
                // The length test cuts the corners off the sampled rectangle: (0.3, -0.3) is 0.42
                // from the middle and counts, (0.3, -0.46) is 0.55 away and lies on the grass.
                if (Length(Vec2(dx, dy)) < 0.5f && pixelAt(node->GetPosition() + Vec2(dx, dy)) != Pixel::From(shirt))
                    ++covered;
            }
        }
        EXPECT_EQ(covered, 0) << "shirt " << i;
    }
    // Where nobody stands, the lowest name shows.
    int white = 0;
    // Guards against passing by hiding every name: about a hundred points are sampled along the
    // line of the lowest one, and more than ten must be white.
    for (float dx = -1; dx <= 1; dx += 0.02f) {
        const Pixel pixel = pixelAt(bunch[2].first->GetPosition() + Vec2(dx, -1.4f));
        if (std::min({pixel.r, pixel.g, pixel.b}) > 200) ++white;
    }
    EXPECT_GT(white, 10);
}

TEST_F(PitchTest, OnceAChanceIsLostNothingOfTheBallShowsOverTheControlsOrTheBars) {
    StartCareer();
    MomentTrial{}.Prepare();
    const float scale = static_cast<float>(windowSize.x) / Canvas::kWidth;
    std::map<std::string, Rect> controls;
    for (const SeenWidget& widget : game->See()) {
        if (widget.name == "stick" || widget.name == "pass" || widget.name == "shoot" ||
            widget.name == "dribbling_mode")
            controls.emplace(widget.name, widget.rect);
    }
    // Has to stop the test here, because looking up a missing name in the map below would add an
    // empty rectangle, over which nothing could ever be found.
    ASSERT_EQ(controls.size(), 4);
    const CameraView& view = *Scene::Find<CameraView>();
    const Vec2 middle = view.ToCanvas({0, 0});
    // Undoes ToCanvas, so that starting points can be given relative to the controls. Canvas y
    // grows downwards and world y upwards, hence the flip: a point kPixelsPerUnit below the middle
    // becomes (0, -1).
    const auto worldOf = [&](Vec2 canvas) { return (canvas - middle) * Vec2(1, -1) / kPixelsPerUnit; };
    const float controlsTop = std::ranges::min(controls | std::views::values, {}, &Rect::y).y;
    // From the top of the window down to the foot of the boards: the score bar, the stand and the boards.
    const Rect bars{0, 0, Canvas::kWidth, view.ToCanvas({0, kBoardsY}).y + kBoardHeight / 2};

    Node& ball = Ball::Instance->GetNode();
    Node& shadow = Scene::Find<BallShadowMovement>()->GetNode();
    // Draws one moment with or without the ball and its shadow. As no step runs between two calls,
    // whatever differs between their frames was drawn by those two. Both sprites are switched on
    // again before play continues.
    const auto drawWithBall = [&](bool shown) {
        ball.Get<Sprite>()->SetEnabled(shown);
        shadow.Get<Sprite>()->SetEnabled(shown);
        // Copied, because the frame is compared with a later one and Draw returns only a
        // reference.
        Bitmap frame = Draw();
        ball.Get<Sprite>()->SetEnabled(true);
        shadow.Get<Sprite>()->SetEnabled(true);
        return frame;
    };

    bool lost = false;
    // Kept in a variable for the whole test, as the listening is tied to the life of the
    // subscription.
    const Subscription listening = IngameEvents::OnPossessionLost.Subscribe([&](HighlightOutcome) { lost = true; });
    const struct {
        const char* name;
        Vec2 from;
        Vec2 velocity;
    } cases[] = {
        {"rolled down over Pass", {worldOf(controls["pass"].Center()).x, worldOf({0, controlsTop}).y + 1}, {0, -9}},
        {"rolled down over the stick's rim",
         {worldOf(controls["stick"].Center()).x, worldOf({0, controlsTop}).y + 1},
         {0.5f, -9}},
        {"shot wide past the post", {6, 8}, {2, 25}}};
    for (const auto& [name, from, velocity] : cases) {
        SCOPED_TRACE(name);
        Begin(IngameSituation::OpenPlayCenter, 0, 0);
        game->Step();
        // Cleared after the set-up and its first step, so that only a loss of the ball placed
        // below ends the wait.
        lost = false;
        Ball::Instance->PlaceAt(from);
        Ball::Instance->SetVelocity(velocity);
        ASSERT_TRUE(game->WaitUntil([&] { return lost; }, 3));

        int framesWithTheBallInSight = 0;
        int pixelsOver = 0;
        // Follows the ball for 30 looks 0.05 seconds apart, a second and a half after the chance
        // is lost.
        for (int frame = 0; frame < 30; ++frame) {
            game->Wait(0.05);
            const Bitmap with = drawWithBall(true);
            const Bitmap without = drawWithBall(false);
            // Adds one for a frame in which the ball or its shadow changed any pixel at all.
            framesWithTheBallInSight += with.pixels != without.pixels;
            for (const Rect& covering :
                 {controls["stick"], controls["pass"], controls["shoot"], controls["dribbling_mode"], bars}) {
                // The rectangles are in canvas units and are scaled to the pixels of the window
                // here.
                for (int y = static_cast<int>(covering.y * scale); y < static_cast<int>(covering.Max().y * scale);
                     ++y) {
                    for (int x = static_cast<int>(covering.x * scale); x < static_cast<int>(covering.Max().x * scale);
                         ++x) {
                        pixelsOver += Differ(with.At(x, y), without.At(x, y));
                    }
                }
            }
        }
        // The two checks need each other: hiding the ball would satisfy the first, and letting it
        // roll on over the controls would satisfy the second.
        EXPECT_EQ(pixelsOver, 0);
        EXPECT_EQ(framesWithTheBallInSight, 30) << "held where the pitch shows";
    }
}

TEST_F(PitchTest, OnceAChanceIsLostNobodyIsDrawnOverTheBoardsOrUnderTheControls) {
    StartCareer();
    MomentTrial{}.Prepare();
    std::vector<Rect> controls;
    for (const SeenWidget& widget : game->See()) {
        if (widget.name == "stick" || widget.name == "pass" || widget.name == "shoot") controls.push_back(widget.rect);
    }
    ASSERT_EQ(controls.size(), 3);
    // Canvas y grows downwards, so the smallest y is the edge that a figure coming down the pitch
    // meets first.
    const float controlsTop = std::ranges::min(controls, {}, &Rect::y).y;
    const CameraView& view = *Scene::Find<CameraView>();
    const float boardsBottom = view.ToCanvas({0, kBoardsY}).y + kBoardHeight / 2;
    // As a figure is drawn, in canvas units about his middle.
    constexpr float kShirt = 40;
    constexpr Color kTeamShirt = Color::Rgb(0xff00ff);

    bool lost = false;
    const Subscription listening = IngameEvents::OnPossessionLost.Subscribe([&](HighlightOutcome) { lost = true; });
    // Standing still, he loses it by the controls, and the team-mates run on down after it. A ball put over the goal
    // line beside the goal draws the defenders up into the stand.
    for (const bool overTheLine : {false, true}) {
        SCOPED_TRACE(overTheLine);
        Begin(IngameSituation::OpenPlayCenter, 2, 3);
        for (Node* teammate : PitchFigure::FindActive(Role::Teammate))
            teammate->Get<PitchFigure>()->SetShirtColor(kTeamShirt);
        game->Step();
        lost = false;
        if (overTheLine) {
            // Put close to where the ball crosses the line, so that chasing it would lead them up
            // past the boards.
            for (Node* defender : PitchFigure::FindActive(Role::Opponent)) defender->SetPosition({6.5f, 6.5f});
            Ball::Instance->PlaceAt({6, 8});
            Ball::Instance->SetVelocity({2, 25});
        }
        ASSERT_TRUE(game->WaitUntil([&] { return lost; }, 10));

        // Both start at the opposite end of the canvas, so the first figure measured replaces
        // them. The greatest y is the lowest point on the screen.
        float lowest = 0;
        float highest = Canvas::Instance->GetCanvasSize().y;
        for (int frame = 0; frame < 3 * 120; ++frame) {
            game->Step();
            for (const PitchFigure* figure : Scene::FindAll<PitchFigure>()) {
                // The drawn position is measured, not the node's, because the two may part once
                // the chance is lost.
                const Vec2 middle = view.ToCanvas(figure->GetDrawnPosition());
                lowest = std::fmax(lowest, middle.y + kShirt);
                highest = std::fmin(highest, middle.y - kShirt);
            }
        }
        EXPECT_LT(lowest, controlsTop);
        EXPECT_GT(highest, boardsBottom);

        // Drawn where he is held, though play goes on beyond where anybody sees it.
        for (Node* teammate : PitchFigure::FindActive(Role::Teammate)) {
            const PitchFigure& figure = *teammate->Get<PitchFigure>();
            // The same spot under the number as in the tackle test, but taken from the drawn
            // position. Finding the shirt colour there shows that the position reported is the one
            // really used for drawing.
            const Vec2 shirt = PixelOf(figure.GetDrawnPosition() - Vec2(0, 0.45f));
            const Pixel drawn = Draw().At(static_cast<int>(shirt.x), static_cast<int>(shirt.y));
            EXPECT_EQ(drawn, Pixel::From(kTeamShirt));
        }
    }
}

}  // namespace
}  // namespace pitchmoor
