/*
 * Builds a footballer out of a collider, a body sprite that turns with him, and child nodes for
 * his shadow, number and name that stay upright. The draw functions capture the figure and read
 * its colours, texts and drawn offset each time they paint, so the setters only have to store new
 * values. The drawn offset moves the pictures alone, while the node and its collider stay where
 * play has put them. CounterRotateName puts each child back in its place after the figure has
 * moved or turned.
 */
#include "match/pitch/pitch_figure.h"

#include "engine/core/scene.h"
#include "engine/stage/camera.h"
#include "engine/stage/sprite.h"
#include "match/pitch/pitch_art.h"
#include "shell/theme.h"
#include "world/extensions.h"
#include "world/people/player.h"

namespace pitchmoor {

using namespace Pitch;

namespace {

// As drawn, in canvas units.
constexpr float kShirtRadius = 39;
constexpr float kRimWidth = 5;
constexpr float kUserRingRadius = 62;
constexpr float kLongestName = 300;
constexpr float kNameSize = 30;
/// Between a name and the screen's edge.
constexpr float kNameMargin = Theme::kSmallGap;
constexpr Vec2 kHandOffset{40, -15};

constexpr float kBodyBounciness = 0.6f;
// These two offsets are in world units with y up, unlike the sizes above, because Follow adds them
// to the figure's position.
constexpr Vec2 kShadowOffset{0.1f, -0.13f};
constexpr Vec2 kNameOffset{0, -1.4f};

Node& AddUpright(Node& figure, Vec2 offset, int order, Sprite::DrawFunction draw) {
    Node& node = figure.AddChild();
    node.Add<CounterRotateName>(offset);
    node.Add<Sprite>(order, std::move(draw));
    return node;
}

/// In canvas units, with y down.
Vec2 ToCanvas(Vec2 worldOffset) {
    return Vec2(worldOffset.x, -worldOffset.y) * kPixelsPerUnit;
}

/// How far to move a label of this width at this x, in canvas units, so that all of it shows by a touchline.
float InsideView(float x, float width) {
    const Camera& camera = *Camera::Instance;
    const Rect view = camera.GetView();
    // Half the label and its margin, in world units. If that is 1 and the view starts at -9, a
    // label at -8.5 would stick out by 0.5 and is moved right by that much. The second term does
    // the same leftwards at the other edge, and a label that fits gets 0 from both.
    const float half = (width / 2 + kNameMargin) / camera.GetPixelsPerUnit();
    return (std::fmax(view.x + half - x, 0.0f) + std::fmin(view.Max().x - half - x, 0.0f)) * camera.GetPixelsPerUnit();
}

}  // namespace

PitchFigure::PitchFigure(Node& node, Role role, int shirtNumber)
    : Component(node),
      _role(role),
      _body(node.Add<Collider>(Collider::Shape{.radius = role == Role::Goalkeeper ? kKeeperRadius : kBodyRadius,
                                               .bounciness = kBodyBounciness})) {
    const bool user = role == Role::User;
    node.Add<Sprite>(user ? kUserBody : kBodies, [this](Painter& painter) { DrawBody(painter); });
    AddUpright(node, kShadowOffset, kShadows,
               [this](Painter& painter) { DrawDisc(painter, ToCanvas(_drawnOffset), kShirtRadius + 3, kShadowColor); });
    AddUpright(node, {0, 0}, user ? kUserNumber : kNumbers,
               [this](Painter& painter) { DrawCentered(painter, _number, ToCanvas(_drawnOffset), _numberColor); });
    // The function reads _nameLabel only when it paints, so it must not run before this assignment
    // is done. The label's node does not include the drawn offset, which is why x adds it before
    // the view's edges are checked.
    _nameLabel = &AddUpright(node, kNameOffset, kNames, [this](Painter& painter) {
        const float x = _nameLabel->GetPosition().x + _drawnOffset.x;
        DrawCentered(painter, _name, ToCanvas(_drawnOffset) + Vec2(InsideView(x, _name.GetSize().x), 0), Theme::kText);
    });
    SetNumber(shirtNumber);
}

Rect PitchFigure::GetDrawnBounds() {
    // He can face any way, so the hands' reach of about 0.91 units counts in all directions. The
    // name adds only depth, down to -1.9, since InsideView deals with its width.
    const float reach = (Length(kHandOffset) + kHandRadius) / kPixelsPerUnit;
    const float nameFoot = kNameOffset.y - kNameSize / kPixelsPerUnit;
    return {-reach, nameFoot, 2 * reach, reach - nameFoot};
}

bool PitchFigure::Is(const Node* node, Role role) {
    const PitchFigure* figure = node ? node->Get<PitchFigure>() : nullptr;
    return figure && figure->_role == role;
}

std::vector<Node*> PitchFigure::FindActive(Role role) {
    std::vector<Node*> nodes;
    for (const PitchFigure* figure : Scene::FindAll<PitchFigure>()) {
        if (figure->_role == role) nodes.push_back(&figure->GetNode());
    }
    return nodes;
}

void PitchFigure::SetPlayer(const Player& player) {
    _playerId = player.GetPersonID();
    SetName(player.GetLastName());
    SetNumber(player.GetShirtNumber());
}

void PitchFigure::SetName(std::string_view name) {
    // With markup off, a name is shown letter for letter, whatever signs it contains.
    _name = TextLayout(name, {.font = Font::Bold, .size = kNameSize, .maxLines = 1, .markup = false}, kLongestName);
}

void PitchFigure::SetShirtColor(Color color) {
    _shirtColor = color;
    _numberColor = Extensions::DecideShirtTextColor(color, color, /*useSecondary=*/false);
}

void PitchFigure::SetNumber(int number) {
    _number = TextLayout(std::to_string(number), {.font = Font::DisplayBold, .size = 40}, kLongestName);
}

void PitchFigure::DrawBody(Painter& painter) const {
    // The offset is the world's way, and he is turned.
    const float rotation = GetNode().GetRotation();
    // Undoing his turn first makes the offset run along the world's axes: an offset of (1, 0)
    // shifts him 60 canvas units to the right whichever way he faces. Turning back afterwards lets
    // the rest be drawn as if he faced up.
    painter.Rotate(-rotation);
    painter.Translate(ToCanvas(_drawnOffset));
    painter.Rotate(rotation);
    if (_role == Role::User) {
        constexpr float kRadius = kUserRingRadius;
        painter.StrokeRect({-kRadius, -kRadius, 2 * kRadius, 2 * kRadius}, Theme::kAccent, kRimWidth, kRadius);
        // The tip is at -80 and the base at -59, just inside the ring, so the pointer joins it and
        // shows which way he faces.
        const Vertex pointer[] = {{{0, -kRadius - 18}, Theme::kAccent},
                                  {{15, -kRadius + 3}, Theme::kAccent},
                                  {{-15, -kRadius + 3}, Theme::kAccent}};
        painter.FillPolygon(pointer);
    }
    // The goalkeeper's hands move by themselves.
    if (_role != Role::Goalkeeper) {
        // The hands come before the shirt, which covers their inner edges: they begin about 31
        // from his middle and the shirt reaches 39.
        for (const float side : {-1.0f, 1.0f}) DrawDisc(painter, kHandOffset * Vec2(side, 1), kHandRadius, kSkinColor);
    }
    DrawDisc(painter, {0, 0}, kShirtRadius, Theme::kText);
    DrawDisc(painter, {0, 0}, kShirtRadius - kRimWidth, _shirtColor);
}

void CounterRotateName::Follow() {
    Node& node = GetNode();
    // Setting the position and rotation in the world cancels the parent's turn, which would
    // otherwise swing the label round him. The node must have a parent, as those from AddUpright
    // do.
    node.SetPosition(node.GetParent()->GetPosition() + _standardOffset);
    node.SetRotation(0);
}

}  // namespace pitchmoor
