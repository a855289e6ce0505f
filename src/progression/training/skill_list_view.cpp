/*
 * Fills the training screen from a set of attributes and refreshes it when attributes change.
 * SetData is the one way in: it finds the attributes to show, then updates the badges, the overall
 * rating and the rows. The rating's colour also decides the word beside it.
 */
#include "progression/training/skill_list_view.h"

#include "career/game_manager.h"
#include "engine/text/formats.h"
#include "shell/colors.h"
#include "shell/kit.h"
#include "world/extensions.h"

namespace pitchmoor {
using namespace Theme;

SkillListView::SkillListView(Node& root) : Component(root) {
    Page(root, Term("training_title"), HeroCard(BuildOverall(), Embed<Badges>().Ref(_badges)), _statUIs.In(List()));
}

Element SkillListView::BuildOverall() {
    return Row(Label(_currentOverallRating, kScore).Named("overall"),
               Label(Term("training_overall"), kHeading.Lines(2)).Grow(),
               Chip(Label(_ratingTag, kLabel.OneLine())).Ref(_ratingTagBackground))
        .Gap(kGap);
}

void SkillListView::OnEnable() {
    // Not while hidden: every footballer in the world raises this as the weeks pass.
    ListenWhileEnabled(PlayerStats::OnStatChanged, [this] { SetData({}); });
}

void SkillListView::SetData(const ScreenData& data) {
    // The cast gives null for empty data and for data of another type. Only empty data falls back
    // to the user, and with any other type the screen stays as it was.
    const auto* stats = std::any_cast<PlayerStats>(&data);
    const Player* user = GameManager::Instance->GetMyPlayer();
    if (!data.has_value() && user) stats = &user->GetPlayerStats();
    if (!stats) return;

    _badges->UpdateBadges();
    SetOverallRating(stats->GetAverageRating());
    for (std::size_t row = 0; const auto& stat : EnumNames(PlayerStatType{})) {
        // Rows are added on the first call and reused afterwards, so a refresh keeps the same
        // controls. Row order follows the enumeration of the attributes.
        if (row == _statUIs.size()) _statUIs.Add();
        _statUIs[row++].SetDetails(Extensions::GetVariableName(stat.value),
                                   stats->GetStatValue(stat.value, /*includeItem=*/true), stat.value);
    }
}

void SkillListView::SetOverallRating(int rating) {
    const Color tier = Colors::GetBadgeColor(rating);
    _currentOverallRating->SetText(FormatCount(rating));
    _ratingTagBackground->background = tier;
    _ratingTag->color = TextOn(tier);
    _ratingTag->SetText(Term(std::string(GetRatingTerm(rating))));
}

// The tier is recognised by its colour, so word and colour agree as long as the tier colours
// differ from one another. A colour that is not bronze, silver or gold counts as elite.
std::string_view SkillListView::GetRatingTerm(int rating) {
    const Color tier = Colors::GetBadgeColor(rating);
    if (tier == Colors::BronzeBadgeColor) return "rating_bronze";
    if (tier == Colors::SilverBadgeColor) return "rating_silver";
    return tier == Colors::GoldBadgeColor ? "rating_gold" : "rating_elite";
}

}  // namespace pitchmoor
