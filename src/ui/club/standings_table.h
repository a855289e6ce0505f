#pragma once

#include <string>

#include "engine/canvas/row_list.h"
#include "shell/kit/buttons.h"
#include "shell/kit/kit_view.h"
#include "ui/club/league_ranking.h"

namespace pitchmoor {

/// One club's row in a table. A tap opens the club.
class LeagueTableTeam : public Component {
public:
    explicit LeagueTableTeam(Node& node);

    void SetDetails(const ClubDefinitionSO& club, const SeasonResult& season, int position, PositionSpot spot);
    void ColorPositionSpotImage(PositionSpot spot);

private:
    Button* _button = nullptr;
    Widget* _positionImage = nullptr;
    Text* _position = nullptr;
    KitView* _kit = nullptr;
    Text* _teamName = nullptr;
    Text* _record = nullptr;
    Text* _gamesPlayed = nullptr;
    Text* _goalDifference = nullptr;
    Text* _points = nullptr;
};

struct InternationalGroupSectionData {
    std::string Title;
    TableRows Rows;
};

/// A table with its title and column heads.
class InternationalGroup : public Component {
public:
    explicit InternationalGroup(Node& node);

    void SetSection(const InternationalGroupSectionData& section);
    void Clear() { SetSection({}); }

private:
    Text* _titleText = nullptr;
    RowList<LeagueTableTeam> _spawnedRows;
};

/// Says in words what the colours at the edge of a table mean.
class ZoneLegend : public Component {
public:
    explicit ZoneLegend(Node& node);

    /// A league's continental zones are named after the competitions that they lead to.
    void Explain(const TableRows& rows, const LeagueTournamentDefinitionSO* league = nullptr);

private:
    std::vector<Node*> _entries;
    std::vector<Text*> _names;
};

}  // namespace pitchmoor
