#pragma once

#include <chrono>

#include "economy/views/store_challenges.h"
#include "engine/canvas/row_list.h"
#include "progression/objectives/objective_rows.h"

namespace pitchmoor {

/// The day's challenges and the time until the next, as the store shows them.
class LiveChallengeView : public Component, public IStoreChallengeList {
public:
    explicit LiveChallengeView(Node& node);

    void Refresh() override;
    static std::chrono::seconds GetRemainingTime();

private:
    void OnEnable() override;
    void Update() override { UpdateTimer(); }
    void UpdateTimer();

    Text* _timerText = nullptr;
    RowList<ObjectiveObject> _rows;
    Node* _noCareer = nullptr;
};

}  // namespace pitchmoor
