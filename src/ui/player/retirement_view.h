#pragma once

#include "shell/kit/kit_view.h"
#include "shell/settable.h"

namespace pitchmoor {

struct CareerRecord;

/// The gems that a finished career is worth.
int GetRetirementReward(const CareerRecord& record);

/// The career's totals and its reward, and the button that ends it.
class RetirementView : public Component, public ISettable {
public:
    explicit RetirementView(Node& root);

    void SetData(const ScreenData& data) override;
    /// Pays the reward that was last shown, wipes the career and starts the game up again.
    void RetireButtonAction() const;

private:
    KitView* _shirt = nullptr;
    Text* _matchesText = nullptr;
    Text* _goalsText = nullptr;
    Text* _assistsText = nullptr;
    Text* _averageRatingText = nullptr;
    Text* _titlesText = nullptr;
    Text* _cupsText = nullptr;
    Text* _internationalTrophiesText = nullptr;
    Text* _personalPrizesText = nullptr;
    Text* _gemsEarnedText = nullptr;
    int _gemsEarned = 0;
};

}  // namespace pitchmoor
