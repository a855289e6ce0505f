#pragma once

#include <string>

#include <fmt/core.h>

#include "competitions/legacy/schedule_generator.h"
#include "competitions/match_settings.h"
#include "engine/core/node.h"
#include "world/clock_events.h"
#include "world/legacy/nation_database.h"
#include "world/legacy/national_team_database.h"

namespace pitchmoor {

/// England has three leagues of twenty (clubs 0 to 59) and Norway one of five (60 to 64). Eight clubs play in the
/// first continental competition, four in the second and one, too few for a group, in the third.
inline std::string SmallClubTable() {
    std::string table = "header\n";
    for (int id = 0; id < 65; ++id) {
        const int rank = id % 60;
        const int competition = id < 60 ? (id < 6    ? 1
                                           : id < 8  ? 2
                                           : id == 8 ? 3
                                                     : 0)
                                        : (rank < 2   ? 1
                                           : rank < 4 ? 2
                                                      : 0);
        table += fmt::format("{0},Club {0},C{0},Red,White,PlainColor,{1},{2},{3},{4}\n", id, 85 - rank / 2, id / 60,
                             rank / 20, competition);
    }
    return table;
}

/// The table-file world with the first-generation schedule. It has loaded after a tenth of a second.
inline void AddTableWorld(Node& parent, std::string clubTable = SmallClubTable()) {
    Node& world = parent.AddChild("TableWorld", /*active=*/false);
    world.Add<MatchSettings>();
    world.Add<ClubDatabase>(std::move(clubTable));
    world.Add<NationDatabase>("header\r\n0,England,Top;Middle;Bottom, Cup \r\n\r\n1,Norway,Fjord League,Cup\r\n");
    world.Add<NationalTeamDatabase>("header\n0,ENG,White,Red,PlainColor,85,Europe\n1,NOR,Red,White,x,45,Atlantis\n");
    world.Add<ScheduleGenerator>();
    world.SetActive(true);
}

inline void PlayTableSeason(bool simAll = true) {
    for (int week = 1; week <= ScheduleGenerator::Instance->GetLastGameweek(); ++week)
        ClockEvents::OnAdvance.Raise(1, week, simAll);
}

}  // namespace pitchmoor
