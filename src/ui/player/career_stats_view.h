#pragma once

#include <optional>
#include <string>

#include "shell/kit/kit_view.h"
#include "shell/settable.h"

namespace pitchmoor {

class Club;
class PlayerSeason;
class Statistics;

/// One season at one club, or all games for the national team.
class CareerStatsClubObject : public Component {
public:
    explicit CareerStatsClubObject(Node& node);

    /// The national team has no season.
    void SetClub(std::optional<int> season, const Club& club, const Statistics& totals, float averageRating,
                 int titles);

private:
    Text* _seasonText = nullptr;
    KitView* _kit = nullptr;
    Text* _clubNameText = nullptr;
    Text* _gamesText = nullptr;
    Text* _goalsText = nullptr;
    Text* _assistsText = nullptr;
    Text* _ratingText = nullptr;
};

/// One move between clubs.
class CareerStatsTransferObject : public Component {
public:
    explicit CareerStatsTransferObject(Node& node);

    void SetText(bool freeTransfer, const Club& club, int transferSum);

private:
    Text* _transferText = nullptr;
};

/// The user's career, season by season and move by move.
class CareerStatsView : public Component, public ISettable {
public:
    explicit CareerStatsView(Node& root);

    void SetData(const ScreenData& data) override;

private:
    void SpawnSeasonObject(const PlayerSeason& season);
    void SpawnTransferObject(const PlayerSeason& season);
    void SetNationalTeamStats();

    Node* _rootObject = nullptr;
    CareerStatsClubObject* _nationalTeamStats = nullptr;
};

}  // namespace pitchmoor
