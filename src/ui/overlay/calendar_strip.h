/*
 * Holds a horizontal strip of calendar cards that is prepared for a player's club and nationality,
 * then scrolled to a target time point or moved to an order at once. An order is the position of a
 * card in time, and the cards are kept as one run of consecutive orders that begins at
 * _firstOrder.
 */
#pragma once

#include <optional>
#include <vector>

#include "competitions/playable_fixture_context.h"
#include "engine/canvas/row_list.h"
#include "ui/overlay/calendar_card.h"

namespace pitchmoor {

/// The row of cards, one for each time point, that scrolls along as the clock advances.
class SimmingCalendarContentWidget : public Component {
public:
    explicit SimmingCalendarContentWidget(Node& node);

    void Prepare(TimePoint now, int playerClubId, int playerNationalityId,
                 const std::optional<PlayableFixtureContext>& targetFixture);
    Routine AnimateToTimePointAsync(TimePoint target);
    void SnapToOrder(int order);
    void ClearWidget();

private:
    void BuildFixtureCache();
    bool IsPlayerTeam(const ClubDefinitionSO* club) const;
    const ClubDefinitionSO* GetDisplayClub(const std::optional<PlayableFixtureContext>& targetFixture) const;
    const PlayableFixtureContext* FindFixture(int order) const;
    void EnsureBuiltThrough(int order);
    // The index of a card is its order minus _firstOrder. With _firstOrder 10 and five cards,
    // orders 10 to 14 have a card, while 9 and 15 do not.
    bool HasCard(int order) const { return order >= _firstOrder && order - _firstOrder < std::ssize(_spawnedWeeks); }
    float GetScrollOf(int order) const;
    void SetCurrentOrder(int order);

    Node* _strip = nullptr;
    Node* _content = nullptr;
    Text* _teamNameText = nullptr;
    RowList<SimmingCalendarWeek> _spawnedWeeks;
    std::vector<PlayableFixtureContext> _playerFixtures;
    int _playerClubId = -1;
    int _playerNationalityId = -1;
    int _firstOrder = 0;
    int _currentOrder = 0;
};

}  // namespace pitchmoor
