#pragma once

#include <optional>
#include <string>

#include "competitions/time_point.h"
#include "shell/kit/kit_view.h"
#include "world/reference/club_definition.h"

namespace pitchmoor {

/// What the strip knows of one time point.
struct CalendarSlotVisualData {
    struct Game {
        /// Null while it is not known.
        const ClubDefinitionSO* opponent = nullptr;
        bool atHome = false;
        std::string competitionName;
    };

    TimePoint time;
    std::optional<Game> game;
    bool isTransferWindow = false;
};

/// One card of the calendar strip.
class SimmingCalendarWeek : public Component {
public:
    static constexpr float kWidth = 296;

    explicit SimmingCalendarWeek(Node& node);

    void SetWeekData(const CalendarSlotVisualData& data);
    void SetCurrent(bool isCurrent);

private:
    Widget* _weekBackground = nullptr;
    Text* _currentWeekText = nullptr;
    Text* _weekendMidweekText = nullptr;
    Node* _transferWindowIcon = nullptr;
    Node* _gamedayObject = nullptr;
    Node* _noMatchObject = nullptr;
    KitView* _opponentKit = nullptr;
    Text* _opponentText = nullptr;
    Text* _homeAwayText = nullptr;
    Text* _competitionText = nullptr;
};

}  // namespace pitchmoor
