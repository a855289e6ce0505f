#pragma once

#include "shell/kit/buttons.h"
#include "shell/kit/gauges.h"
#include "shell/kit/kit_view.h"
#include "shell/settable.h"
#include "world/reference/club_definition.h"

namespace pitchmoor {

/// The card at the top of a screen about a team: its kit, name, nation and rating.
class TeamCard : public Component {
public:
    explicit TeamCard(Node& node);

    void Show(const ClubDefinitionSO& team, const std::string& name, const std::string& subtitle, int rating);

private:
    Widget* _card = nullptr;
    KitView* _kit = nullptr;
    Text* _name = nullptr;
    Image* _flag = nullptr;
    Text* _subtitle = nullptr;
    BadgeView* _rating = nullptr;
};

/// Any club of the world, with the ways to its table and fixtures, and for gems to an offer from it.
class ClubOverview : public Component, public ISettable {
public:
    explicit ClubOverview(Node& node);

    void SetData(const ScreenData& data) override;

private:
    void Show(const ClubDefinitionSO& club);
    void SetButtons(const ClubDefinitionSO& club);
    void SetForceTransferButton(const ClubDefinitionSO& club);
    void ForceTransfer(const ClubDefinitionSO& club, int cost);

    TeamCard* _card = nullptr;
    Text* _leagueName = nullptr;
    Text* _leagueRankingText = nullptr;
    Text* _internationalCompetition = nullptr;
    Button* _leagueTableButton = nullptr;
    Button* _internationalCompetitionButton = nullptr;
    Button* _scheduleButton = nullptr;
    Node* _forceTransfer = nullptr;
    CaptionButton* _forceTransferButton = nullptr;
};

}  // namespace pitchmoor
