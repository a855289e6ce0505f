/*
 * Joins the match engine to the screen. `SetData` creates an engine for a fixture and resets the
 * views, `StartMatch` runs the engine's routine, and the `IMatchPresenter` overrides pass what the
 * match reports on to header, feed, scoreboard and banner. Outcomes travel the other way, from the
 * pitch events through this class to the engine. Moments are set up by an `IMomentStage` looked up
 * in the scene. Pausing acts on the global time scale, which has to be put back when the screen
 * goes.
 */
#include "match/views/match_view.h"

#include "engine/core/scene.h"
#include "match/audio_manager.h"
#include "match/highlight_list.h"
#include "match/match_rating.h"
#include "match/moment_stage.h"
#include "match/pitch/ingame_events.h"
#include "match/views/highlight_outcome_notification.h"
#include "match/views/ingame_scoreboard.h"
#include "match/views/match_feed.h"
#include "match/views/match_header.h"
#include "shell/frame.h"
#include "shell/kit.h"
#include "shell/menu_bar.h"
#include "shell/navigation.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kTopBarHeight = 160;

/// Its content keeps clear of the buttons in the two corners.
Element TopBar(Element content) {
    return Stack(std::move(content)).Height(kTopBarHeight).Padding({kTouchSize + kGap, 0}).AlignY(Align::Center);
}

// Hands the icon's text out through `iconText`, so that the icon can be changed later by setting
// another name.
Element CornerButton(std::string name, std::string icon, Text*& iconText) {
    return Tappable(std::move(name), Icon(std::move(icon)).Ref(iconText)).Size(kTouchSize).Centered();
}

IMomentStage* FindStage() {
    // The pitch is mounted in the in-game view, which is inactive between moments, so a search of
    // active nodes alone would miss it. Callers have to expect null.
    return Scene::Find<IMomentStage>(Inactive::Include);
}

}  // namespace

MatchView::MatchView(Node& root, HighlightList& highlights, const MatchEngine::Settings& settings)
    : Component(root), _highlights(highlights), _settings(settings) {
    // The order is the stacking order: the cover lies over both views and blocks their input, and
    // the buttons lie over the cover, so pause and mute still work while the match is paused.
    Mount(root, Stack(BuildOutgameView().Ref(_outgameView), BuildIngameView().Hidden().Ref(_ingameView),
                      BuildPauseCover().Hidden().Ref(_pauseCover), BuildButtons())
                    .Fill(kBackground)
                    .BlocksInput()
                    .OnLayer(Layer::FullScreen));
}

Element MatchView::BuildOutgameView() {
    const auto leave = [] { Navigation::Instance->OpenMenu(CanvasKey::PlayerMenu); };
    return Column(TopBar(Label(_competitionText, kLabel.Centered().Lines(2))),
                  List(Embed<MatchHeader>().Ref(_header), Embed<MatchFeed>().Grow().Ref(_feed),
                       PrimaryButton("start", Term("match_start"), "sports")
                           .Shortcut("Return")
                           .OnClick([this] { StartMatch(); })
                           .Ref(_startMatchButton),
                       List(EmptyNote("event_busy", Term("match_unavailable")),
                            PrimaryButton("continue", Term("match_leave")).OnClick(leave))
                           .Ref(_unavailableNote))
                      .Grow()
                      .Padding({kMargin, 0, kMargin, kGap}));
}

Element MatchView::BuildIngameView() {
    // The slot comes first, so that the scoreboard and the banner lie over the pitch.
    return Stack(Stack().Ref(_pitchSlot),
                 TopBar(Embed<IngameScoreboard>().Ref(_scoreboard)).Fill(kBar).SelfY(Align::Start),
                 Embed<HighlightOutcomeNotification>().Ref(_banner));
}

Element MatchView::BuildPauseCover() {
    return Column(Label(Term("match_paused"), kTitle.Centered()),
                  PrimaryButton("resume", Term("Continue"), "play_arrow").OnClick([this] { PauseMatch(); }))
        .Gap(kCardPadding)
        .Padding({4 * kMargin, 0})
        .AlignY(Align::Center)
        .Fill(kScrim)
        .BlocksInput();
}

Element MatchView::BuildButtons() {
    return Row(CornerButton("mute", "volume_up", _muteIcon).OnClick([this] { ToggleMute(); }), Spacer(),
               CornerButton("pause", "pause", _pauseIcon).Shortcut("Escape").OnClick([this] { PauseMatch(); }))
        .Height(kTopBarHeight)
        .Padding({kSmallGap, 0})
        .SelfY(Align::Start);
}

void MatchView::OnCreate() {
    // One handler serves all four events, since each brings its outcome along.
    for (auto* event : {&IngameEvents::OnGoalScored, &IngameEvents::OnAssistGiven, &IngameEvents::OnGoalkeeperSave,
                        &IngameEvents::OnPossessionLost}) {
        Listen(*event, this, &MatchView::SetHighlightOutcome);
    }
}

