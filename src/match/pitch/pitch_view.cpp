#include "match/pitch/pitch_view.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/virtual_joystick.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/stage/sprite.h"
#include "match/ai/goalkeeper_behaviour.h"
#include "match/ai/opponent_behaviour.h"
#include "match/ai/teammate_behaviour.h"
#include "match/audio_manager.h"
#include "match/pitch/ball.h"
#include "match/pitch/goal.h"
#include "match/pitch/highlight_generator.h"
#include "match/pitch/ingame_events.h"
#include "match/pitch/ingame_settings.h"
#include "match/pitch/new_player_controller.h"
#include "match/pitch/pitch_art.h"
#include "match/pitch/pitch_figure.h"
#include "shell/frame.h"
#include "shell/kit/buttons.h"
#include "shell/tutorial.h"

namespace pitchmoor {

using namespace Pitch;
using namespace Theme;

namespace {

constexpr int kTeammateNumbers[] = {11, 8};
constexpr Color kKeeperShirt = Color::Rgb(0xff8a3d);

/// Keeps the goal and the boards clear of the scoreboard.
constexpr float kViewTop = 64;
constexpr float kStickSize = 350;
constexpr float kShootSize = 256;
constexpr float kPassSize = 204;

/// Defenders get going gently, which gives the user a moment to look before the first one is on him. A ball at his
/// feet as he runs is his, and they wait for him 2.3 to 2.9 seconds before they lunge for it, so that a person who is
/// a little late to turn still gets his chance; they reach further when they do.
constexpr OpponentSettings Defender() {
    OpponentSettings settings;
    settings._maxAcceleration = 18;
    settings._ballLooseDistance = 1.8f;
    settings._containPatienceRange = {2.3f, 2.9f};
    settings._tackleLungeDistance = 1.4f;
    settings._lungeBallContactDistance = 0.75f;
    return settings;
}
constexpr OpponentSettings kDefender = Defender();

constexpr int kOpponentNumbers[] = {4, 5, 3};

Node& AddFigure(Node& world, Role role, int shirtNumber) {
    Node& node = world.AddChild();
    node.Add<PitchFigure>(role, shirtNumber);
    if (role != Role::User) node.Add<IngameStats>();
    return node;
}

Node& AddTeammate(Node& world, int shirtNumber) {
    Node& node = AddFigure(world, Role::Teammate, shirtNumber);
    node.Add<LookAtBallBehaviour>();
    node.Add<TeammateBehaviour>();
    return node;
}

/// The stick, the tallest of the controls, stands on the dribbling switch at the bottom of the window.
constexpr float kControlsHeight = kStickSize + kTouchSize;

/// The height in the world of the top of the controls, which sit lower in a taller window. It is worked out from the
/// window's height as the layout places them, so that a moment plays the same whether or not anything draws it.
float ControlsTop() {
    const float canvasPerUnit = Canvas::kWidth / kViewSize.x;
    const float controlsTop = Canvas::Instance->GetCanvasSize().y - kControlsHeight;
    return kViewSize.y / 2 - (controlsTop - kViewTop) / canvasPerUnit;
}

/// Keeps the zone below the play at the top of the controls, and never above the lowest line of play.
class BelowTheControls : public Component {
public:
    using Component::Component;

private:
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }
    void Follow() { GetNode().SetPosition({0, std::fmin(ControlsTop(), kPlayBottom) - kPlayBottom}); }
};

/// Once the moment has its outcome, nothing is drawn off the pitch that shows: over the boards, under the controls or
/// past a touchline. A figure who stands off it already is drawn no further off. The ball, which the whistle finds half
/// into the controls when it rolls into them, is drawn clear of them and of the boards from then on, and so is its
/// shadow. Where they really go is left to play, out of sight: where everybody ends up carries over into how later
/// moments play.
class OnThePitch : public Component {
public:
    using Component::Component;

private:
    /// Where something may be drawn: the open pitch, and as far beyond it as it was drawn when the moment ended.
    struct Hold {
        const Node* node;
        /// How far its drawing reaches about its place, in world units.
        Rect drawn;
        std::function<void(Vec2)> setOffset;
        Vec2 lowest;
        Vec2 highest;
    };

