/*
 * Shows one attribute as a rating with a bar, and plays an animation when it is trained.
 * SetDetails fills the row and links it both ways: its button raises OnUpgradeButtonClicked, and
 * ButtonSelect's OnStatUpgraded starts the animation. The stored attribute and value are what the
 * click sends and what the animation counts from.
 */
#include "progression/training/stat_ui.h"

#include <fmt/core.h>

#include "career/misc_settings.h"
#include "engine/core/tween.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "progression/training/button_select.h"
#include "shell/colors.h"
#include "shell/kit.h"
#include "world/extensions.h"
#include "world/people/player_stats.h"

namespace pitchmoor {
using namespace Theme;
namespace {

/// Room for a description of two lines.
constexpr float kRowHeight = 196;
constexpr float kAnimationSeconds = 0.5f;
constexpr float kAnimationRise = 25;

// The cast avoids an integer division, which would give 0 for every value below the maximum. The
// result is not limited, so a value with a bonus can come out above 1.
float ShareOfMax(int value) {
    return static_cast<float>(value) / PlayerStats::kMaxValue;
}

}  // namespace

StatUI::StatUI(Node& node) : Component(node) {
    // The attribute's own bar lies within the item bar, so the bonus shows as the stretch beyond
    // it.
    Element bar = Bar(_itemBarFill, kGem).Holding(Picture({}).Radius(kRound).Ref(_statBarFill));
    Mount(node, Card(Row(Badge(_statValue),
                         Lines(Line(Label(_statTitle, kStrong.OneLine()).Grow(),
                                    Label(_upgradedRatingText, kSmall.In(kGem).OneLine())),
                               std::move(bar), Label(_statDescription, kSmall.Sized(kLabel.format.size).Lines(2)))
                             .Grow(),
                         IconButton({}, "add").Ref(_upgradeButton))
                         .Gap(kGap)
                         .Grow())
                    .MinHeight(kRowHeight)
                    .Padding({kGap, kSmallGap}));
}

std::string StatUI::ButtonName(PlayerStatType stat) {
    return "train_" + ToLower(NameOf(stat));
}

// Can be called again for the same row, with another attribute or value.
void StatUI::SetDetails(const std::string& title, std::pair<int, int> valueAndBonus, PlayerStatType stat) {
    const auto [value, bonus] = valueAndBonus;
    _statType = stat;
    _statValueInt = value;

    _statTitle->SetPlainText(title);
    _statDescription->SetPlainText(Extensions::ToDescription(stat));
    _statValue->SetRating(value);
    _statBarFill->fillAmount = ShareOfMax(value);
    _statBarFill->tint = Colors::GetBadgeColor(value);

    _itemBarFill->SetShown(bonus > 0);
    _itemBarFill->fillAmount = ShareOfMax(value + bonus);
    _upgradedRatingText->SetShown(bonus > 0);
    // The number stops at the maximum: 2 points below it, a bonus of 5 shows the maximum and not 3
    // more.
    _upgradedRatingText->SetText(fmt::format("{} <b>{}</b>", Localization::Translate("boostedRatingText"),
                                             FormatCount(Clamp(value + bonus, 0, PlayerStats::kMaxValue))));

    _upgradeButton->GetNode().SetName(ButtonName(stat));
    // The click reads the members when it happens, so it sends what the row shows at that moment.
    _upgradeButton->SetListener([this] { OnUpgradeButtonClicked.Raise(_statType, _statValueInt); });
    _statUpgraded = ButtonSelect::OnStatUpgraded.Subscribe(this, &StatUI::PlayUpgradedAnimation);
}

void StatUI::PlayUpgradedAnimation(PlayerStatType stat, int amount) {
    if (stat != _statType) return;
    Node& value = _statValue->GetNode();
    // All three tweens below hang on this node, so this one call ends an earlier animation before
    // a new one starts.
    Tween::CancelAll(value);

    // The bar refills from empty up to the stored value plus the amount: with 60 stored and an
    // amount of 5 it runs to the share of 65.
    Tween::Value(value, 0, ShareOfMax(amount + _statValueInt), kAnimationSeconds,
                 [this](float share) { _statBarFill->fillAmount = share; });
    Tween::Value(value, 0, 1, kAnimationSeconds,
                 [this](float t) { _statBarFill->tint = Lerp(Color::White(), Colors::PositiveEffectColor, t); });
    Tween::MoveY(value, kAnimationRise, kAnimationSeconds)
        .SetEase(MiscSettings::Instance->_statUpgradeAnimationCurve)
        .OnComplete([this] {
            // The value rests at the origin of its parent, and the bar takes its length from the
            // value stored by then, which SetDetails may have changed during the animation.
            _statValue->GetNode().localPosition = {0, 0};
            _statBarFill->fillAmount = ShareOfMax(_statValueInt);
        });
}

}  // namespace pitchmoor
