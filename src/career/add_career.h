#pragma once

#include <memory>

#include "career/deep_link_manager.h"
#include "career/energy_manager.h"
#include "career/misc_settings.h"
#include "career/time_controller.h"
#include "career/transfers/contract_offer.h"
#include "career/transfers/transfer_system.h"

namespace pitchmoor {

class TournamentDatabaseSO;

/// Everything about a career that is authored, apart from its world.
struct CareerSettings {
    /// From `tuning/career.json`. Throws `DataError`.
    static CareerSettings Shipped();

    TimeController::Settings clock;
    CareerTuning misc;
    ContractOffers::Settings contracts;
    TransferSystem::Settings transfers;
    EnergyManager::Settings energy;
    ProcessDeepLinkManager::RewardTable linkRewards;

    template <class Archive>
    void Fields(Archive& field) {
        field("clock", clock);
        field("misc", misc);
        field("contracts", contracts);
        field("transfers", transfers);
        field("energy", energy);
        field("linkRewards", linkRewards);
    }
};

/// Adds the shipped world, its schedule engine and everything that runs a career, in the order in which they must hear
/// the clock. Throws `DataError` for damaged assets.
void AddCareer(Node& parent);
void AddCareer(Node& parent, std::shared_ptr<const TournamentDatabaseSO> world, const CareerSettings& settings);

}  // namespace pitchmoor
