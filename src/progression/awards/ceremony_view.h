#pragma once

#include "career/ranking_player.h"
#include "engine/canvas/row_list.h"
#include "shell/settable.h"

namespace pitchmoor {

/// "Golden Boot winner", as the ceremony's title says it.
std::string PrizeWinnerTitle(PersonalPrize prize);
/// "Harbour Athletic (34 years old, 84 rating)", with markup, for a row of the ranking.
std::string NomineeDetails(const std::string& club, int age, int rating);

class Button;
class Image;
class Text;

/// One of the places behind the winner.
class PlayerRanking : public Component {
public:
    explicit PlayerRanking(Node& node);

    /// Fills the row, which keeps its room but is not seen until it slides in after the delay.
    void AnnouncePlayer(int place, const RankingPlayer& entry, float delay, PersonalPrize prize);

private:
    void SlideIn(float delay);

    Widget* _row = nullptr;
    Image* _flag = nullptr;
    Text* _playerRankingText = nullptr;
    Text* _playerNameText = nullptr;
    Text* _goalsText = nullptr;
    Text* _assistsText = nullptr;
    Text* _votePercentageText = nullptr;
};

/// The card that keeps the winner's name until the end.
class PrizeWinnerObject : public Component {
public:
    explicit PrizeWinnerObject(Node& node);

    void SetWinner(const RankingPlayer& entry, bool showVote = true);
    void ResetWinner();

private:
    Widget* _card = nullptr;
    Node* _suspense = nullptr;
    Node* _dataParent = nullptr;
    Image* _flag = nullptr;
    Text* _playerName = nullptr;
    Text* _playerClub = nullptr;
    Text* _ageAndRating = nullptr;
    Text* _goalsText = nullptr;
    Text* _assistsText = nullptr;
    Text* _votePercentageText = nullptr;
    Node* _voteFigure = nullptr;
};

/// The ceremony's screen: it counts down from the last place to the winner, and only then can be closed.
class CeremonyView : public Component, public ISettable {
public:
    explicit CeremonyView(Node& root);

    /// Takes a `CeremonyProgramme`. Without one it stays as it is.
    void SetData(const ScreenData& data) override;

private:
    void FadeIn();

    Widget* _background = nullptr;
    Image* _prizeTrophy = nullptr;
    Text* _prizeText = nullptr;
    PrizeWinnerObject* _winnerData = nullptr;
    Widget* _winnerPanel = nullptr;
    Node* _table = nullptr;
    Node* _voteHeading = nullptr;
    RowList<PlayerRanking> _top10Root;
    Button* _closeButton = nullptr;
};

}  // namespace pitchmoor
