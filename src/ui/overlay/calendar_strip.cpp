/*
 * Shows a row of week cards and slides it to the week that time has reached. Prepare must come
 * first: it sets the team and the first order, caches the fixtures, builds the cards and snaps to
 * the present. AnimateToTimePointAsync then extends the row if needed and scrolls. Cards stand for
 * consecutive orders from _firstOrder on, and positions, building and marking all rely on that.
 */
#include "ui/overlay/calendar_strip.h"

#include <algorithm>

#include "career/game_manager.h"
#include "career/time_controller.h"
#include "competitions/schedule_generator_v2.h"
#include "engine/math/easing.h"
#include "world/local_names.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kSpacing = 24;
// From one card's left edge to the next: 296 + 24 = 320.
constexpr float kStepWidth = SimmingCalendarWeek::kWidth + kSpacing;
constexpr float kMoveDuration = 0.25f;
constexpr int kTrailingSlots = 2;
// With no target, the row reaches six slots ahead plus the two trailing ones, so nine cards with
// the present one.
constexpr int kSlotsWithoutTarget = 6;

}  // namespace

SimmingCalendarContentWidget::SimmingCalendarContentWidget(Node& node) : Component(node) {
    Mount(node, List(Label(_teamNameText, kSmall.OneLine()),
                     Stack(_spawnedWeeks.In(Stack().AlignX(Align::Start).Ref(_content))).Clipped())
                    .Hidden()
                    .Ref(_strip));
}

void SimmingCalendarContentWidget::Prepare(TimePoint now, int playerClubId, int playerNationalityId,
                                           const std::optional<PlayableFixtureContext>& targetFixture) {
    ClearWidget();
    _playerClubId = playerClubId;
    _playerNationalityId = playerNationalityId;
    // Set before any card is built, because FindFixture and the current mark both read
    // _currentOrder.
    _firstOrder = _currentOrder = now.Order();
    BuildFixtureCache();

    const ClubDefinitionSO* team = GetDisplayClub(targetFixture);
    _teamNameText->SetPlainText(team ? LocalName(*team) : "");
    const int end = targetFixture ? targetFixture->GetTimePoint().Order() : _currentOrder + kSlotsWithoutTarget;
    // The maximum keeps the present week in the row even if the target lies before it.
    EnsureBuiltThrough(std::max(_currentOrder, end) + kTrailingSlots);
    SnapToOrder(_currentOrder);
    _strip->SetActive(true);
}

Routine SimmingCalendarContentWidget::AnimateToTimePointAsync(TimePoint target) {
    // Read again so that cards added now reflect the latest schedule; cards already in the row are
    // not refilled.
    BuildFixtureCache();
    if (!_spawnedWeeks.empty()) EnsureBuiltThrough(target.Order() + kTrailingSlots);

    const float start = _content->localPosition.x;
    // HasCard is asked again after each frame, so the slide ends early if the target's card is
    // gone by then.
    for (float elapsed = 0; elapsed < kMoveDuration && HasCard(target.Order());) {
        elapsed += Time::RealDeltaTime();
        _content->localPosition.x = Lerp(start, GetScrollOf(target.Order()), Ease::SmoothStep(elapsed / kMoveDuration));
        co_await NextFrame();
    }
    SetCurrentOrder(target.Order());
}

void SimmingCalendarContentWidget::SnapToOrder(int order) {
    if (!HasCard(order)) return;
    _content->localPosition.x = GetScrollOf(order);
    SetCurrentOrder(order);
}

void SimmingCalendarContentWidget::ClearWidget() {
    _strip->SetActive(false);
    _spawnedWeeks.Clear();
    _playerFixtures.clear();
}

void SimmingCalendarContentWidget::BuildFixtureCache() {
    _playerFixtures = ScheduleGeneratorV2::Instance->GetFixturesForTeam(_playerClubId, _playerNationalityId);
}

bool SimmingCalendarContentWidget::IsPlayerTeam(const ClubDefinitionSO* club) const {
    // Without this, a null club would equal a national team that was not found. The national team
    // counts as the player's only while he is selected for it.
    if (!club) return false;
    return club->GetClubId() == _playerClubId ||
           (club == RuntimeClubs::GetNationalTeamDefinitionByNationId(_playerNationalityId) &&
            GameManager::Instance->IsSelectedForNationalTeam());
}

const ClubDefinitionSO* SimmingCalendarContentWidget::GetDisplayClub(
    const std::optional<PlayableFixtureContext>& targetFixture) const {
    if (targetFixture && IsPlayerTeam(targetFixture->GetHomeClub())) return targetFixture->GetHomeClub();
    if (targetFixture && IsPlayerTeam(targetFixture->GetAwayClub())) return targetFixture->GetAwayClub();
    // With no target, or one that involves neither of his teams, the club comes first and the
    // national team second; the result may still be null, and Prepare then shows an empty name.
    const ClubDefinitionSO* club = RuntimeClubs::GetClubDefinitionById(_playerClubId);
    return club ? club : RuntimeClubs::GetNationalTeamDefinitionByNationId(_playerNationalityId);
}

// An unplayed fixture in the slot wins over a played one. If all are played, the last is given for
// the current slot only, so that its card still shows the match; other slots count as free. The
// pointer leads into _playerFixtures and is good only until that cache is rebuilt or cleared.
const PlayableFixtureContext* SimmingCalendarContentWidget::FindFixture(int order) const {
    const PlayableFixtureContext* lastPlayed = nullptr;
    for (const PlayableFixtureContext& fixture : _playerFixtures) {
        if (fixture.GetTimePoint().Order() != order) continue;
        if (!fixture.FixtureIsPlayed()) return &fixture;
        lastPlayed = &fixture;
    }
    return order == _currentOrder ? lastPlayed : nullptr;
}

void SimmingCalendarContentWidget::EnsureBuiltThrough(int order) {
    // Goes on where the row ends: with _firstOrder 40 and nine cards, the next is 49. Asking for
    // an order already covered adds nothing.
    for (int next = _firstOrder + static_cast<int>(_spawnedWeeks.size()); next <= order; ++next) {
        CalendarSlotVisualData data{.time = TimePoint::FromOrder(next)};
        // Each card answers for its own week, not for the week the clock stands in.
        data.isTransferWindow = TimeController::Instance->IsTransferWindowWeek(data.time.week);
        if (const PlayableFixtureContext* fixture = FindFixture(next)) {
            const bool atHome = IsPlayerTeam(fixture->GetHomeClub());
            data.game = {atHome ? fixture->GetAwayClub() : fixture->GetHomeClub(), atHome,
                         fixture->GetLocalCompetitionName()};
        }

        SimmingCalendarWeek& card = _spawnedWeeks.Add();
        // The opposite of the scroll, so that scrolling to a card brings it to the left edge:
        // three slots on, the card lies at 960 and the content moves to -960.
        card.GetNode().localPosition.x = -GetScrollOf(next);
        card.SetWeekData(data);
        card.SetCurrent(next == _currentOrder);
    }
}

float SimmingCalendarContentWidget::GetScrollOf(int order) const {
    return -kStepWidth * static_cast<float>(order - _firstOrder);
}

void SimmingCalendarContentWidget::SetCurrentOrder(int order) {
    _currentOrder = order;
    // Counts orders along with the cards, so the previous mark is cleared in the same pass; an
    // order outside the row leaves no card marked.
    for (int cardOrder = _firstOrder; SimmingCalendarWeek * card : _spawnedWeeks)
        card->SetCurrent(cardOrder++ == order);
}

}  // namespace pitchmoor
