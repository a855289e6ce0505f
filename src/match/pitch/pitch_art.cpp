/*
 * Paints the grass, chalk lines, stand, advertising boards, ball and goal from plain rectangles,
 * paths and discs. AddGround hangs sprites with these draw functions on child nodes of the world,
 * while the ball, the goal and the disc and text helpers are left for other code to call with its
 * own painter. Places in world units pass through At, which scales them and turns y downwards for
 * the canvas. Two components change the nodes afterwards: one picks new stripes when it is called,
 * the other slides the boards at each update.
 */
#include "match/pitch/pitch_art.h"

#include "engine/core/random.h"
#include "engine/stage/sprite.h"
#include "shell/theme.h"

namespace pitchmoor {

using namespace Pitch;

namespace {

constexpr Color kLightGrass = Color::Rgb(0x2f9e4b);
constexpr Color kDarkGrass = Color::Rgb(0x2a9044);
constexpr Color kChalk = Color::Rgb(0xd9efdd);
constexpr float kChalkWidth = 8;

/// Reaches beyond the tallest canvas, however it is turned.
constexpr float kGroundReach = 2000;
constexpr float kStripeWidth = 170;

constexpr float kBoardSpacing = 360;

/// From world units with y up.
Vec2 At(float x, float y) {
    // The goal line at y = 10 comes out at -600, since canvas y grows downwards.
    return Vec2(x, -y) * kPixelsPerUnit;
}

void DrawStripes(Painter& painter) {
    // Only the dark bands are painted, 170 wide with gaps of 170 between them, and the light grass
    // shows through the gaps.
    for (float x = -kGroundReach; x < kGroundReach; x += 2 * kStripeWidth) {
        painter.FillRect({x, -kGroundReach, kStripeWidth, 2 * kGroundReach}, kDarkGrass);
    }
}

void DrawBox(Painter& painter, float halfWidth, float depth) {
    // Three sides are enough, because the goal line closes the box at the top.
    const Vec2 corners[] = {At(-halfWidth, kGoalLine), At(-halfWidth, kGoalLine - depth),
                            At(halfWidth, kGoalLine - depth), At(halfWidth, kGoalLine)};
    painter.StrokePath(corners, kChalk, kChalkWidth);
}

void DrawMarkings(Painter& painter) {
    constexpr float kAreaDepth = 11;
    constexpr float kArcRadius = 4.6f;
    constexpr int kArcSegments = 24;

    const Vec2 goalLine[] = {At(-kViewSize.x, kGoalLine), At(kViewSize.x, kGoalLine)};
    painter.StrokePath(goalLine, kChalk, kChalkWidth);
    DrawBox(painter, 5.6f, 3.6f);
    DrawBox(painter, 8.3f, kAreaDepth);
    DrawDisc(painter, At(kPenaltySpot.x, kPenaltySpot.y), 11, kChalk);

    // The arc is the part of a circle about the penalty spot that lies outside the deeper box.
    // That box ends at y = -1, 3 below the spot, so acos(3 / 4.6) gives about 49 degrees to either
    // side of straight down, and the arc meets the box's edge about 3.5 units either side of the
    // middle.
    const float halfAngle = std::acos((kPenaltySpot.y - (kGoalLine - kAreaDepth)) / kArcRadius);
    std::vector<Vec2> arc;
    for (int i = 0; i <= kArcSegments; ++i) {
        const float angle = Lerp(-halfAngle, halfAngle, static_cast<float>(i) / kArcSegments);
        arc.push_back(At(kArcRadius * std::sin(angle), kPenaltySpot.y - kArcRadius * std::cos(angle)));
    }
    painter.StrokePath(arc, kChalk, kChalkWidth);
}

void DrawStand(Painter& painter) {
    // The boards' top edge is at -786 - 32 = -818, and the stand fills everything above it.
    const float top = At(0, kBoardsY).y - kBoardHeight / 2;
    painter.FillRect({-kGroundReach, -kGroundReach, 2 * kGroundReach, kGroundReach + top}, Theme::kBar);
    painter.FillRect({-kGroundReach, top, 2 * kGroundReach, kBoardHeight}, Theme::kRaised);
}

}  // namespace

void DrawDisc(Painter& painter, Vec2 center, float radius, Color color) {
    // A corner radius of half the side rounds the square into a circle.
    painter.FillRect({center.x - radius, center.y - radius, 2 * radius, 2 * radius}, color, radius);
}

void DrawCentered(Painter& painter, const TextLayout& text, Vec2 center, Color color) {
    painter.DrawText(text, center - text.GetSize() / 2.0f, color);
}

void DrawBall(Painter& painter) {
    DrawDisc(painter, {0, 0}, kDrawnBallRadius, Color::White());
    DrawDisc(painter, {0, 0}, kDrawnBallRadius * 0.42f, Theme::kInk);
}

void AddGround(Node& world) {
    world.AddChild("Grass").Add<Sprite>(kGrass, [](Painter& painter) {
        painter.FillRect({-kGroundReach, -kGroundReach, 2 * kGroundReach, 2 * kGroundReach}, kLightGrass);
    });
    Node& stripes = world.AddChild("Stripes");
    stripes.localRotation = 90;
    stripes.Add<Sprite>(kGrass, DrawStripes);
    stripes.Add<RandomizePitchPattern>();
    world.AddChild("Markings").Add<Sprite>(kMarkings, DrawMarkings);
    world.AddChild("Stand").Add<Sprite>(kMarkings, DrawStand);

    constexpr float kTravel = 12;
    Node& boards = world.AddChild("Boards");
    boards.localPosition.y = kBoardsY;
    boards.Add<AdBoardMovement>(/*speed=*/1.2f, -kTravel, kTravel);
    boards.Add<Sprite>(kMarkings, [name = TextLayout("PITCHMOOR", {.font = Font::DisplayExtraBold, .size = 38},
                                                     kBoardSpacing)](Painter& painter) {
        // The outer names lie 1440 canvas units from the middle one and the boards slide 720
        // either way, so at the end of a slide the names still reach 720 from the middle, past the
        // view's edge at 540.
        for (int board = -4; board <= 4; ++board)
            DrawCentered(painter, name, {static_cast<float>(board) * kBoardSpacing, 0}, Theme::kAccent);
    });
}

void DrawGoal(Painter& painter, float bulgeAtX, float bulge) {
    constexpr int kColumns = 20;
    constexpr int kRows = 5;
    constexpr Color kMesh = Color::White().WithAlpha(0.42f);
    const auto knot = [=](int column, int row) {
        const float x = Lerp(-kPostX, kPostX, static_cast<float>(column) / kColumns);
        // The swell is full at bulgeAtX and falls to about 0.61 of that one world unit to either
        // side. It is shared out by row, so row 0 stays on the goal line and the back row moves
        // the most.
        const float swell = bulge * std::exp(-(x - bulgeAtX) * (x - bulgeAtX) / 2);
        return At(x, (kNetDepth + swell) * static_cast<float>(row) / kRows);
    };

    const Vec2 corner = At(-kPostX, kNetDepth);
    painter.FillRect({corner.x, corner.y, -2 * corner.x, -corner.y}, Color::Black().WithAlpha(0.14f));
    for (int column = 1; column < kColumns; ++column) {
        const Vec2 strand[] = {knot(column, 0), knot(column, kRows)};
        painter.StrokePath(strand, kMesh, 2);
    }
    std::vector<Vec2> strand;
    for (int row = 1; row <= kRows; ++row) {
        strand.clear();
        for (int column = 0; column <= kColumns; ++column) strand.push_back(knot(column, row));
        painter.StrokePath(strand, kMesh, 2);
    }

    // The strand still holds the back row from the last pass. With a knot on the goal line added
    // at each end it becomes the whole frame, and its two ends are the posts.
    strand.insert(strand.begin(), knot(0, 0));
    strand.push_back(knot(kColumns, 0));
    painter.StrokePath(strand, Color::White(), 10);
    for (const Vec2 post : {strand.front(), strand.back()})
        DrawDisc(painter, post, kPostRadius * kPixelsPerUnit + 3, Color::White());
}

void RandomizePitchPattern::ChangePitchPattern() {
    // Scaling x changes the width of the bands, from 170 to 127.5 or 221, before the turn is
    // applied.
    GetNode().localScale = {Random::Pick(_scalePossibilities), 1};
    GetNode().localRotation = Random::Pick(_rotationPossibilities);
}

void AdBoardMovement::Update() {
    float& x = GetNode().localPosition.x;
    const float target = _movingLeft ? _leftX : _rightX;
    x = MoveTowards(x, target, _speed * Time::DeltaTime());
    // MoveTowards stops on the target instead of passing it, so an exact comparison is enough to
    // turn the boards round.
    if (x == target) _movingLeft = !_movingLeft;
}

}  // namespace pitchmoor
