/*
 * Animates single nodes, in two ways. The transition and the swirl start tweens at each activation
 * and first cancel what an earlier one left running; the others change a little in each `Update`.
 */
#include "shell/effects.h"

#include "engine/core/random.h"

namespace pitchmoor {

void OnEnableTransition::OnEnable() {
    constexpr float kDistance = 60;
    using enum AnimationDirection;
    // The direction is that of the movement: Up and Right start at -60 and rise to the end
    // position, Down and Left start at 60.
    const bool vertical = _direction == Up || _direction == Down;
    Node& node = GetNode();
    (vertical ? node.localPosition.y : node.localPosition.x) =
        _direction == Up || _direction == Right ? -kDistance : kDistance;

    // On real time, so that what appears while the game is paused still comes to rest.
    _slide.Cancel();
    _slide =
        (vertical ? Tween::MoveY : Tween::MoveX)(node, _endPosition, _duration).SetEase(Ease::OutQuad).UseRealTime();
}

void OnEnableSwirl::OnEnable() {
    constexpr float kFullTurn = 360;
    constexpr float kRestSeconds = 2;
    // A swirl cut short by deactivation may have left tweens and a half-turned node, so each
    // activation starts from the same pose.
    Tween::CancelAll(GetNode());
    GetNode().localRotation = 0;
    GetNode().localPosition = _startPosition;
    // From a start at x = -1500 the node moves to 0, rests, and goes on to 1500. The opposite
    // turns cancel out.
    Swirl(0, -kFullTurn, 0).OnComplete([this] { Swirl(-_startPosition.x, kFullTurn, kRestSeconds); });
}

Tween OnEnableSwirl::Swirl(float toX, float degrees, float delay) {
    constexpr float kMoveSeconds = 1.25f;
    constexpr float kTurnSeconds = 1.5f;
    Tween::MoveX(GetNode(), toX, kMoveSeconds).SetEase(_moveCurve).SetDelay(delay);
    // The turn is returned because it outlasts the move, 1.5 seconds against 1.25, so its
    // completion means that both are done.
    return Tween::RotateBy(GetNode(), degrees, kTurnSeconds).SetEase(_rotationCurve).SetDelay(delay);
}

void FlowingEffect::OnStart() {
    constexpr float kSlowest = 0.005f;
    constexpr float kFastest = 0.01f;
    _randomSpeed = Random::Range(kSlowest, kFastest);
    _image = GetNode().Get<Image>();
}

void FlowingEffect::Update() {
    _startingX -= _randomSpeed;
    _image->textureOffset = _startingX;
}

void TurningAnimation::Update() {
    // The remainder keeps the angle within one turn, where a float stays precise; a negative speed
    // keeps it negative.
    GetNode().localRotation = std::fmod(GetNode().localRotation + _turningSpeed * Time::DeltaTime(), 360.0f);
}

void WiggleEffect::Update() {
    constexpr float kDegrees = 6;
    constexpr float kSeconds = 0.2f;
    // No shake starts while time stands still, or on top of a running one, which would add its
    // turn to a tilted node.
    if (Time::DeltaTime() <= 0 || Random::Value() >= _wiggleChancePerFrame || _wiggle.IsRunning()) return;
    _wiggle = Tween::RotateBy(GetNode(), kDegrees, kSeconds).SetEase(Ease::Shake).SetLoops(2).OnComplete([this] {
        GetNode().localRotation = 0;
    });
}

void FlickerEffect::Update() {
    if (_timer > 0) {
        _timer -= Time::DeltaTime();
        return;
    }
    // The index advances before it is used, so the first update shows the second colour: three
    // colours run 1, 2, 0.
    _currentColorIndex = (_currentColorIndex + 1) % _colors.size();
    _image.tint = _colors[_currentColorIndex];
    _timer = _flickerIntervalTime;
}

}  // namespace pitchmoor
