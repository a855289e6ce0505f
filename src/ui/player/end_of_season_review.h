#pragma once

#include "shell/kit/gauges.h"
#include "shell/kit/kit_view.h"
#include "shell/settable.h"

namespace pitchmoor {

/// What the user did for his clubs in the season that has just ended.
class EndOfSeasonReview : public Component, public ISettable {
public:
    explicit EndOfSeasonReview(Node& root);

    void SetData(const ScreenData& data) override;

private:
    void OnDisable() override;

    Text* _seasonText = nullptr;
    KitView* _shirt = nullptr;
    Text* _clubText = nullptr;
    Text* _gamesText = nullptr;
    Text* _goalsText = nullptr;
    Text* _assistsText = nullptr;
    Text* _ratingText = nullptr;
};

}  // namespace pitchmoor
