#pragma once

#include <string>
#include <vector>

#include "economy/store/store_item_definition.h"
#include "economy/store/store_views.h"
#include "shell/kit.h"

namespace pitchmoor {

/// The ground of a special offer, and of the pop-ups that sell one.
constexpr Paint kOfferGround{Color::Rgb(0x4b2aa8), Color::Rgb(0x1c5fb8), Paint::Direction::Right};
constexpr float kCardPicture = 150;
constexpr float kPackPicture = 190;
constexpr TextStyle kCardFlag = Theme::kLabel.In(Theme::kGold).OneLine();

/// Hides the text when the value is blank, and its frame with it. Either may be null.
void SetText(Text* text, const std::string& value, Node* frame = nullptr);
/// Hides the image when there is no picture.
void SetImage(Image* image, const std::string& picture);
/// What it costs, or that it is free. Without a price, as while the store cannot be reached, nothing can be bought,
/// and an offer's countdown, its discount and the price that it undercuts are not shown either.
bool HasPrice(const StoreItemView& item);
/// Empty for an item without a countdown or without a price.
std::string CountdownOf(const StoreItemView& item);
/// The struck price, and the saving that the view's chip tells of; each empty without a price.
std::string StrikeOf(const StoreItemView& item);
std::string SavingOf(const StoreItemView& item);

Element CardPicture(Image*& image, float size);
/// A card with its parts side by side.
Element WideCard(Paint ground = Theme::kCard);
/// A card with its parts one below the other, for a grid.
Element NarrowCard();
/// The button at the end of a wide card, under the price that it undercuts.
Element PriceColumn(std::string name, CaptionButton*& button, Text*& strike);

/// One line of what an offer contains.
class OfferItemReward : public Component {
public:
    explicit OfferItemReward(Node& node);

    void Populate(const StoreReward& reward);
    void Clear() { GetNode().SetActive(false); }

private:
    Image* _rewardImage = nullptr;
    Text* _rewardText = nullptr;
};

/// A fixed number of reward rows.
class OfferRewardRows {
public:
    Element Build();
    /// In display order, as many as there are rows.
    void Populate(const StoreItemDefinition& item) const;

private:
    std::vector<OfferItemReward*> _rows;
};

}  // namespace pitchmoor
