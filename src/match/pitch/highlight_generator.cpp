/*
 * Sets up one playable moment on the pitch: the user, the ball, the keeper and as many other
 * figures as are asked for. The public calls first make sure there is a user, then sort the two
 * clubs into his side and the opposing one, and build either a moment or a penalty. Building runs
 * in a fixed order, scene first, then the other figures, then labels and shadow, because each step
 * reads positions that the one before has set. Until the tutorial has been completed, an ordinary
 * moment becomes a lone start from the centre with time stopped.
 */
#include "match/pitch/highlight_generator.h"

#include "career/game_manager.h"
#include "competitions/match_settings.h"
#include "competitions/playable_fixture_context.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/preferences.h"
#include "engine/stage/camera.h"
#include "match/ai/goalkeeper_behaviour.h"
#include "match/audio_manager.h"
#include "match/pitch/ball.h"
#include "match/pitch/goal.h"
#include "match/pitch/ingame_settings.h"
#include "match/pitch/moment_squad.h"
#include "match/pitch/new_player_controller.h"
#include "match/pitch/pitch_art.h"
#include "match/pitch/pitch_figure.h"
#include "shell/tutorial.h"
#include "world/club.h"
#include "world/extensions.h"
#include "world/reference/club_definition.h"

namespace pitchmoor {

using namespace Pitch;

namespace {

constexpr std::string_view kTutorialKey = "TUT_Match";
constexpr Vec2 kIndicatorOffset{-1.65f, -1.65f};
// Slightly more than the 1.4 at which the user carries the ball, so it lies just ahead of his
// feet.
constexpr float kPenaltyStandOff = 1.45f;

/// How far from the goal line figures are placed.
struct Band {
    float minDistance;
    float maxDistance;
};
// Team-mates start 5 to 11 units in front of the goal line, further out than unmarked opponents,
// who start 2 to 6 in front of it.
constexpr Band kTeammateBand{5, 11};
/// Far enough up that a defender needs a couple of seconds to reach a ball that nobody moves.
constexpr Band kOpponentBand{2, 6};
constexpr float kTouchlineMargin = 0.5f;
// About one opponent in five ignores the team-mate he could mark and takes a place in the band.
constexpr float kUnmarkedChance = 0.2f;

// Every public way of building a moment asks this first, since `User` dereferences the player
// without a check.
bool HasUser() {
    if (GameManager::Instance->GetMyPlayer()) return true;
    Log::Warning("HighlightGenerator is missing required references.");
    return false;
}

const Player& User() {
    return *GameManager::Instance->GetMyPlayer();
}

/// The id under which the user's side appears in the fixture; -1 for a national team that does not exist.
int GetPlayerFixtureClubId(const PlayableFixtureContext& context) {
    if (!context.UsesNationalTeams()) return User().GetCurrentClubID();
    const ClubDefinitionSO* nationalTeam = RuntimeClubs::GetNationalTeamDefinitionByNationId(User().GetNationalityID());
    return nationalTeam ? nationalTeam->GetClubId() : -1;
}

bool IsPlayerTeamHome(const PlayableFixtureContext& context) {
    // Compares ids, not clubs, because for a national team the fixture holds the id from the
    // team's definition. Whenever the ids differ, the user's side is treated as the away side.
    return context.GetFixture().GetHomeClubId() == GetPlayerFixtureClubId(context);
}

int GetPlayerNationId(bool international, const Club& playerClub) {
    return international ? User().GetNationalityID() : playerClub.GetNationID();
}

/// His best friend first. For a national team, compatriots, of whom there are always five.
std::vector<Player*> GetTeammatePlayers(bool international, const Club& playerClub, int playerNationId) {
    return international ? CreateInternationalTeammates(playerNationId, playerClub) : GetClubTeammates(playerClub);
}

bool IsPlayingAtHome(bool international, const Club& home) {
    const auto own = GameManager::Instance->GetPlayingTeam(international);
    // With no playing team the answer is false, and the user is put on the away side.
    return own && own->GetClubID() == home.GetClubID();
}

Color GetHomeKitColor(const Club& home) {
    return home.GetPrimaryColor();
}

Color GetAwayKitColor(const Club& home, const Club& away) {
    // The home side keeps its primary colour. Red against red puts the visitors in their secondary
    // colour, but only an exact match does so, not two similar reds.
    return away.GetPrimaryColor() == home.GetPrimaryColor() ? away.GetSecondaryColor() : away.GetPrimaryColor();
}

/// Puts the first few on the pitch, afresh, and takes the others off.
std::vector<Node*> ActivatePlayerObjects(int count, const std::vector<Node*>& figures, Color color) {
    std::vector<Node*> active;
    for (Node* figure : figures) {
        // Switched off even if it is to be used, so that switching it on again enables its
        // components anew and nothing is left over from the last moment.
        figure->SetActive(false);
        // Asking for more figures than there are simply uses them all. The loop goes on past the
        // count to switch off the rest.
        if (std::ssize(active) >= count) continue;
        figure->SetActive(true);
        figure->Get<PitchFigure>()->SetShirtColor(color);
        active.push_back(figure);
    }
    return active;
}

/// Spreads the figures across the pitch; one with a partner usually stands between him and the goal instead.
void MovePlayerObjects(const std::vector<Node*>& figures, Band band, const std::vector<Node*>& partners) {
    const Rect view = Camera::Instance->GetView();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        Vec2 position;
        // The opponent with index `i` marks the team-mate with the same index. Opponents beyond
        // the number of team-mates have nobody to mark and are always spread out.
        if (i < partners.size() && Random::Value() > kUnmarkedChance) {
            const float ahead = Random::Range(0.5f, 2.0f);
            // Up to 2 to either side of the team-mate and 0.5 to 2 nearer the goal line.
            position = partners[i]->GetPosition() + Vec2(Random::Range(-2.0f, 2.0f), ahead);
        } else {
            const float lane = view.width / static_cast<float>(figures.size());
            // Each figure gets a lane, with enough scatter for neighbours to overlap. In a view 20
            // wide with four figures a lane is 5, and the figure with index 2 lands 10 to 16 from
            // the left edge. The one with index 3 could land at 21.5, which the clamp below brings
            // back to 19.5.
            position.x = view.x + lane * Random::Range(0.2f, 1.0f);
            position.x += lane * static_cast<float>(i) * Random::Range(0.9f, 1.1f);
            position.y = Random::Range(kGoalLine - band.maxDistance, kGoalLine - band.minDistance);
        }
        position.x = Clamp(position.x, view.x + kTouchlineMargin, view.Max().x - kTouchlineMargin);
        figures[i]->SetPosition(position);
        // Everyone faces the ball, so it must already lie where the moment starts.
        figures[i]->SetUp(Ball::Instance->GetPosition() - position);
    }
}

}  // namespace

