#pragma once

namespace pitchmoor {

/// What a table position leads to.
enum class PositionSpot {
    ChampionsLeague,
    EuropaLeague,
    ConferenceLeague,
    Promotion,
    PromotionPlayoff,
    Relegation,
    RelegationPlayoff,
    TournamentPlayoff,
    Advancing,
    None,
};

}  // namespace pitchmoor
