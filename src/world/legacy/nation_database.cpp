/*
 * Loads the nations from their table file and draws random nationalities from them. It listens for
 * loaded clubs and then counts how many each nation has in every continental competition; those
 * counts set the zones for the next final table.
 */
#include "world/legacy/nation_database.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/text/strings.h"
#include "world/legacy/club_database.h"
#include "world/legacy/table_file.h"

namespace pitchmoor {
namespace {

enum Column { kId, kName, kLeagues, kCups };

constexpr float kHomeNationBias = 0.8f;

}  // namespace

void NationDatabase::OnCreate() {
    Listen(ClubDatabase::OnClubsLoaded, this, &NationDatabase::DistributeInternationalSpots);
}

void NationDatabase::InitializeNationDatabase() {
    std::vector<Nation> nations;
    for (const TableRow& row : ReadTableRows(_nationDatabaseFile)) {
        nations.emplace_back(row.GetNumber(kId), row.GetText(kName), GetListNames(row.GetText(kLeagues)),
                             GetListNames(row.GetText(kCups)));
    }
    // Always last, which lets `GetNationCount` leave it out by subtracting one.
    nations.push_back({-1, "No club", {}, {}});
    // Replaced only after the whole table has been read, so a malformed one leaves the previous
    // nations in place.
    NATIONS = std::move(nations);
    OnNationsLoaded.Raise();
}

std::vector<std::string> NationDatabase::GetListNames(std::string_view text) {
    return Split(text, ';');
}

void NationDatabase::DistributeInternationalSpots() {
    using enum InternationalCompetition;
    for (Nation& nation : NATIONS) {
        const auto clubs = ClubDatabase::Instance->GetClubsOfNation(nation.GetNationID());
        const auto count = [&](InternationalCompetition competition) {
            return static_cast<int>(std::ranges::count(clubs, competition, &Club::GetInternationalCompetition));
        };
        // A nation with four clubs in the Champions League now will again have four places there
        // at the end of the season.
        nation.SetInternationalCompetitionSpots({count(ChampionsLeague), count(EuropaLeague), count(ConferenceLeague)});
    }
}

const Nation* NationDatabase::FindNation(int nationID) const {
    const auto nation = std::ranges::find(NATIONS, nationID, &Nation::GetNationID);
    return nation != NATIONS.end() ? &*nation : nullptr;
}

int NationDatabase::GetRandomNationality() const {
    // The drawn number is itself used as the id, which is why ids may not have gaps.
    return Random::Range(0, GetNationCount());
}

int NationDatabase::GetRandomNationalityWithBias(int nationID) const {
    // The second draw can also give `nationID`: with 20 nations and even draws, its chance is 0.8
    // + 0.2 / 20 = 0.81.
    return Random::Value() < kHomeNationBias ? nationID : GetRandomNationality();
}

}  // namespace pitchmoor