void HighlightGenerator::ChangePitchPattern() {
    GetNode().GetInChildren<RandomizePitchPattern>()->ChangePitchPattern();
}

bool HighlightGenerator::IsAimingPenalty() const {
    return _cast.player.IsAimingPenalty();
}

// False means there is no user and the pitch was left untouched. The fixture decides which side is
// his.
bool HighlightGenerator::GenerateHighlight(const PlayableFixtureContext& fixtureContext, int numTeammates,
                                           int numOpponents, const Club& home, const Club& away,
                                           std::optional<IngameSituation> forcedSituation) {
    if (!HasUser()) return false;
    BuildMoment(TakeSides(fixtureContext.UsesNationalTeams(), IsPlayerTeamHome(fixtureContext), home, away),
                numTeammates, numOpponents, forcedSituation);
    return true;
}

bool HighlightGenerator::SetupPenaltyHighlight(const PlayableFixtureContext& fixtureContext, const Club& home,
                                               const Club& away) {
    if (!HasUser()) return false;
    BuildPenalty(TakeSides(fixtureContext.UsesNationalTeams(), IsPlayerTeamHome(fixtureContext), home, away));
    return true;
}

// For callers without a fixture: whether the user is at home follows from the team he is playing
// for.
void HighlightGenerator::GenerateHighlight(bool international, int numTeammates, int numOpponents, const Club& home,
                                           const Club& away, std::optional<IngameSituation> forcedSituation) {
    if (!HasUser()) return;
    BuildMoment(TakeSides(international, IsPlayingAtHome(international, home), home, away), numTeammates, numOpponents,
                forcedSituation);
}

void HighlightGenerator::SetupPenaltyHighlight(bool international, const Club& home, const Club& away) {
    if (!HasUser()) return;
    const Color homeColor = GetHomeKitColor(home);
    const Color awayColor = GetAwayKitColor(home, away);
    // The user's side always comes first in `Sides`, and its colour first of the two, so the away
    // case swaps both pairs together.
    BuildPenalty(IsPlayingAtHome(international, home) ? Sides{international, home, away, homeColor, awayColor}
                                                      : Sides{international, away, home, awayColor, homeColor});
}

