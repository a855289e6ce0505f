#pragma once

#include "engine/core/component.h"

namespace pitchmoor {

class Image;
class Text;

/// The card that shows how much energy there is and when the next point comes.
class EnergyCounter : public Component {
public:
    explicit EnergyCounter(Node& node);

private:
    void LateUpdate() override;

    Text* _currentEnergyText = nullptr;
    Text* _timerText = nullptr;
    Image* _fillBarAmount = nullptr;
    Node* _getMoreEnergyButton = nullptr;
    Node* _unlimitedNote = nullptr;
};

}  // namespace pitchmoor
