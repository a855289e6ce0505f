/*
 * Builds the standings table and the legend for its coloured edge. InternationalGroup turns a list
 * of rows into LeagueTableTeam rows, numbering them in the order they arrive, so sorting is up to
 * whoever supplies them. The numeric value of a PositionSpot is the index into kZones for both the
 * row markers and the legend, which ties that array to the enum. Column heads and rows share their
 * widths and row layout, so they line up.
 */
#include "ui/club/standings_table.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "shell/colors.h"
#include "ui/club/shown_club.h"
#include "world/club_widgets.h"
#include "world/local_names.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kMarkerWidth = 10;
constexpr float kPositionWidth = 64;
constexpr float kNumberWidth = 84;
constexpr float kHeadHeight = 72;

// A zone's marker colour and its general term. Two colours occur twice in the array below, so a
// colour alone does not identify a zone; its index does.
struct Zone {
    Color color;
    const char* term;
};
/// In the order of `PositionSpot`.
constexpr Zone kZones[] = {{Colors::ChampionsLeagueColor, "competition_championsLeague"},
                           {Colors::EuropaLeagueColor, "competition_europaLeague"},
                           {Colors::ConferenceLeagueColor, "competition_conferenceLeague"},
                           {Colors::PromotionColor, "zone_promotion"},
                           {Colors::PromotionPlayoffsColor, "zone_promotion_playoff"},
                           {Colors::RelegationColor, "zone_relegation"},
                           {Colors::RelegationPlayoffsColor, "zone_relegation_playoff"},
                           {Colors::ConferenceLeagueColor, "zone_tournament_playoff"},
                           {Colors::PromotionColor, "zone_advancing"}};

// Has the same width as Head, which keeps the figures under their column titles. The pointer comes
// by reference so that the member of the row can be filled in.
Element Number(Text*& text, const TextStyle& style) {
    return Label(text, style.RightAligned().OneLine()).Width(kNumberWidth);
}

Element Head(const char* term) {
    return Label(Term(term), kLabel.RightAligned().OneLine()).Width(kNumberWidth);
}

/// Texts centre themselves, so stretching the cells spares the layout from measuring them.
Element AsTableRow(Element row) {
    return std::move(row).Flowing(Flow::Row).AlignY(Align::Stretch).Gap(14).Padding({0, 0, kGap, 0});
}

}  // namespace

LeagueTableTeam::LeagueTableTeam(Node& node) : Component(node) {
    constexpr float kNameHeight = 50;
    // Marker and position together take kPositionWidth: 10 for the marker and 54 for the number.
    // The indent of the club heading in InternationalGroup counts on this sum, so a change to the
    // leading cells must be made there too.
    Mount(node,
          AsTableRow(
              Tappable({},
                       Stack().Size(kMarkerWidth, kTableRowHeight - kTinyGap).SelfY(Align::Center).Ref(_positionImage),
                       Label(_position, kSmall.RightAligned().OneLine()).Width(kPositionWidth - kMarkerWidth),
                       Kit(_kit, kSmallKit).SelfY(Align::Center),
                       Column(Label(_teamName, kBody.Sized(38).OneLine()).Height(kNameHeight),
                              Label(_record, kSmall.Sized(26).OneLine()).Height(kGap))
                           .AlignY(Align::Center)
                           .Grow(),
                       Number(_gamesPlayed, kSmall), Number(_goalDifference, kSmall), Number(_points, kStrong)))
              .Height(kTableRowHeight)
              .Ref(_button));
}

