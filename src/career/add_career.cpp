/*
 * Builds the `Career` node with the managers that run a career, one child node to each. The short
 * `AddCareer` loads the shipped world and settings and passes them on; the long one takes both
 * from its caller, so another world can be run with the same managers.
 */
#include "career/add_career.h"

#include "career/game_manager.h"
#include "career/save/save_manager.h"
#include "competitions/schedule_generator_v2.h"
#include "engine/core/node.h"
#include "engine/io/json_fields.h"
#include "world/people/person_database.h"
#include "world/people/shirt_number_manager.h"
#include "world/reference/world_loader.h"

namespace pitchmoor {

CareerSettings CareerSettings::Shipped() {
    return LoadAsset<CareerSettings>("tuning/career.json");
}

void AddCareer(Node& parent) {
    AddCareer(parent, LoadTournamentDatabase(), CareerSettings::Shipped());
}

void AddCareer(Node& parent, std::shared_ptr<const TournamentDatabaseSO> world, const CareerSettings& settings) {
    // Inactive while it is built, so that every manager exists when the first is created.
    Node& career = parent.AddChild("Career", /*active=*/false);
    // The order of these lines is the order in which the managers are created and hear the clock,
    // so a new one belongs where its turn should come.
    career.AddChild("MiscSettings").Add<MiscSettings>(settings.misc);
    career.AddChild("ShirtNumbers").Add<ShirtNumberManager>();
    career.AddChild("Persons").Add<PersonDatabase>();
    // The schedule takes over this function's pointer to the world, so `world` must not be used
    // below.
    career.AddChild("Schedule")
        .Add<ScheduleGeneratorV2>(std::move(world), ScheduleSettings{.debugLogSeasonQualificationAllocations = false,
                                                                     .debugLogSeasonTournamentWinners = false});
    career.AddChild("Clock").Add<TimeController>(settings.clock);
    career.AddChild("GameManager").Add<GameManager>();
    career.AddChild("SaveManager").Add<SaveManager>();
    career.AddChild("ContractOffers").Add<ContractOffers>(settings.contracts);
    career.AddChild("Transfers").Add<TransferSystem>(settings.transfers);
    career.AddChild("Energy").Add<EnergyManager>(settings.energy);
    career.AddChild("OpeningLinks").Add<ProcessDeepLinkManager>(settings.linkRewards);
    // Under a parent that is still inactive, as in `Game`, creation waits until the parent is
    // switched on too.
    career.SetActive(true);
}

}  // namespace pitchmoor
