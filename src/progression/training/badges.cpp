/*
 * Draws the six skill badges and works out the number in each from the user's attributes. Badges
 * builds one SkillBadge per type, and UpdateBadges reads the user, passes each value from GetValue
 * to its badge and, when visible, starts the pop-in. The enum value ties it together: it indexes
 * kNames, which gives the picture and the term, and it selects the formula in GetValue.
 */
#include "progression/training/badges.h"

#include "career/game_manager.h"
#include "engine/core/tween.h"
#include "engine/text/formats.h"
#include "shell/colors.h"
#include "shell/kit.h"

namespace pitchmoor {
using namespace Theme;

namespace {

/// In the order of `BadgeType`.
constexpr const char* kNames[] = {"Power", "Accuracy", "Leader", "Control", "Quickness", "Curve"};

// The badges settle one after another, so six of them take 6 x 0.25 = 1.5 seconds.
constexpr float kStepSeconds = 0.25f;
constexpr float kPoppedScale = 1.1f;
constexpr float kPictureSize = 116;
/// Faint, so that the value can be read in the same colour.
constexpr float kRatingBackgroundAlpha = 0.16f;

}  // namespace

SkillBadge::SkillBadge(Node& node, BadgeType badgeType) : Component(node), _badgeType(badgeType) {
    const std::string name = kNames[static_cast<int>(badgeType)];
    Mount(node, Lines(Picture("Badges/" + name).Height(kPictureSize).Ref(_badgeImage),
                      Stack(Label(_rating, kSmall.Bold().Centered()).Named("badge_" + name))
                          .Padding({kSmallGap, 2})
                          .Radius(kRound)
                          .SelfX(Align::Center)
                          .Ref(_ratingBackground),
                      Label(Term(name), kSmall.Sized(27).Centered().OneLine())));
}

// One tier colour serves the picture, the number and, faintly, the background behind the number.
void SkillBadge::SetBadge(int value) {
    const Color tier = Colors::GetBadgeColor(value);
    _badgeImage->tint = tier;
    _ratingBackground->background = tier.WithAlpha(kRatingBackgroundAlpha);
    _rating->color = tier;
    _rating->SetText(FormatCount(value));
}

// Only the opacity changes, so a hidden picture keeps its place in the layout and the rating stays
// visible.
void SkillBadge::ToggleImage(bool on) {
    _badgeImage->opacity = on ? 1 : 0;
}

Badges::Badges(Node& node) : Component(node) {
    // The count comes from kNames, so a new badge type needs a name there, at the same position as
    // in the enum.
    constexpr int kCount = std::ssize(kNames);
    Element row = Grid(kCount).Gap(kTinyGap);
    for (int type = 0; type < kCount; ++type) {
        row.Append(Embed<SkillBadge>(static_cast<BadgeType>(type)).Ref(_badges.emplace_back()));
    }
    Mount(node, std::move(row));
}

void Badges::UpdateBadges() {
    const Player* user = GameManager::Instance->GetMyPlayer();
    // Without a player the badges keep what they last showed.
    if (!user) return;

    for (SkillBadge* badge : _badges) badge->SetBadge(GetValue(badge->GetBadgeType(), user->GetPlayerStats()));
    // A run still in progress is stopped first, or two routines would scale the same badges.
    _animation.Stop();
    if (GetNode().IsActiveInHierarchy()) _animation = StartRoutine(BadgeAnimation());
}

// Power and Accuracy average two attributes, and a half goes to the even number: 70 and 71 give
// 70.5 and so 70, while 71 and 72 give 71.5 and so 72. The other types pass one attribute through.
int Badges::GetValue(BadgeType type, const PlayerStats& stats) {
    const auto mean = [&](PlayerStatType a, PlayerStatType b) {
        return RoundHalfEven((stats.GetStatValue(a) + stats.GetStatValue(b)) * 0.5);
    };
    switch (type) {
        case BadgeType::Power: return mean(PlayerStatType::PassingPower, PlayerStatType::ShotPower);
        case BadgeType::Accuracy: return mean(PlayerStatType::PassingAccuracy, PlayerStatType::ShotAccuracy);
        case BadgeType::Leader: return stats.GetStatValue(PlayerStatType::Leadership);
        case BadgeType::Control: return stats.GetStatValue(PlayerStatType::Dribbling);
        case BadgeType::Quickness: return stats.GetStatValue(PlayerStatType::Speed);
        case BadgeType::Curve: return stats.GetStatValue(PlayerStatType::Curve);
    }
    return 0;
}

Routine Badges::BadgeAnimation() {
    for (SkillBadge* badge : _badges) {
        // A scale tween left over from a stopped run would otherwise keep pulling the badge away
        // from the enlarged size set below.
        Tween::CancelAll(badge->GetNode());
        badge->ToggleImage(true);
        badge->GetNode().localScale = {kPoppedScale, kPoppedScale};
    }
    // All badges are enlarged before the first one shrinks, and each wait lets one tween finish
    // before the next begins.
    for (SkillBadge* badge : _badges) {
        Tween::Scale(badge->GetNode(), {1, 1}, kStepSeconds);
        co_await Seconds(kStepSeconds);
    }
}

}  // namespace pitchmoor