    void OnEnable() override {
        _over = false;
        for (auto* event : {&IngameEvents::OnGoalScored, &IngameEvents::OnAssistGiven, &IngameEvents::OnGoalkeeperSave,
                            &IngameEvents::OnPossessionLost}) {
            ListenWhileEnabled(*event, [this] { _over = true; });
        }
    }
    void OnDisable() override {
        for (const Hold& hold : _holds) hold.setOffset({0, 0});
        _holds.clear();
    }
    int UpdateOrder() const override { return kDrawingOrder; }

    void LateUpdate() override {
        if (!_over) return;
        const Rect view = Camera::Instance->GetView();
        const Vec2 lowest(view.x, ControlsTop());
        const Vec2 highest(view.Max().x, kBoardsY - kBoardHeight / 2 / kPixelsPerUnit);
        if (_holds.empty()) HoldAll(lowest, highest);
        for (Hold& hold : _holds) {
            const Vec2 at = hold.node->GetPosition();
            const Vec2 shown(Clamp(at.x, hold.lowest.x, hold.highest.x), Clamp(at.y, hold.lowest.y, hold.highest.y));
            hold.setOffset(shown - at);
            const Vec2 low = lowest - hold.drawn.Min();
            const Vec2 high = highest - hold.drawn.Max();
            hold.lowest = {std::fmin(low.x, shown.x), std::fmin(low.y, shown.y)};
            hold.highest = {std::fmax(high.x, shown.x), std::fmax(high.y, shown.y)};
        }
    }

    void HoldAll(Vec2 lowest, Vec2 highest) {
        for (PitchFigure* figure : Scene::FindAll<PitchFigure>()) {
            // The keeper keeps to his goal, his gloves with him.
            if (PitchFigure::Is(&figure->GetNode(), Role::Goalkeeper)) continue;
            const Vec2 at = figure->GetNode().GetPosition();
            _holds.push_back({&figure->GetNode(), PitchFigure::GetDrawnBounds(),
                              [figure](Vec2 offset) { figure->SetDrawnOffset(offset); }, at, at});
        }
        constexpr float kReach = kDrawnBallRadius / kPixelsPerUnit;
        constexpr Rect kDisc{-kReach, -kReach, 2 * kReach, 2 * kReach};
        for (const Node* node : {&Ball::Instance->GetNode(), &Scene::Find<BallShadowMovement>()->GetNode()}) {
            const Vec2 at = node->GetPosition();
            const Vec2 within(at.x, Clamp(at.y, lowest.y - kDisc.Min().y, highest.y - kDisc.Max().y));
            Sprite& sprite = *node->Get<Sprite>();
            _holds.push_back({node, kDisc, [&sprite](Vec2 offset) { sprite.SetDrawnOffset(offset); }, within, within});
        }
    }

