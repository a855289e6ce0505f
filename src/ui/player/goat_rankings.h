#pragma once

#include <optional>
#include <vector>

#include "career/save/goat_ranking_player.h"
#include "career/save/save_participant.h"
#include "engine/canvas/row_list.h"
#include "shell/kit/basics.h"
#include "shell/settable.h"

namespace pitchmoor {

/// One line of the all-time ranking.
class GOATRankingsPlayerObject : public Component {
public:
    explicit GOATRankingsPlayerObject(Node& node, float corner = 0);

    void SetPlayer(const std::string& ranking, const GOATRankingPlayer& player);

private:
    Widget* _row = nullptr;
    Text* _ranking = nullptr;
    Text* _playerFullName = nullptr;
    Image* _flag = nullptr;
    Text* _myPlayerIndicator = nullptr;
    Text* _nationalityAndAmountOfClubs = nullptr;
    Text* _goals = nullptr;
    Text* _assists = nullptr;
    Text* _goalContributions = nullptr;
};

/// The ten greatest goal contributors of all time: legends that are made up once and saved, and the user if he
/// overtakes one.
class GOATRankings : public Component, public ISettable, public ISaveParticipant {
public:
    static constexpr std::size_t GeneratedPlayerCount = 10;

    explicit GOATRankings(Node& root);

    void SetData(const ScreenData& data) override;

    // Both top the legends up.
    const std::vector<GOATRankingPlayer>& GetPlayers();
    void LoadData(std::vector<GOATRankingPlayer> players);

    /// Empty without a career. League goals and assists count only in a top division.
    static std::optional<GOATRankingPlayer> CreateCurrentPlayerRanking();

private:
    LoadStep GetLoadStep() const override { return LoadStep::AllTimeRanking; }
    void WriteTo(SaveData& save) override;
    void RestoreFrom(SaveData& save) override;
    /// The legends outlive a career.
    void ResetForNewCareer() override {}

    void EnsurePlayersGenerated();

    std::vector<GOATRankingPlayer> _players;
    RowList<GOATRankingsPlayerObject> _rows;
    GOATRankingsPlayerObject* _currentPlayerObject = nullptr;
};

}  // namespace pitchmoor
