/*
 * Polls the career once a frame and rewrites its two labels when they are out of date; enabling it
 * rewrites them in any case. LateUpdate compares, Refresh writes, and _shown carries the last
 * written week between them.
 */
#include "ui/bars/date_corner.h"

#include "career/game_manager.h"
#include "engine/text/localization.h"
#include "shell/kit/basics.h"

namespace pitchmoor {

using namespace Theme;

DateCorner::DateCorner(Node& node) : Component(node) {
    Mount(node, Column(Label(_week, kStrong.OneLine()).Named("week"), Label(_season, kSmall.OneLine()).Named("season"))
                    .AlignY(Align::Center)
                    .Height(kTouchSize)
                    .Ref(_date));
}

void DateCorner::OnEnable() {
    Refresh();
}

void DateCorner::LateUpdate() {
    // True when a career starts and also when it stops, so the corner hides itself again.
    const bool appeared = GameManager::Instance->IsCareerRunning() != _date->IsActiveSelf();
    if (appeared || TimeController::Instance->GetSeasonWeek() != _shown) Refresh();
}

void DateCorner::Refresh() {
    _date->SetActive(GameManager::Instance->IsCareerRunning());
    _shown = TimeController::Instance->GetSeasonWeek();
    // Week 0 or below reads as preseason; week 1 is the first to show its number.
    _week->SetText(Localization::Translate(_shown.week > 0 ? "bar_week" : "bar_preseason",
                                           {{"WEEK", std::to_string(_shown.week)}}));
    _season->SetText(Localization::Translate("bar_season", {{"SEASON", std::to_string(_shown.season)}}));
}

}  // namespace pitchmoor
