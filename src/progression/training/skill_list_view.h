#pragma once

#include <string_view>

#include "engine/canvas/row_list.h"
#include "progression/training/badges.h"
#include "progression/training/stat_ui.h"
#include "shell/settable.h"

namespace pitchmoor {

/// The training screen: the overall rating with its tier, the badges, and a row for each attribute.
class SkillListView : public Component, public ISettable {
public:
    explicit SkillListView(Node& root);

    /// Takes a `PlayerStats`; without one it shows the user's.
    void SetData(const ScreenData& data) override;
    void SetOverallRating(int rating);
    static std::string_view GetRatingTerm(int rating);

private:
    void OnEnable() override;
    Element BuildOverall();

    Text* _currentOverallRating = nullptr;
    Text* _ratingTag = nullptr;
    Widget* _ratingTagBackground = nullptr;
    Badges* _badges = nullptr;
    RowList<StatUI> _statUIs;
};

}  // namespace pitchmoor
