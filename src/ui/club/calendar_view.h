#pragma once

#include "engine/canvas/row_list.h"
#include "shell/kit/page.h"
#include "shell/settable.h"
#include "ui/club/match_object.h"

namespace pitchmoor {

/// Every fixture of a club's season, opened at the next one. The user's own includes his national team's.
class CalendarView : public Component, public ISettable {
public:
    explicit CalendarView(Node& root);

    void SetData(const ScreenData& data) override;
    void SetCalendarForTeam(int clubId);

private:
    PageView* _page = nullptr;
    RowList<MatchObject> _matchObjects;
    Node* _noFixtures = nullptr;
};

}  // namespace pitchmoor
