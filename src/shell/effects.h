#pragma once

#include <vector>

#include "engine/canvas/image.h"
#include "engine/core/tween.h"

/// Small decorations. Each works on its own node and needs no caller.
namespace pitchmoor {

enum class AnimationDirection { Up, Down, Left, Right };

/// Slides into place at each activation.
class OnEnableTransition : public Component {
public:
    OnEnableTransition(Node& node, AnimationDirection direction, float duration, float endPosition = 0)
        : Component(node), _direction(direction), _duration(duration), _endPosition(endPosition) {}

private:
    void OnEnable() override;

    AnimationDirection _direction;
    float _duration;
    float _endPosition;
    Tween _slide;
};

/// Swirls in from where it was built, rests, and swirls out to the other side.
class OnEnableSwirl : public Component {
public:
    explicit OnEnableSwirl(Node& node, Easing moveCurve = Ease::OutCubic, Easing rotationCurve = Ease::OutCubic)
        : Component(node), _moveCurve(std::move(moveCurve)), _rotationCurve(std::move(rotationCurve)) {}

private:
    void OnCreate() override { _startPosition = GetNode().localPosition; }
    void OnEnable() override;
    Tween Swirl(float toX, float degrees, float delay);

    Easing _moveCurve;
    Easing _rotationCurve;
    Vec2 _startPosition{0, 0};
};

/// Scrolls the node's repeating picture sideways.
class FlowingEffect : public Component {
public:
    explicit FlowingEffect(Node& node, float startingX = 0) : Component(node), _startingX(startingX) {}

private:
    void OnStart() override;
    void Update() override;

    float _startingX;
    float _randomSpeed = 0;
    Image* _image = nullptr;
};

class TurningAnimation : public Component {
public:
    /// In degrees a second.
    TurningAnimation(Node& node, float turningSpeed) : Component(node), _turningSpeed(turningSpeed) {}

private:
    void Update() override;

    float _turningSpeed;
};

/// Shakes now and then.
class WiggleEffect : public Component {
public:
    WiggleEffect(Node& node, float wiggleChancePerFrame)
        : Component(node), _wiggleChancePerFrame(wiggleChancePerFrame) {}

private:
    void Update() override;

    float _wiggleChancePerFrame;
    Tween _wiggle;
};

/// Falls from its start position for as long as it is active.
class FallingConfetti : public Component {
public:
    FallingConfetti(Node& node, Vec2 startPosition, Vec2 fallingVector)
        : Component(node), _startPosition(startPosition), _fallingVector(fallingVector) {}

private:
    void OnEnable() override { GetNode().localPosition = _startPosition; }
    void Update() override { GetNode().localPosition -= _fallingVector * Time::DeltaTime(); }

    Vec2 _startPosition;
    Vec2 _fallingVector;
};

/// Tints the node's image with one colour after the other. It needs at least one.
class FlickerEffect : public Component {
public:
    FlickerEffect(Node& node, std::vector<Color> colors, float flickerIntervalTime)
        : Component(node),
          _image(*node.Get<Image>()),
          _colors(std::move(colors)),
          _flickerIntervalTime(flickerIntervalTime) {}

private:
    void Update() override;

    Image& _image;
    std::vector<Color> _colors;
    std::size_t _currentColorIndex = 0;
    float _flickerIntervalTime;
    float _timer = 0;
};

}  // namespace pitchmoor
