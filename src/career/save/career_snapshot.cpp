/*
 * Gathers the running career from its managers into one record, and hands a loaded record back to
 * them. Both directions use the same singletons and then the scene's participants, so what one
 * side writes the other has to take back. The time controller, game manager and person database
 * must exist, while either schedule generator may be absent. `CheckCareer` has to pass before
 * `RestoreCareer`, which uses the player without testing the pointer.
 */
#include "career/save/career_snapshot.h"

#include <algorithm>

#include "career/game_manager.h"
#include "career/save/count_limits.h"
#include "career/save/save_participant.h"
#include "career/time_controller.h"
#include "competitions/legacy/schedule_generator.h"
#include "competitions/schedule_generator_v2.h"
#include "engine/io/fields.h"
#include "world/people/person_database.h"

namespace pitchmoor {
namespace {

/// Far beyond any career, and small enough to count days with.
constexpr int kMaxSeasonOrWeek = 10000;

// Throws the same type as a file that cannot be decoded, so a caller handles both in one place.
void Require(bool holds, const char* complaint) {
    if (!holds) throw DataError(complaint);
}

}  // namespace

SaveData CaptureCareer() {
    SaveData save;
    save.Season = TimeController::Instance->GetSeason();
    save.Week = TimeController::Instance->GetWeek();
    save.CurrentSlot = TimeController::Instance->GetCurrentSlot();
    GameManager::Instance->WriteTo(save);
    save.ClubData = GameManager::Instance->GetRuntimeClubSaveData();

    // Without this generator the three fields keep their defaults.
    if (const ScheduleGeneratorV2* schedule = ScheduleGeneratorV2::Instance) {
        save.CurrentSeasonSchedule = schedule->GetCurrentSeasonSchedule();
        save.RuntimeQualifiedClubIdsByTournamentId = schedule->GetRuntimeQualifiedClubIds();
        save.RuntimeLeagueClubIdsByLeagueId = schedule->GetRuntimeLeagueClubIds();
    }
    if (const ScheduleGenerator* firstGeneration = ScheduleGenerator::Instance) {
        save.Matches = firstGeneration->GetGameweeks();
        save.CupDrawWeek = firstGeneration->GetCupDrawWeek();
    }
    save.People = PersonDatabase::Instance->GetPersons();
    save.FootballWorld = PersonDatabase::Instance->GetFootballWorldState();
    for (ISaveParticipant* participant : SaveParticipants()) participant->WriteTo(save);
    return save;
}

// Shares the player instead of copying him. The result would fail `CheckCareer`, since its list of
// seasons stays empty.
SaveData SavePreview(const SaveData& save) {
    SaveData preview;
    preview.Player = save.Player;
    preview.OnlineName = save.OnlineName;
    return preview;
}

void CheckCareer(const SaveData& save) {
    Require(save.Player != nullptr, "It holds no player.");
    Require(!save.PlayerSeasons.empty(), "It holds no season.");
    // Both ends are allowed: seasons run from 1 to 10000, while a week may also be 0.
    Require(save.Season >= 1 && save.Season <= kMaxSeasonOrWeek, "Its season is out of range.");
    Require(save.Week >= 0 && save.Week <= kMaxSeasonOrWeek, "Its week is out of range.");
    Require(std::ranges::count(save.InterestedClubs, nullptr) == 0, "An interested club is missing.");
    Require(std::ranges::all_of(save.People, &SavedPerson::Get), "A person is missing.");
    CheckCounts(save);
}

// Takes the record by value so that its parts can be moved out. A field that one step has moved
// must not be read by a later one.
void RestoreCareer(SaveData save) {
    GameManager& career = *GameManager::Instance;
    PersonDatabase& persons = *PersonDatabase::Instance;

    TimeController::Instance->LoadData(save.Season, save.Week, save.CurrentSlot);
    if (save.ClubData) career.LoadRuntimeClubSaveData(*save.ClubData);
    // The world state is only lent here, as null when there is none; it is moved out further down.
    persons.LoadData(std::move(save.People), save.FootballWorld ? &*save.FootballWorld : nullptr);
    persons.EnsureManagerForLoadedSave(save.Player->GetCurrentClubID());
    career.LoadData(save);
    persons.EnsureNpcPlayersForLoadedSave();
    // Asks the career for its player, so it has to come after `career.LoadData`.
    persons.LoadFootballWorldState(std::move(save.FootballWorld), career.GetMyPlayer());
    // The second generation goes first: when both generators exist, only this one is loaded.
    if (ScheduleGeneratorV2* schedule = ScheduleGeneratorV2::Instance) {
        schedule->LoadData(std::move(save.CurrentSeasonSchedule), save.RuntimeQualifiedClubIdsByTournamentId,
                           save.RuntimeLeagueClubIdsByLeagueId);
    } else if (ScheduleGenerator::Instance) {
        ScheduleGenerator::Instance->LoadData(std::move(save.Matches), save.CupDrawWeek);
    }
    for (ISaveParticipant* participant : SaveParticipants()) participant->RestoreFrom(save);
    // Comes last, when each owner has been given its part.
    career.ResumeCareer();
}

}  // namespace pitchmoor