    std::vector<Hold> _holds;
    bool _over = false;
};

void AddOutZones(Node& world) {
    constexpr float kBeyond = 0.8f + kBallRadius;
    constexpr float kDepth = 6;
    const Vec2 edge = kViewSize / 2.0f + kBeyond;
    const float besideNet = kPostX + 0.3f;
    const Rect zones[] = {{-edge.x - kDepth, -edge.y, kDepth, 2 * edge.y},
                          {edge.x, -edge.y, kDepth, 2 * edge.y},
                          {-edge.x, kGoalLine + kBeyond, edge.x - besideNet, kDepth},
                          {besideNet, kGoalLine + kBeyond, edge.x - besideNet, kDepth},
                          {-besideNet, kGoalLine + kNetDepth + kBeyond, 2 * besideNet, kDepth}};
    for (const Rect& zone : zones) world.AddChild("Out").Add<OutOfBoundsCheck>(zone);
    Node& belowThePlay = world.AddChild("Out");
    belowThePlay.Add<OutOfBoundsCheck>(Rect{-edge.x, kPlayBottom - kBallRadius - kDepth, 2 * edge.x, kDepth});
    belowThePlay.Add<BelowTheControls>();
}

Node& AddIndicator(Node& world) {
    Node& arrow = world.AddChild("Indicator", /*active=*/false);
    arrow.Add<Sprite>(kPointers, [icon = TextLayout("north_east", {.font = Font::Icons, .size = kTouchSize},
                                                    kTouchSize)](Painter& painter) {
        DrawCentered(painter, icon, {0, 0}, kText);
    });
    return arrow;
}

/// Outside the match screen, whose own first opening would otherwise show it.
Tutorial& AddMomentTutorial() {
    return AddTutorial(Frame::Instance->GetOverlays(), {.title = Term("moment_tutorial"),
                                                        .tips = {{"open_with", Term("moment_tip_move")},
                                                                 {"sports_soccer", Term("moment_tip_shoot")},
                                                                 {"group", Term("moment_tip_pass")}},
                                                        .canQuit = false});
}

Element KickButton(const std::string& name, float size, Color ground, void (NewPlayerController::*kick)()) {
    Element button = Tappable(
        name, Label(Term("moment_" + name), kLabel.In(TextOn(ground)).Sized(size / 5.4f).Centered().OneLine()));
    button.Get<Button>().clicksOnPress = true;
    return std::move(button).Size(size).Padding(kSmallGap).Fill(ground).Radius(kRound).OnClick([kick] {
        if (Time::Scale() > 0) (NewPlayerController::Instance->*kick)();
    });
}

Element BuildControls(VirtualJoystick*& stick) {
    Element controls = Row(Element::Of<VirtualJoystick>()
                               .Named("stick")
                               .Size(kStickSize)
                               .Fill(kInk.WithAlpha(0.3f))
                               .Border(kText.WithAlpha(0.35f), kLine)
                               .Radius(kRound)
                               .Ref(stick),
                           Spacer(), KickButton("pass", kPassSize, kInk.WithAlpha(0.65f), &NewPlayerController::OnPass),
                           KickButton("shoot", kShootSize, kAccent, &NewPlayerController::OnShoot).SelfY(Align::Start));
    stick->knobColor = kText.WithAlpha(0.88f);
    return Column(std::move(controls).AlignY(Align::End).Padding({2 * kGap, 0}),
                  Embed<DribblingModeToggle>().SelfX(Align::Center))
        .SelfY(Align::End);
}

}  // namespace

void BuildPitchView(Node& root) {
    Node& world = root.AddChild("World");
    world.Add<PhysicsWorld>();
    world.Add<IngameSettings>();
    world.Add<Defence>();
    world.Add<OnThePitch>();
    world.AddChild("Camera").Add<Camera>(kViewSize, kPixelsPerUnit);

    VirtualJoystick* stick = nullptr;
    Mount(root, Element::Of<CameraView>(world, kViewTop).Clipped().BlocksInput().Holding(BuildControls(stick)));

    AddGround(world);
    AddOutZones(world);
    Goal& goal = world.AddChild("Goal").Add<Goal>();
    Ball& ball = world.AddChild("Ball").Add<Ball>();
    AudioManager::Instance->SetBall(ball.GetNode());
    Node& shadow = world.AddChild("BallShadow");
    shadow.Add<BallShadowMovement>();
    shadow.Add<Sprite>(kShadows, [](Painter& painter) { DrawDisc(painter, {0, 0}, kDrawnBallRadius, kShadowColor); });

    auto& user = AddFigure(world, Role::User, 0).Add<NewPlayerController>(*stick);
    std::vector<Node*> teammates;
    for (const int number : kTeammateNumbers) teammates.push_back(&AddTeammate(world, number));
    std::vector<Node*> opponents;
    for (const int number : kOpponentNumbers)
        opponents.push_back(&AddFigure(world, Role::Opponent, number).Add<OpponentBehaviour>(kDefender).GetNode());
    auto& keeper = AddFigure(world, Role::Goalkeeper, 1).Add<GoalkeeperBehaviour>();
    keeper.GetNode().Get<PitchFigure>()->SetShirtColor(kKeeperShirt);

    world.Add<HighlightGenerator>(HighlightGenerator::Cast{goal, ball, user, keeper, std::move(teammates),
                                                           std::move(opponents), AddIndicator(world),
                                                           AddMomentTutorial()});
}

}  // namespace pitchmoor