/// However the screen is left, the rest of the game finds things as they were.
void MatchView::OnDisable() {
    SwitchScreen(/*toIngame=*/false);
    // Leaving while paused would otherwise keep game time at 0 on the screens that follow.
    SetPaused(false);
    ToggleUI(true);
    if (AudioManager::Instance) AudioManager::Instance->StopAllSounds();
}

void MatchView::SetData(const ScreenData& data) {
    const auto* context = std::any_cast<PlayableFixtureContext>(&data);
    // Data of another kind leaves the current match as it is.
    if (!context) return;

    // The routine of an earlier match runs on the engine that the next line destroys, so it has to
    // end first.
    StopAllRoutines();
    _engine = MatchEngine::Create(*context, *this, _highlights, _settings);
    ToggleUI(false);
    _competitionText->SetPlainText(context->GetLocalCompetitionName());
    _header->Reset(*context);
    _feed->Clear();
    // Exactly one of the two shows: the start button when there is an engine, or the note with its
    // way out when `Create` gave none.
    _startMatchButton->SetActive(_engine != nullptr);
    _unavailableNote->SetActive(!_engine);
}

void MatchView::StartMatch() {
    // The button doubles as the record that the match has not begun. Once it is inactive, a
    // further call does nothing until `SetData` brings it back.
    if (!_engine || !_startMatchButton->IsActiveSelf()) return;
    _startMatchButton->SetActive(false);
    AudioManager::Instance->StartPlayAmbient();
    if (IMomentStage* stage = FindStage()) stage->ChangePitchPattern();
    StartRoutine(_engine->GameStart());
}

void MatchView::SetHighlightOutcome(HighlightOutcome outcome) {
    // The events are listened to from creation on, so one may arrive before a fixture has brought
    // an engine.
    if (_engine) _engine->SetHighlightOutcome(outcome);
}

void MatchView::SetPaused(bool paused) {
    _isPaused = paused;
    _pauseIcon->SetText(paused ? "play_arrow" : "pause");
    _pauseCover->SetActive(paused);
    // Resuming sets the scale to 1, not to whatever it was before the pause.
    Time::SetScale(paused ? 0 : 1);
}

void MatchView::ToggleMute() {
    AudioManager::Instance->ToggleMute();
    // Read back from the manager, so that the icon shows its actual state.
    _muteIcon->SetText(AudioManager::Instance->IsMuted() ? "volume_off" : "volume_up");
}

void MatchView::ToggleUI(bool status) {
    SetMenuBarVisible(status);
    if (Frame::Instance) Frame::Instance->GetCurrencySlot().SetActive(status);
}

void MatchView::SetTimer(int minute) {
    _header->SetTimer(minute);
}

void MatchView::UpdateScore(const MatchScore& score) {
    _header->UpdateScore(score);
    // Worked out afresh from the whole list of highlights at each score update.
    _header->SetLiveRating(GetLiveGameRating(_highlights.GetHighlights()));
}

void MatchView::UpdatePenaltyScoreText(const MatchScore& score) {
    _header->UpdatePenaltyScoreText(score);
}

void MatchView::SetPlayerPlayingText(bool isPlaying) {
    _header->SetPlayerPlayingText(isPlaying);
}

void MatchView::CreateHighlight(const FeedEntry& entry, const MatchScore& score) {
    _feed->Add(entry, score);
    AudioManager& audio = *AudioManager::Instance;
    if (entry.type == HighlightType::GameStart) audio.PlayWhistle();
    if (entry.type == HighlightType::GameOver) {
        audio.PlayWhistle(AudioManager::kFinalWhistle);
        audio.StopAllSounds();
    }
}

void MatchView::SwitchScreen(bool toIngame) {
    _ingameView->SetActive(toIngame);
    _outgameView->SetActive(!toIngame);
}

bool MatchView::GenerateHighlight(int teammates, int opponents, std::optional<IngameSituation> situation) {
    FillScoreboard();
    IMomentStage* stage = FindStage();
    // False when there is no stage or when the stage could not set the moment up.
    return stage && stage->GenerateHighlight(_engine->GetContext(), teammates, opponents, _engine->GetTeam(Side::Home),
                                             _engine->GetTeam(Side::Away), situation);
}

bool MatchView::SetupPenaltyHighlight() {
    FillScoreboard();
    IMomentStage* stage = FindStage();
    return stage && stage->SetupPenaltyHighlight(_engine->GetContext(), _engine->GetTeam(Side::Home),
                                                 _engine->GetTeam(Side::Away));
}

bool MatchView::IsAimingPenalty() const {
    const IMomentStage* stage = FindStage();
    return stage && stage->IsAimingPenalty();
}

void MatchView::ShowOutcome(HighlightOutcome outcome, float seconds) {
    // The score or the minute may have moved on since the moment was set up.
    FillScoreboard();
    _banner->ShowNotification(outcome, seconds);
}

// Needs `_engine` to be set; it is reached only through the presenter overrides.
void MatchView::FillScoreboard() {
    const MatchScore& score = _engine->GetScore();
    _scoreboard->SetDetails(_engine->GetContext(), score.home.goals, score.away.goals, _engine->GetMinute());
}

}  // namespace pitchmoor
