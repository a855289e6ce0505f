#pragma once

#include "shell/settable.h"
#include "ui/club/standings_table.h"
#include "world/competition_kinds.h"

namespace pitchmoor {

/// The table of a club's league or, for any other kind of competition, of its continental group.
class LeagueTable : public Component, public ISettable {
public:
    explicit LeagueTable(Node& root);

    void SetData(const ScreenData& data) override;
    void ShowLeagueTable(int clubId, CompetitionType competitionType);

    /// Holds from the next opening.
    void ChangeCompetitionType(CompetitionType type) { _shownCompetitionType = type; }
    void ChangeCompetitionType(int type) { ChangeCompetitionType(static_cast<CompetitionType>(type)); }

private:
    Image* _flag = nullptr;
    Text* _name = nullptr;
    InternationalGroup* _table = nullptr;
    ZoneLegend* _legend = nullptr;
    Node* _noTable = nullptr;
    CompetitionType _shownCompetitionType = CompetitionType::League;
};

}  // namespace pitchmoor