void HighlightGenerator::DebugHighlights() {
    constexpr int kHomeClubId = 119;
    constexpr int kAwayClubId = 0;
    const auto home = GameManager::Instance->GetCompatibilityClub(kHomeClubId);
    const auto away = GameManager::Instance->GetCompatibilityClub(kAwayClubId);
    if (!home || !away) return;
    GenerateHighlight(/*international=*/false, static_cast<int>(_cast.teammates.size()),
                      static_cast<int>(_cast.opponents.size()), *home, *away);
}

IngameSituation HighlightGenerator::GetRandomSituation() {
    // `Penalty` marks the end of the draw, so the open-play situations have to stand before it in
    // the enum. A new one added after it would never be drawn.
    const auto openPlay = static_cast<IngameSituation>(Random::Range(0, static_cast<int>(IngameSituation::Penalty)));
    return Random::Value() < MatchSettings::Instance->GetPenaltyOdds() ? IngameSituation::Penalty : openPlay;
}

HighlightGenerator::Sides HighlightGenerator::TakeSides(bool international, bool atHome, const Club& home,
                                                        const Club& away) {
    // The colours are decided by home and away and only then handed to the user's side and the
    // opposing one, so they do not depend on which side he plays for.
    const MatchKitColors kits = Extensions::DecideMatchKitColors(home.GetPrimaryColor(), home.GetSecondaryColor(),
                                                                 away.GetPrimaryColor(), away.GetSecondaryColor());
    return atHome ? Sides{international, home, away, kits.HomeShirtColor, kits.AwayShirtColor}
                  : Sides{international, away, home, kits.AwayShirtColor, kits.HomeShirtColor};
}

void HighlightGenerator::OnCreate() {
    // Starts from the stored mode; the listener then takes over each change made with the switch.
    _currentDribblingMode = DribblingModeToggle::CurrentMode();
    Listen(DribblingModeToggle::OnToggleDribblingMode, [this](DribblingMode mode) { _currentDribblingMode = mode; });
}

void HighlightGenerator::BuildMoment(const Sides& sides, int numTeammates, int numOpponents,
                                     std::optional<IngameSituation> forcedSituation) {
    const bool tutorialDone = Preferences::GetInt(kTutorialKey) == 1;
    const IngameSituation situation = forcedSituation ? *forcedSituation : GetRandomSituation();
    // The tutorial overrides even a forced situation, so it always opens in the centre.
    SetScene(tutorialDone ? situation : IngameSituation::OpenPlayCenter, sides.ownColor);
    if (!tutorialDone) ShowTutorial();

    const auto squad =
        GetTeammatePlayers(sides.international, sides.own, GetPlayerNationId(sides.international, sides.own));
    // During the tutorial and at a penalty there is only the user against the keeper. Passing 0
    // also takes off the figures that the last moment left on the pitch.
    const bool alone = !tutorialDone || situation == IngameSituation::Penalty;
    SetupActivePlayers(alone ? 0 : numTeammates, alone ? 0 : numOpponents, squad, sides);
    PlaceLabelsAndShadow();
}

// Unlike `BuildMoment`, this pays no heed to the tutorial. The empty squad will do, as no
// team-mate is put on.
void HighlightGenerator::BuildPenalty(const Sides& sides) {
    SetScene(IngameSituation::Penalty, sides.ownColor);
    SetupActivePlayers(0, 0, {}, sides);
    PlaceLabelsAndShadow();
}

// Runs once all figures and the ball have their places. Without it the shadow would glide over
// from where the last moment ended.
void HighlightGenerator::PlaceLabelsAndShadow() {
    for (CounterRotateName* label : GetNode().GetAllInChildren<CounterRotateName>()) label->Follow();
    GetNode().GetInChildren<BallShadowMovement>()->Settle();
}

// Prepares what every moment needs: goal, user, ball and keeper. The other figures are placed
// afterwards, in relation to the ball put down here.
void HighlightGenerator::SetScene(IngameSituation situation, Color ownColor) {
    ApplyDribblingMode(situation);
    _cast.goal.ResetNet();
    ResetScenePositions(situation);
    ConfigurePlayerUI();
    ConfigureMatchRules(situation);
    ApplyPlayerAppearance(ownColor);
}

void HighlightGenerator::ApplyDribblingMode(IngameSituation) {
    _currentDribblingMode = DribblingMode::Advanced;
}

void HighlightGenerator::ResetScenePositions(IngameSituation situation) {
    SetPlayerAndBallStartingPosition(situation);
    _cast.goalkeeper.GetNode().SetPosition(kKeeperStart);
}

void HighlightGenerator::ConfigurePlayerUI() {
    _cast.player.GetNode().Get<PitchFigure>()->SetPlayer(User());
}

