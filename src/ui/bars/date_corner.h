#pragma once

#include "career/time_controller.h"
#include "engine/canvas/text.h"

namespace pitchmoor {

/// The week and the season in the top bar's corner, while a career is running.
class DateCorner : public Component {
public:
    explicit DateCorner(Node& node);

private:
    void OnEnable() override;
    void LateUpdate() override;
    void Refresh();

    Node* _date = nullptr;
    Text* _week = nullptr;
    Text* _season = nullptr;
    TimeController::SeasonWeek _shown;
};

}  // namespace pitchmoor
