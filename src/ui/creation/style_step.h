#pragma once

#include "shell/kit/gauges.h"
#include "ui/creation/create_player_flow.h"

namespace pitchmoor {

class CreatePlayerGemPurchase;
class PlayerStyleChoiceView;

/// The last step: a playing style, and a starting rating that costs gems above the free one.
class CreatePlayerStyleStep : public CreatePlayerFlowStep {
public:
    CreatePlayerStyleStep(Node& node, CreatePlayerFlow& flow);

    void Initialize() override;
    void EnterStep() override;
    bool IsComplete() const override { return _selectedChoice != nullptr; }
    /// Takes what is still owed for the rating.
    bool TryContinue() override;
    /// Gives back what was paid, when no career came of it.
    void Refund();

    void IncreaseRating() { SetRating(Flow.StartingRating + 1); }
    void DecreaseRating() { SetRating(Flow.StartingRating - 1); }
    void ResetRating() { SetRating(CreatePlayerFlow::DefaultStartingRating); }
    void SetRating(int rating);
    int GetGemCost() const;
    static int GetGemCostPerRating();

private:
    Element BuildChoices();
    Element BuildRatingCard();
    void Select(const PlayerStyleChoiceView* choice);
    void RefreshRating();

    std::vector<PlayerStyleChoiceView*> _choices;
    const PlayerStyleChoiceView* _selectedChoice = nullptr;
    Button* _ratingDownButton = nullptr;
    Button* _ratingUpButton = nullptr;
    Button* _resetButton = nullptr;
    BadgeView* _currentRating = nullptr;
    Text* _gemCostText = nullptr;
    Text* _projectedRoleAtClubText = nullptr;
    CreatePlayerGemPurchase* _notEnoughGemsPrompt = nullptr;
    int _gemsPaid = 0;
};

}  // namespace pitchmoor