void HighlightGenerator::ConfigureMatchRules(IngameSituation situation) {
    const bool isPenalty = situation == IngameSituation::Penalty;
    // One touch at a penalty, so the user cannot play the rebound. Both settings are written for
    // open play too, or a penalty's rules would carry over into the next moment.
    _cast.player.SetMaxTouches(isPenalty ? 1 : 0);
    _cast.goalkeeper.SetGoalkeeperMode(isPenalty ? GoalkeeperMode::Penalty : GoalkeeperMode::OpenPlay);
}

/// The number on his back takes a colour that shows on the shirt.
void HighlightGenerator::ApplyPlayerAppearance(Color color) {
    _cast.player.GetNode().Get<PitchFigure>()->SetShirtColor(color);
}

void HighlightGenerator::SetPlayerAndBallStartingPosition(IngameSituation situation) {
    Vec2 user = kUserStart;
    Vec2 ball = kBallStart;
    const Rect view = Camera::Instance->GetView();
    switch (situation) {
        // User and ball share one draw, so the ball stays in line with him. With the view's left
        // edge at -10, both start somewhere between -9 and -7.
        case IngameSituation::OpenPlayLeft: user.x = ball.x = view.x + Random::Range(1.0f, 3.0f); break;
        case IngameSituation::OpenPlayRight: user.x = ball.x = view.Max().x - Random::Range(1.0f, 3.0f); break;
        case IngameSituation::OpenPlayCenter: break;
        case IngameSituation::Penalty:
            AudioManager::Instance->PlayWhistle();
            ball = kPenaltySpot;
            user = kPenaltySpot - Vec2(0, kPenaltyStandOff);
            break;
    }
    _cast.player.GetNode().SetPosition(user);
    // He faces the ball he is given. Left as the last moment ended, he could open one turned away from it.
    _cast.player.GetNode().SetUp(ball - user);
    // After a goal the ball is still `InNet`, and `PlaceAt` does not change that. Without this it
    // could not be kicked and would keep the net's heavy damping.
    _cast.ball.SetState(Ball::State::InPlay);
    _cast.ball.PlaceAt(ball);
    // Called for open play as well, where it switches off the penalty mode that an earlier moment
    // may have left on.
    _cast.player.SetPenaltyMode(situation == IngameSituation::Penalty, ball);
}

void HighlightGenerator::ShowTutorial() {
    _cast.tutorial.Show();
    // Stops the game until the button is pressed. The callback starts it again and only then marks
    // the tutorial as done, so one that was never finished is shown again.
    Time::SetScale(0);
    _cast.playerIndicator.SetActive(true);
    // Taken from the user's place at this instant, so `SetScene` must have put him there already.
    _cast.playerIndicator.SetPosition(_cast.player.GetNode().GetPosition() + kIndicatorOffset);
    _cast.tutorial.SetButtonsExtra([this] {
        Time::SetScale(1);
        _cast.playerIndicator.SetActive(false);
        Preferences::SetInt(kTutorialKey, 1);
    });
}

void HighlightGenerator::SetupActivePlayers(int numTeammates, int numOpponents,
                                            const std::vector<Player*>& teammatePlayers, const Sides& sides) {
    const auto teammates = ActivatePlayerObjects(numTeammates, _cast.teammates, sides.ownColor);
    const auto opponents = ActivatePlayerObjects(numOpponents, _cast.opponents, sides.opposingColor);
    // Team-mates first: the opponents who mark them are placed from their positions.
    MovePlayerObjects(teammates, kTeammateBand, {});
    MovePlayerObjects(opponents, kOpponentBand, teammates);

    // Goes as far as the shorter of the two lists, so a small squad is never read past its end.
    for (std::size_t i = 0; i < teammates.size() && i < teammatePlayers.size(); ++i) {
        teammates[i]->Get<PitchFigure>()->SetPlayer(*teammatePlayers[i]);
        teammates[i]->Get<IngameStats>()->SetStats(teammatePlayers[i]->GetPlayerStats());
    }
    // Opponents have no players of their own here: each takes his stats from the opposing club as
    // a whole, and so does the keeper below.
    for (const Node* opponent : opponents) opponent->Get<IngameStats>()->SetStats(sides.opposing);
    for (const Node* teammate : teammates) {
        // Forced only now, when everyone stands in his place and has his stats, so that no
        // team-mate acts on what he knew of the last moment.
        for (ITeammateAI* ai : teammate->GetAllInChildren<ITeammateAI>()) ai->RefreshWorld(/*force=*/true);
    }
    // Outside the loops because the keeper takes part in every moment, including those with no
    // opponents.
    _cast.goalkeeper.GetNode().Get<IngameStats>()->SetStats(sides.opposing);
}

}  // namespace pitchmoor
