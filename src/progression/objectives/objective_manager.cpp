/*
 * Loads the objective catalogue, measures each objective against the career, pays rewards and
 * carries claims through saves. ParseCatalogue makes unclaimed objectives, and on a restore
 * LoadData lays the saved ones over them by id, so the catalogue has to be loaded first.
 * GetObjectiveProgress is the one source of progress: the check for completion, the claimable test
 * and the toast after an advance all go through it. Both ways of claiming pay first, then mark,
 * then save, so that the save holds the reward and the claim together.
 */
#include "progression/objectives/objective_manager.h"

#include <algorithm>

#include "career/announcements.h"
#include "career/game_manager.h"
#include "career/save/save_data.h"
#include "career/save/save_manager.h"
#include "career/time_controller.h"
#include "engine/io/resources.h"
#include "engine/text/strings.h"
#include "progression/events/users_manager.h"
#include "services/remote_config.h"
#include "world/people/manager.h"
#include "world/people/person_database.h"

namespace pitchmoor {
namespace {

constexpr float kDefaultRewardDivision = 3.5f;
constexpr int kLargestReward = 9999;

// A career without a club or a manager counts as relation 0 and so makes no progress.
int GetManagerRelation() {
    const Manager* manager = FindUsersManager();
    return manager ? manager->GetRelationshipLevel() : 0;
}

int GetTeammateRelation(const GameManager& career) {
    return career.HasClub()
               ? PersonDatabase::Instance->GetBestTeammateRelationLevel(career.GetMyPlayer()->GetCurrentClubID())
               : 0;
}

// Counts the claims in the manager's own list, so claimed sponsor objectives do not add to it.
int CountClaimed() {
    if (!ObjectiveManager::Instance) return 0;
    return static_cast<int>(std::ranges::count_if(ObjectiveManager::Instance->GetObjectives(), &Objective::IsClaimed));
}

}  // namespace

// Each objective is copied into a pointer of its own, so a claim on the shared one leaves the
// source untouched.
ObjectiveList ShareObjectives(const std::vector<Objective>& objectives) {
    ObjectiveList shared;
    for (const Objective& objective : objectives) shared.push_back(std::make_shared<Objective>(objective));
    return shared;
}

std::vector<Objective> CopyObjectives(const ObjectiveList& objectives) {
    std::vector<Objective> copies;
    for (const auto& objective : objectives) copies.push_back(*objective);
    return copies;
}

void ObjectiveManager::LoadObjectivesIn() {
    _objectives = ShareObjectives(ParseCatalogue(Resources::Read("objectives.csv"),
                                                 RemoteConfig::GetFloat(RemoteConfig::kObjectiveRewardDivision)));
}

// The whole entry is swapped, not just its claimed flag, so amount and reward come from the saved
// objective too. The pointer changes with it: a row filled earlier still holds the objective from
// before the load.
void ObjectiveManager::LoadData(const std::vector<Objective>& saved) {
    for (auto& objective : ShareObjectives(saved)) {
        // The search runs afresh for each saved objective, so if an id occurs twice the later one
        // wins. For an unknown id, emplace_back adds an empty pointer that the assignment then
        // fills.
        const auto known = std::ranges::find(_objectives, objective->GetObjectiveID(), &Objective::GetObjectiveID);
        (known != _objectives.end() ? *known : _objectives.emplace_back()) = std::move(objective);
    }
}

std::vector<Objective> ObjectiveManager::ParseCatalogue(std::string_view text, float rewardDivision) {
    enum Column { kKind, kUnused, kAmount, kReward, kColumnCount };
    // Negated so that NaN, for which no comparison holds, falls back to the default along with
    // zero and negative divisors.
    if (!(rewardDivision > 0)) rewardDivision = kDefaultRewardDivision;

    std::vector<Objective> objectives;
    const std::vector<std::string> lines = Split(text, '\n');
    for (int line = 1; line < std::ssize(lines); ++line) {
        const std::vector<std::string> fields = Split(lines[line], ',');
        if (fields.size() < kColumnCount) continue;
        const auto number = [&](Column column) { return ParseInt(Trim(fields[column])).value_or(0); };
        // A reward of 100 divided by 3.5 is 28.57 and becomes 29. One that cannot be read counts
        // as 0 and is raised to 1, so an objective from the catalogue pays at least one gem.
        const int reward =
            Clamp(RoundHalfEven(static_cast<float>(number(kReward)) / rewardDivision), 1, kLargestReward);
        // An unknown kind becomes Games, and an unreadable amount becomes 0.
        objectives.emplace_back(line - 1, ParseEnum<ObjectiveType>(fields[kKind]).value_or(ObjectiveType::Games),
                                number(kAmount), reward);
    }
    return objectives;
}

// Without a career or a player there is no progress. A kind that leaves the switch without a count
// also yields 0, so it stays incomplete for any amount above 0.
int ObjectiveManager::GetObjectiveProgress(const Objective& objective) {
    if (!GameManager::Instance || !GameManager::Instance->GetMyPlayer()) return 0;
    GameManager& career = *GameManager::Instance;
    const CareerRecord& record = career.GetRecord();

    switch (objective.GetObjectiveType()) {
        using enum ObjectiveType;
        case Games: return record.GetTotalGames();
        case Goals: return record.GetTotalGoals();
        case Assists: return record.GetTotalAssists();
        case TransferValue: return record.GetTotalTransferSum();
        // The running season is not complete yet, so season 4 counts as three.
        case Seasons: return TimeController::Instance ? TimeController::Instance->GetSeason() - 1 : 0;
        case MoneyEarned: return career.GetBalance().GetTotalEarnedSalary();
        case Rating: return career.GetMyPlayer()->GetPlayerStats().GetAverageRating();
        case Trophies: return record.GetTotalTrophies();
        case LeagueTitle: return record.GetTotalLeagueTitles();
        case CupTitle: return record.GetTotalCupTitles();
        case InternationalTrophies: return record.GetTotalInternationalTitles();
        case Training: return career.GetSkillsTrainedAmount();
        case Objectives: return CountClaimed();
        case ManagerRelation: return GetManagerRelation();
        case TeammateRelation: return GetTeammateRelation(career);
        case FanRelation: return career.GetStanding().GetFanApproval();
        case SeasonGames: return record.GetTotalCurrentSeason().GetLeagueStats().GetGamesPlayed();
        case SeasonGoals: return record.GetTotalCurrentSeason().GetLeagueStats().GetGoals();
        case SeasonAssists: return record.GetTotalCurrentSeason().GetLeagueStats().GetAssists();
        case SeasonTrophies: return record.GetTotalCurrentSeason().GetTrophies();
        case NT_Games: return record.GetTotalNationalTeamGames();
        case NT_Goals: return record.GetTotalNationalTeamGoals();
        case NT_Assists: return record.GetTotalNationalTeamAssists();
        case Loyalty: return career.GetYearsAtCurrentClub();
        // Progress is at most 1 here, so only an amount of 1 or less can be reached.
        case Captain: return career.GetCaptaincyStatus() ? 1 : 0;
        case Traveller: return record.GetDifferentCountriesPlayedIn();
        case Topscorer:
        case Topassister: break;
    }
    return 0;
}

// Completion is not checked here; the caller offers the claim only once the amount is reached. A
// refused gem payment returns before the objective is marked, so it can be claimed later.
bool ObjectiveManager::Claim(Objective& objective, bool isSponsor) {
    if (objective.IsClaimed()) return false;
    // The claim is kept with the career, and its gems with it.
    Balance& wallet = GameManager::Instance->GetBalance();
    if (isSponsor) {
        wallet.AddToSalaryBalance(objective.GetReward());
    } else if (!wallet.AddToGemBalance(objective.GetReward())) {
        return false;
    }
    objective.SetClaimed();
    SaveAfterClaim();
    return true;
}

bool ObjectiveManager::HasClaimable() const {
    return std::ranges::any_of(_objectives, IsClaimable);
}

void ObjectiveManager::ClaimAll() {
    // Chosen first, because claiming some completes those that count claims.
    ObjectiveList claimable;
    std::ranges::copy_if(_objectives, std::back_inserter(claimable), IsClaimable);
    if (claimable.empty()) return;

    // All rewards go into one payment, so a refusal leaves the whole batch unclaimed, and one save
    // covers it. The sum stops at the integer limit instead of overflowing.
    int gems = 0;
    for (const auto& objective : claimable) gems = SaturatingAdd(gems, objective->GetReward());
    if (!GameManager::Instance->GetBalance().AddToGemBalance(gems)) return;
    for (const auto& objective : claimable) objective->SetClaimed();
    SaveAfterClaim();
}

void ObjectiveManager::OnCreate() {
    LoadObjectivesIn();
    Listen(TimeController::OnAdvance, [this] { OnAdvanceCheckObjectives(); });
}

// Asks for the toast on each advance for as long as something is left to claim, not only when an
// objective has just been completed.
void ObjectiveManager::OnAdvanceCheckObjectives() const {
    if (HasClaimable()) AnnounceInToast("notification_objectivecomplete");
}

void ObjectiveManager::WriteTo(SaveData& save) {
    save.Objectives = CopyObjectives(_objectives);
}

// Starting from a fresh catalogue keeps claims of the career played before from showing up in the
// restored one.
void ObjectiveManager::RestoreFrom(SaveData& save) {
    LoadObjectivesIn();
    LoadData(save.Objectives);
}

void SaveAfterClaim() {
    if (SaveManager::Instance) SaveManager::Instance->SaveData(/*showNotification=*/false);
}

}  // namespace pitchmoor
