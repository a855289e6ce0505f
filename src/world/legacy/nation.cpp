/*
 * Decides what a final position earns a club and supplies a nation's names. `GetPositionSpot`
 * chooses by competition type and league level, turning to `GetContinentalSpot` for the top
 * league, and `GetCompetitionOf` maps the resulting zone to a competition. The continental zones
 * follow the spots set from outside; while these are 0, no position from 1 upwards earns one.
 */
#include "world/legacy/nation.h"

#include "engine/text/localization.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

constexpr int kGroupQualifiers = 2;
constexpr int kPromotedClubs = 3;
/// Whatever the size of the league.
constexpr int kFirstRelegatedPosition = 18;

}  // namespace

Nation::Nation(int nationID, std::string nationName, std::vector<std::string> leagueNames,
               std::vector<std::string> cupNames)
    : _nationID(nationID),
      _nationName(std::move(nationName)),
      _leagueNames(std::move(leagueNames)),
      _cupNames(std::move(cupNames)) {}

std::string Nation::GetNationName() const {
    // The stored name is part of the translation key: "No club" is looked up as "NT_No club".
    return Localization::Translate("NT_" + _nationName);
}

std::string Nation::GetFlag() const {
    return "Flags/" + std::to_string(_nationID);
}

std::string Nation::GetLeagueName(int index) const {
    return index >= 0 && index < std::ssize(_leagueNames) ? _leagueNames[index] : "";
}

std::string Nation::GetCupName() const {
    // Only the first cup in the list is used.
    return _cupNames.empty() ? "" : Trim(_cupNames.front());
}

PositionSpot Nation::GetPositionSpot(int leagueLevel, int finalPosition, CompetitionType competitionType) const {
    using enum PositionSpot;
    // In a group, positions 1 and 2 give `Promotion`, which here means going through; there is no
    // relegation.
    if (competitionType == CompetitionType::International) return finalPosition <= kGroupQualifiers ? Promotion : None;
    if (competitionType != CompetitionType::League) return None;

    const bool isTop = leagueLevel == 0;
    const PositionSpot reward = isTop                             ? GetContinentalSpot(finalPosition)
                                : finalPosition <= kPromotedClubs ? Promotion
                                                                  : None;
    // A reward comes before relegation, so a position that falls in both zones keeps the reward.
    if (reward != None) return reward;

    // Below the top, the last league has nowhere to send clubs: with two leagues level 1 does not
    // relegate, with three it does.
    const bool relegates = isTop || leagueLevel != std::ssize(_leagueNames) - 1;
    return relegates && finalPosition >= kFirstRelegatedPosition ? Relegation : None;
}

PositionSpot Nation::GetContinentalSpot(int finalPosition) const {
    const InternationalCompetitionSpots& spots = _internationalCompetitionSpots;
    // The zones follow one another, and `lastPosition` is the running end of each. With 4, 2 and 1
    // spots they end at 4, 6 and 7, so position 5 gives `EuropaLeague` and position 8 gives
    // `None`.
    int lastPosition = spots.GetChampionsLeagueSpots();
    if (finalPosition <= lastPosition) return PositionSpot::ChampionsLeague;
    lastPosition += spots.GetEuropaLeagueSpots();
    if (finalPosition <= lastPosition) return PositionSpot::EuropaLeague;
    lastPosition += spots.GetConferenceLeagueSpots();
    return finalPosition <= lastPosition ? PositionSpot::ConferenceLeague : PositionSpot::None;
}

InternationalCompetition GetCompetitionOf(PositionSpot spot) {
    switch (spot) {
        case PositionSpot::ChampionsLeague: return InternationalCompetition::ChampionsLeague;
        case PositionSpot::EuropaLeague: return InternationalCompetition::EuropaLeague;
        case PositionSpot::ConferenceLeague: return InternationalCompetition::ConferenceLeague;
        default: return InternationalCompetition::None;
    }
}

}  // namespace pitchmoor
