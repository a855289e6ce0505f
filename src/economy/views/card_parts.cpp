/*
 * Builds the shared pieces of the store cards and fills them with values, hiding whatever has
 * none. The builders bind pointers by reference, and the setters later write through those
 * pointers. A missing price blanks the countdown, the strike and the saving alike, so views that
 * use these helpers agree. Reward rows are built once and refilled for each item.
 */
#include "economy/views/card_parts.h"

#include <algorithm>

#include "economy/store/store_texts.h"
#include "engine/text/strings.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr int kRewardRows = 4;
constexpr float kPriceButtonWidth = 230;

}  // namespace

// The frame is handled before the null check, so it follows the value even when there is no text
// to fill.
void SetText(Text* text, const std::string& value, Node* frame) {
    if (frame) frame->SetActive(!IsBlank(value));
    if (!text) return;
    text->SetText(value);
    text->SetShown(!IsBlank(value));
}

// Unlike SetText, this needs an image that exists.
void SetImage(Image* image, const std::string& picture) {
    image->picture = picture;
    image->SetShown(!picture.empty());
}

bool HasPrice(const StoreItemView& item) {
    return !IsBlank(item.Price);
}

std::string CountdownOf(const StoreItemView& item) {
    if (!item.RemainingTime || !HasPrice(item)) return {};
    return StoreCountdownText::Format(*item.RemainingTime, item.TimerPrefix);
}

std::string StrikeOf(const StoreItemView& item) {
    return HasPrice(item) ? item.Strike : "";
}

std::string SavingOf(const StoreItemView& item) {
    return HasPrice(item) ? item.Savings : "";
}

Element CardPicture(Image*& image, float size) {
    return Picture({}).Size(size).SelfX(Align::Center).Ref(image);
}

Element WideCard(Paint ground) {
    return Row().Gap(kGap).Padding(kGap).Fill(ground).Radius(kCorner);
}

Element NarrowCard() {
    return Card().Padding(kGap).Gap(kTinyGap);
}

Element PriceColumn(std::string name, CaptionButton*& button, Text*& strike) {
    return Lines(Label(strike, kSmall.In(kText).Centered().Lines(2)),
                 SmallButton(std::move(name), {}, ButtonLook::Primary).Padding({kSmallGap, 0}).Ref(button))
        .Width(kPriceButtonWidth);
}

OfferItemReward::OfferItemReward(Node& node) : Component(node) {
    Mount(node,
          Line(CardPicture(_rewardImage, kSmallIcon), Label(_rewardText, kSmall.In(kText).Bold().OneLine()).Grow()));
}

// Switches the row back on first, since Clear may have hidden it for an earlier item.
void OfferItemReward::Populate(const StoreReward& reward) {
    GetNode().SetActive(true);
    SetImage(_rewardImage, reward.Sprite);
    SetText(_rewardText, StoreLocalization::ResolveSummary(reward));
}

Element OfferRewardRows::Build() {
    Element list = Lines();
    // Sized before references to the elements are handed to Ref, as a later resize could move them
    // and leave those references dangling.
    _rows.resize(kRewardRows);
    for (OfferItemReward*& row : _rows) list.Append(Embed<OfferItemReward>().Ref(row));
    return list;
}

void OfferRewardRows::Populate(const StoreItemDefinition& item) const {
    std::vector<const StoreReward*> rewards = item.GetRewards();
    // Stable, so rewards of equal DisplayOrder keep the item's own order: orders 2, 1, 1 come out
    // as second, third, first. Of six rewards the first four after sorting are shown; with one,
    // the other three rows are cleared.
    std::ranges::stable_sort(rewards, {}, &StoreReward::DisplayOrder);
    for (std::size_t i = 0; i < _rows.size(); ++i)
        i < rewards.size() ? _rows[i]->Populate(*rewards[i]) : _rows[i]->Clear();
}

}  // namespace pitchmoor
