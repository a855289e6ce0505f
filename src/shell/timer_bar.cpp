/*
 * Adds up frame time from StartTimer on and shows the elapsed share as the fill: 0.7 of 2.8
 * seconds gives 0.25.
 */
#include "shell/timer_bar.h"

namespace pitchmoor {

void TimerBar::StartTimer(float time) {
    _initialTime = time;
    _timer = 0;
    _timerStarted = true;
    _barImage.fillAmount = 1;
}

void TimerBar::Update() {
    if (!_timerStarted) return;
    _timer += Time::DeltaTime();
    _barImage.fillAmount = _timer / _initialTime;
    _timerStarted = _timer < _initialTime;
}

}  // namespace pitchmoor