void LeagueTableTeam::SetDetails(const ClubDefinitionSO& club, const SeasonResult& season, int position,
                                 PositionSpot spot) {
    const int clubId = club.GetClubId();
    ColorPositionSpotImage(spot);
    _button->background = clubId == GetUsersClubId() ? Colors::MyClubBackground : Colors::NormalBackground;
    _button->GetNode().SetName(fmt::format("club_{}", clubId));
    // The handler captures the id by value, so it does not depend on the club reference after this
    // call.
    _button->SetListener([clubId] { OpenForClub(CanvasKey::ClubOverview, clubId); });

    ShowKit(*_kit, &club);
    _position->SetText(std::to_string(position));
    _teamName->SetPlainText(LocalName(club));
    _record->SetText(Localization::Translate("table_record", {{"WINS", std::to_string(season.GetWins())},
                                                              {"DRAWS", std::to_string(season.GetDraws())},
                                                              {"LOSSES", std::to_string(season.GetLosses())},
                                                              {"FOR", std::to_string(season.GetGoalsScored())},
                                                              {"AGAINST", std::to_string(season.GetGoalsConceded())}}));
    _gamesPlayed->SetText(std::to_string(season.GetGamesPlayed()));
    _goalDifference->SetText(std::to_string(season.GetGoalDifference()));
    _points->SetText(std::to_string(season.GetPoints()));
}

// A spot without an entry in kZones gets a clear marker. A negative value would become a huge
// index in the cast and fail the same test.
void LeagueTableTeam::ColorPositionSpotImage(PositionSpot spot) {
    const auto zone = static_cast<std::size_t>(spot);
    _positionImage->background = zone < std::size(kZones) ? kZones[zone].color : Color::Clear();
}

InternationalGroup::InternationalGroup(Node& node) : Component(node) {
    // The indent of the club heading matches the cells that come before the name in a row: marker
    // and position give kPositionWidth, then comes the kit, and the 42 covers the three gaps of 14
    // between these cells and the name.
    Mount(node,
          List(Label(_titleText, kHeading.OneLine()),
               TableCard(
                   AsTableRow(
                       Row(Label(Term("table_club"), kLabel).Padding({kPositionWidth + kSmallKit + 42, 0, 0, 0}).Grow(),
                           Head("table_played"), Head("table_goal_difference"), Head("table_points")))
                       .Height(kHeadHeight),
                   _spawnedRows.In(Column()))
                   .Padding({0, kSmallGap, 0, kCardPadding})));
}

// Replaces the former content completely, so it can be called again with other rows. An empty
// section leaves just the column heads, and a blank title is hidden. The Club of each row is
// dereferenced and must not be null.
void InternationalGroup::SetSection(const InternationalGroupSectionData& section) {
    _titleText->SetPlainText(section.Title);
    _titleText->SetShown(!IsBlank(section.Title));
    _spawnedRows.Clear();
    for (int position = 1; const auto& [club, season, spot] : section.Rows)
        _spawnedRows.Add().SetDetails(*club, season, position++, spot);
}

ZoneLegend::ZoneLegend(Node& node) : Component(node) {
    Element grid = Grid(2).Gap(kTinyGap).Padding({kSmallGap, 0});
    for (const auto& [color, term] : kZones) {
        grid.Append(
            Line(Stack().Size(kSmallGap).Fill(color).Radius(kRound), Label(_names.emplace_back(), kSmall.OneLine()))
                .Ref(_entries.emplace_back()));
    }
    Mount(node, std::move(grid));
}

// The loop index serves as the spot, as the index into kZones and as the index into both widget
// lists, so their order must stay the same. Names are written anew on each call, which removes
// those of a league shown before.
void ZoneLegend::Explain(const TableRows& rows, const LeagueTournamentDefinitionSO* league) {
    for (std::size_t zone = 0; zone < _entries.size(); ++zone) {
        const auto spot = static_cast<PositionSpot>(zone);
        const TournamentDefinitionSO* competition = league ? FindZoneCompetition(*league, spot) : nullptr;
        if (competition) {
            _names[zone]->SetPlainText(LocalName(*competition));
        } else {
            _names[zone]->SetText(Term(kZones[zone].term));
        }
        // Only zones that occur in the rows stay visible. If no row has the relegation playoff
        // spot, for example, that entry is hidden even though its text was set.
        _entries[zone]->SetActive(std::ranges::count(rows, spot, &LeagueTableRowData::Spot) > 0);
    }
}

}  // namespace pitchmoor
