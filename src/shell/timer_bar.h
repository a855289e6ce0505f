#pragma once

#include "engine/canvas/image.h"

namespace pitchmoor {

/// Fills the image on its node as time runs out.
class TimerBar : public Component {
public:
    explicit TimerBar(Node& node) : Component(node), _barImage(*node.GetInChildren<Image>()) {}

    void StartTimer(float time);

protected:
    void Update() override;

private:
    Image& _barImage;
    bool _timerStarted = false;
    float _initialTime = 0;
    float _timer = 0;
};

}  // namespace pitchmoor
