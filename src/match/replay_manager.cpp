/*
 * Appends one frame of positions per update and, on request, walks the same nodes back through
 * them in a routine that runs on real time.
 */
#include "match/replay_manager.h"

#include "engine/canvas/keyboard.h"

namespace pitchmoor {
namespace {

constexpr float kSecondsPerReplayFrame = 0.02f;

}  // namespace

void ReplayManager::OnEnable() {
    _replay.clear();
    _replaying = false;
}

void ReplayManager::Update() {
    if (Keyboard::WasPressed("R")) WatchReplay();
    // Playback moves the recorded nodes, so recording on would lengthen the very list being
    // played.
    if (_replaying) return;
    _replay.push_back(
        {_player.GetPosition(), _ball.GetPosition(), _goalkeeper.GetPosition(), static_cast<float>(Time::Now())});
}

void ReplayManager::WatchReplay() {
    // Stopped first, since a replay of no frames is over at once.
    Time::SetScale(0);
    StartRoutine(PlayReplay());
}

Routine ReplayManager::PlayReplay() {
    _replaying = true;
    for (std::size_t i = 0; i < _replay.size(); ++i) {
        _player.SetPosition(_replay[i].PlayerPosition);
        _ball.SetPosition(_replay[i].BallPosition);
        _goalkeeper.SetPosition(_replay[i].GoalkeeperPosition);
        // Counted in real time, because the time scale is 0 during playback.
        co_await RealSeconds(kSecondsPerReplayFrame);
    }
    Time::SetScale(1);
    _replaying = false;
}

}  // namespace pitchmoor
