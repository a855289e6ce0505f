/*
 * Declares a list screen and its cards: SetData fills the screen by calling SetDetails on one card
 * per club record, and the card sets up its offer button last.
 */
#pragma once

#include "engine/canvas/row_list.h"
#include "progression/objectives/objective_rows.h"
#include "shell/kit/gauges.h"
#include "shell/kit/kit_view.h"
#include "shell/settable.h"

namespace pitchmoor {

class InterestedClub;

/// One club that wants the user: what it asks of him, and the way to its offer.
class InterestedClubItem : public Component {
public:
    explicit InterestedClubItem(Node& node);

    void SetDetails(const InterestedClub& record);

private:
    void SetNegotiateButton(int clubId, bool allReached);

    Widget* _card = nullptr;
    Button* _clubOverviewButton = nullptr;
    KitView* _kit = nullptr;
    Text* _clubName = nullptr;
    Image* _flag = nullptr;
    Text* _leagueName = nullptr;
    BadgeView* _rating = nullptr;
    Node* _objectives = nullptr;
    // Refilled by SetDetails; when it stays empty, the whole _objectives block is hidden.
    RowList<TransferObjective> _transferObjectives;
    Button* _removeButton = nullptr;
    CaptionButton* _negotiateButton = nullptr;
};

// The list of interested clubs, with a note that shows when no card was added.
class InterestedClubView : public Component, public ISettable {
public:
    explicit InterestedClubView(Node& root);

    void SetData(const ScreenData& data) override;

private:
    RowList<InterestedClubItem> _items;
    Node* _noClubsItem = nullptr;
};

}  // namespace pitchmoor
