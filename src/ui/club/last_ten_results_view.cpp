/*
 * Draws the latest results of the user's club as a row of lettered dots. Refresh reads the
 * fixtures from the schedule each time and keeps no results of its own. It runs when the view is
 * enabled, when a result of the club is registered and when a player changes team.
 */
#include "ui/club/last_ten_results_view.h"

#include "competitions/schedule_generator_v2.h"
#include "engine/text/localization.h"
#include "shell/colors.h"
#include "ui/club/match_object.h"
#include "ui/club/shown_club.h"
#include "world/people/player.h"

namespace pitchmoor {

using namespace Theme;

ResultCircle::ResultCircle(Node& node) : Component(node) {
    constexpr float kSize = 78;
    Mount(node, Badge(_dot, kSize).Radius(kRound).SelfX(Align::Center));
}

void ResultCircle::SetResult(const std::string& letter) {
    constexpr std::pair<const char*, Color> kOutcomes[] = {
        {"W", Colors::PositiveEffectColor}, {"D", Colors::NeutralEffectColor}, {"L", Colors::NegativeEffectColor}};
    // GetLetter hands over translated letters, so the comparison translates too. The "-" of an
    // unused dot is meant to match none and falls through to the empty look.
    for (const auto& [term, color] : kOutcomes) {
        if (letter == Localization::Translate(term)) return _dot->SetValue(letter, color);
    }
    _dot->SetValue({}, kRaised);
}

LastTenResultsView::LastTenResultsView(Node& node) : Component(node) {
    Element dots = Row();
    // The loop variable is a reference to the pointer, so Ref fills the slot in _results and not a
    // copy.
    for (ResultCircle*& dot : _results) dots.Append(Embed<ResultCircle>().Grow().Ref(dot));
    Mount(node, Card(Label(Term("results_title"), kLabel), std::move(dots),
                     Label(Term("results_none"), kSmall).Hidden().Ref(_noResultsNote)));
}

void LastTenResultsView::Refresh() {
    const int clubId = GetUsersClubId();
    // With -1 for the nationality, only the club's own matches count.
    auto played = ScheduleGeneratorV2::Instance->GetFixturesForTeam(clubId, /*nationalityId=*/-1);
    std::erase_if(played, [](const auto& fixture) { return !fixture.FixtureIsPlayed(); });
    _noResultsNote->SetShown(played.empty());

    // Of 14 played matches the first 4 are skipped; of 6 none are, and the last four dots get "-".
    std::size_t next = played.size() > _results.size() ? played.size() - _results.size() : 0;
    for (ResultCircle* dot : _results) dot->SetResult(next < played.size() ? GetLetter(clubId, played[next++]) : "-");
}

std::string LastTenResultsView::GetLetter(int clubId, const PlayableFixtureContext& context) {
    const int margin = GetWinningMargin(context.GetFixture(), clubId);
    return Localization::Translate(margin > 0 ? "W" : margin < 0 ? "L" : "D");
}

void LastTenResultsView::OnEnable() {
    ListenWhileEnabled(ScheduleGeneratorV2::OnFixtureResultRegistered, this,
                       &LastTenResultsView::OnFixtureResultRegistered);
    ListenWhileEnabled(Player::OnTeamChanged, this, &LastTenResultsView::Refresh);
    // Catches up on results registered while the view was disabled and not listening.
    Refresh();
}

void LastTenResultsView::OnFixtureResultRegistered(const PlayableFixtureContext& context) {
    if (context.GetFixture().Involves(GetUsersClubId())) Refresh();
}

}  // namespace pitchmoor
