#pragma once

#include "shell/settable.h"
#include "ui/club/club_overview.h"
#include "ui/club/club_ranking_view.h"

namespace pitchmoor {

/// A national team, the user's unless another is given, and how near he is to being picked for it.
class NationalTeamOverview : public Component, public ISettable {
public:
    explicit NationalTeamOverview(Node& root);

    void SetData(const ScreenData& data) override;
    static RankedClubs GetRankedNationalTeams();

private:
    void ShowSelection(const Club& team);
    void SetButtons(const std::shared_ptr<Club>& team);

    TeamCard* _card = nullptr;
    Text* _worldRankingText = nullptr;
    Text* _selectedText = nullptr;
    Image* _selectedBar = nullptr;
    CaptionButton* _retireButton = nullptr;
};

}  // namespace pitchmoor
