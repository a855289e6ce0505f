/*
 * Carries a career between its owners and its file. `CaptureCareer` fills the record, and after
 * loading `CheckCareer` tests it and `RestoreCareer` moves its parts out. `Fields` names the
 * members for the code that walks the record, such as the count check and the renaming of
 * tournaments, so a member that is missing there is passed over by them.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "career/balance.h"
#include "career/contract.h"
#include "career/live_challenge.h"
#include "career/ranking_player.h"
#include "career/save/goat_ranking_player.h"
#include "career/standing.h"
#include "career/transfers/interested_club.h"
#include "competitions/legacy/gameweek.h"
#include "competitions/season_rosters.h"
#include "competitions/season_schedule_state.h"
#include "world/club_save_wrapper.h"
#include "world/history/football_world_state.h"
#include "world/people/saved_person.h"
#include "world/player_season.h"
#include "world/trophy.h"

namespace pitchmoor {

/// A whole career as one record. While it is being written, its pointers share the live objects.
struct SaveData {
    std::string OnlineName;
    // The default is below the lowest season that `CheckCareer` accepts, so a file without this
    // field is refused.
    int Season = 0;
    int Week = 0;
    CalendarSlotType CurrentSlot = CalendarSlotType::Weekend;
    /// The first-generation schedule's next draw; 0 in a scene without it.
    int CupDrawWeek = 0;
    /// Its gems are ignored on loading: they belong to the installation.
    pitchmoor::Balance Balance;
    // The type is qualified because the member has the same name, which would otherwise hide the
    // type within the struct.
    pitchmoor::Contract Contract;
    std::optional<pitchmoor::FutureTransfer> FutureTransfer;
    // Must hold at least one season to pass `CheckCareer`.
    std::vector<PlayerSeason> PlayerSeasons;
    // None of the entries may be null.
    InterestedClubList::Records InterestedClubs;
    bool WeeklyTrainingAvailable = false;
    bool RetiredFromNationalTeam = false;
    // Must not be null in a career that is restored: his club is asked for before the career
    // itself is loaded.
    std::shared_ptr<pitchmoor::Player> Player;
    bool IsCaptain = false;
    int WeeksInjured = 0;
    int SkillsTrainedAmount = 0;
    int Reputation = 0;
    // Starts at 50, so a file without this field gives neutral fans and not hostile ones.
    int FanApproval = Standing::kNeutralFanApproval;
    /// The first-generation schedule; empty in a scene without it.
    std::vector<Gameweek> Matches;
    // Stays null when the scene has no second-generation schedule.
    std::shared_ptr<SeasonScheduleState> CurrentSeasonSchedule;
    // The tournament ids are keys here, and the walk that renames ids changes only values.
    // `RenameRetiredTournamentIds` therefore moves these entries in a step of its own.
    ClubIdsByTournamentId RuntimeQualifiedClubIdsByTournamentId;
    ClubIdsByTournamentId RuntimeLeagueClubIdsByLeagueId;
    // When absent, restoring skips the club data altogether; an empty list is still handed over.
    std::optional<std::vector<ClubSaveWrapper>> ClubData;
    std::vector<Objective> Objectives;
    std::optional<std::vector<Objective>> SponsorObjectives;
    // `CheckCareer` refuses the record if one entry holds no person, but an empty list passes.
    std::vector<SavedPerson> People;
    // When absent, the person database is given a null pointer in its place.
    std::optional<FootballWorldState> FootballWorld;
    std::vector<Trophy> TrophyCabinet;
    AwardLists Top10Dict;
    std::vector<PersonalPrize> PendingPrizes;
    std::vector<GOATRankingPlayer> GOATRankingPlayers;
    std::vector<LiveChallenge> LiveChallenges;
    std::vector<LiveChallengeStat> LiveChallengeStats;
    int LiveChallengeSeed = 0;

    // Passes the members by reference, so one list serves code that reads them and code that
    // changes them.
    template <class Archive>
    void Fields(Archive& field) {
        // These names are the keys in the file. After a change of name, the value in an existing
        // file would no longer be found and the member would keep its default.
        field("OnlineName", OnlineName);
        field("Season", Season);
        field("Week", Week);
        field("CurrentSlot", CurrentSlot);
        field("CupDrawWeek", CupDrawWeek);
        field("Balance", Balance);
        field("Contract", Contract);
        field("FutureTransfer", FutureTransfer);
        field("PlayerSeasons", PlayerSeasons);
        field("InterestedClubs", InterestedClubs);
        field("WeeklyTrainingAvailable", WeeklyTrainingAvailable);
        field("RetiredFromNationalTeam", RetiredFromNationalTeam);
        field("Player", Player);
        field("IsCaptain", IsCaptain);
        field("WeeksInjured", WeeksInjured);
        field("SkillsTrainedAmount", SkillsTrainedAmount);
        field("Reputation", Reputation);
        field("FanApproval", FanApproval);
        field("Matches", Matches);
        field("CurrentSeasonSchedule", CurrentSeasonSchedule);
        field("RuntimeQualifiedClubIdsByTournamentId", RuntimeQualifiedClubIdsByTournamentId);
        field("RuntimeLeagueClubIdsByLeagueId", RuntimeLeagueClubIdsByLeagueId);
        field("ClubData", ClubData);
        field("Objectives", Objectives);
        field("SponsorObjectives", SponsorObjectives);
        field("People", People);
        field("FootballWorld", FootballWorld);
        field("TrophyCabinet", TrophyCabinet);
        field("Top10Dict", Top10Dict);
        field("PendingPrizes", PendingPrizes);
        field("GOATRankingPlayers", GOATRankingPlayers);
        field("LiveChallenges", LiveChallenges);
        field("LiveChallengeStats", LiveChallengeStats);
        field("LiveChallengeSeed", LiveChallengeSeed);
    }
};

}  // namespace pitchmoor
