#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/graphics/painter.h"
#include "match/pitch/pitch_plan.h"

/// How the pitch and what lies on it are drawn, in canvas units.
namespace pitchmoor {

constexpr Color kShadowColor = Color::Black().WithAlpha(0.2f);
constexpr Color kSkinColor = Color::Rgb(0xe9b285);
constexpr float kHandRadius = 12;
/// The advertising boards along the top of the pitch: their middle in world units, their height in canvas units.
constexpr float kBoardsY = 13.1f;
constexpr float kBoardHeight = 64;

/// The ball's radius as drawn, and its shadow's, in canvas units.
constexpr float kDrawnBallRadius = 19;

void DrawDisc(Painter& painter, Vec2 center, float radius, Color color);
void DrawCentered(Painter& painter, const TextLayout& text, Vec2 center, Color color);
void DrawBall(Painter& painter);

/// Grass, lines, the stand and its advertising boards.
void AddGround(Node& world);
/// Draws on a node that stands in the middle of the goal line. The bulge is in world units.
void DrawGoal(Painter& painter, float bulgeAtX, float bulge);

/// The stripes that the groundsman has mown.
class RandomizePitchPattern : public Component {
public:
    using Component::Component;

    void ChangePitchPattern();

private:
    std::vector<float> _scalePossibilities{0.75f, 1, 1.3f};
    std::vector<float> _rotationPossibilities{0, 90, 90, 45};
};

/// Slides an advertising board to and fro.
class AdBoardMovement : public Component {
public:
    explicit AdBoardMovement(Node& node, float speed = 10, float leftX = -33, float rightX = 40)
        : Component(node), _speed(speed), _leftX(leftX), _rightX(rightX) {}

private:
    void OnStart() override { GetNode().localPosition.x = _rightX; }
    void Update() override;

    float _speed;
    float _leftX;
    float _rightX;
    bool _movingLeft = true;
};

}  // namespace pitchmoor
