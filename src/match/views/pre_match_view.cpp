/*
 * Builds the screen that stands before a fixture and wires its buttons to play, simulate or skip
 * it. The constructor lays out the fixture panel and the notice for its absence, and so provides
 * the widgets that the later calls use. `SetData` chooses between the two, and either path also
 * sets which buttons show and what they do. The dribbling toggle is independent of the fixture and
 * is synced when the view is enabled.
 */
#include "match/views/pre_match_view.h"

#include <fmt/core.h>

#include "career/game_manager.h"
#include "career/time_controller.h"
#include "engine/text/localization.h"
#include "match/match_choices.h"
#include "match/pitch/dribbling_mode_toggle.h"
#include "match/views/team_banner.h"
#include "progression/objectives/objective_screens.h"
#include "shell/kit.h"
#include "shell/navigation.h"
#include "world/local_names.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kKitSize = 260;

// A domestic league is told by its week number, any other competition by the name of the slot.
std::string CompetitionLine(const PlayableFixtureContext& context) {
    if (!context.IsDomesticLeague()) {
        return fmt::format("{} - {}", context.GetLocalCompetitionName(), LocalName(context.GetSlot()));
    }
    return fmt::format("{} - {} {}", context.GetLocalCompetitionName(), Localization::Translate("week"),
                       context.GetRound().GetRoundNumber());
}

// Any role but the first two falls to the reserve text, so a new `MatchRole` would get it without
// an error.
const char* CommentTerm(MatchRole role) {
    switch (role) {
        case MatchRole::Starter: return "manager_startingxi_description";
        case MatchRole::Substitute: return "manager_substitute_description";
        default: return "manager_reserve_description";
    }
}

void SetAdvancedDribbling(bool enabled) {
    DribblingModeToggle::SetCurrentMode(enabled ? DribblingMode::Advanced : DribblingMode::Standard);
}

Element Remark(const char* icon, Color color, const Words& speaker, Element words) {
    return Card(Row(Icon(icon, color, kLargeIcon), Lines(Label(speaker, kLabel), std::move(words)).Grow()).Gap(kGap));
}

}  // namespace

// The simulate and skip buttons look alike, with the same term and icon. They are never shown
// together, since `OfferChoices` gives them opposite states.
PreMatchView::PreMatchView(Node& root) : Component(root) {
    Page(root, Term("prematch_title"), BuildFixturePanel().Ref(_fixturePanel),
         EmptyNote("event_busy", Term("prematch_no_fixture")).Ref(_noFixturePanel),
         Embed<ClosestObjectives>().Ref(_objectives),
         ToggleRow("advanced_dribbling", Term("prematch_advanced_dribbling"), _advancedDribblingToggle),
         Footer(Line(SecondaryButton("simulate", Term("prematch_simulate"), "fast_forward").Grow().Ref(_simMatchButton),
                     PrimaryButton("play", Term("prematch_play"), "play_arrow").Grow().Ref(_playMatchButton),
                     PrimaryButton("skip", Term("prematch_simulate"), "fast_forward").Grow().Ref(_skipMatchButton))));
}

Element PreMatchView::BuildFixturePanel() {
    return Column(HeroCard(Label(_compAndDateText, kLabel.Centered().Lines(2)),
                           Versus(_hometeam, Label(Term("prematch_versus"), kTitle.In(kMuted)), _awayteam, kKitSize)),
                  Remark("record_voice_over", kAccent, Term("prematch_manager"), Label(_managerComment)),
                  Remark("healing", kBad, Term("prematch_physio"), Label(Term("prematch_injured"))).Ref(_injuryNote))
        .Gap(kGap);
}

void PreMatchView::OnEnable() {
    // Set without notifying, so that showing the current mode is not taken for a choice by the
    // user.
    _advancedDribblingToggle->SetOnWithoutNotify(DribblingModeToggle::CurrentMode() == DribblingMode::Advanced);
    ListenWhileEnabled(_advancedDribblingToggle->OnValueChanged, &SetAdvancedDribbling);
}

void PreMatchView::SetData(const ScreenData& data) {
    _objectives->SetClosestObjectives();
    if (const auto* context = std::any_cast<PlayableFixtureContext>(&data)) return ShowFixture(*context);
    // The pointer form of `any_cast` gives null for another type instead of throwing. Such data
    // leaves the panels and buttons as they were, and only empty data asks for the current
    // fixture.
    if (data.has_value()) return;

    const auto current = TimeController::Instance->GetCurrentPlayerFixture();
    current ? ShowFixture(*current) : ShowNoFixture();
}

void PreMatchView::ShowFixture(const PlayableFixtureContext& context) {
    _fixturePanel->SetActive(true);
    _noFixturePanel->SetActive(false);
    _hometeam->Show(context.GetHomeClub());
    _awayteam->Show(context.GetAwayClub());
    _compAndDateText->SetPlainText(CompetitionLine(context));
    SetManagerComment(context);

    OfferChoices(CanTakePart(context));
    // The listeners run long after this call, so each keeps its own copy of the context and not
    // the reference.
    _playMatchButton->SetListener([context] { PlayMatch(context); });
    _simMatchButton->SetListener([context] { SimulateMatchWithPlayer(context); });
    _skipMatchButton->SetListener([context] { SimulateMatchWithoutPlayer(context); });
}

void PreMatchView::ShowNoFixture() {
    _fixturePanel->SetActive(false);
    _noFixturePanel->SetActive(true);
    // The one button left is the skip button, which here advances time instead of simulating a
    // match for the user.
    OfferChoices(/*takesPart=*/false);
    _skipMatchButton->SetListener([] {
        Navigation::Instance->OpenMenu(CanvasKey::PlayerMenu);
        TimeController::Instance->CallOnAdvance(/*simAllGames=*/true);
    });
}

// One of the two sets is shown in either case, so the screen has a way onward.
void PreMatchView::OfferChoices(bool takesPart) {
    _playMatchButton->SetShown(takesPart);
    _simMatchButton->SetShown(takesPart);
    _skipMatchButton->SetShown(!takesPart);
}

void PreMatchView::SetManagerComment(const PlayableFixtureContext& context) {
    _managerComment->SetText(Term(CommentTerm(GetMatchRole(context))));
    // The injury note depends on the injury status alone, not on the role that chose the manager's
    // words.
    _injuryNote->SetActive(GameManager::Instance->GetInjuryStatus() > 0);
}

}  // namespace pitchmoor
