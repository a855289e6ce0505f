#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/text_layout.h"
#include "engine/physics/collider.h"

namespace pitchmoor {

class Painter;
class Player;

enum class Role { User, Teammate, Opponent, Goalkeeper };

/// A footballer on the pitch: who he is, how he looks and his body. What he does is another component on his node,
/// whose up is the way he faces.
class PitchFigure : public Component {
public:
    PitchFigure(Node& node, Role role, int shirtNumber);

    /// False for null.
    static bool Is(const Node* node, Role role);
    /// The user or one of his team-mates.
    static bool IsAttacker(const Node* node) { return Is(node, Role::User) || Is(node, Role::Teammate); }
    /// Those on the pitch now, in the order in which they were built.
    static std::vector<Node*> FindActive(Role role);

    /// Where his drawing reaches about his middle, in world units: his hands, and his name below him.
    static Rect GetDrawnBounds();

    Collider& GetBody() const { return _body; }
    /// -1 for one who stands for nobody.
    int GetPlayerID() const { return _playerId; }

    /// Draws him, his shadow and his labels this far from where he is, in world units.
    void SetDrawnOffset(Vec2 offset) { _drawnOffset = offset; }
    Vec2 GetDrawnPosition() const { return GetNode().GetPosition() + _drawnOffset; }

    /// Takes his id, last name and number.
    void SetPlayer(const Player& player);
    void SetName(std::string_view name);
    /// The number turns black or white to suit.
    void SetShirtColor(Color color);

private:
    void SetNumber(int number);
    void DrawBody(Painter& painter) const;

    Role _role;
    Collider& _body;
    int _playerId = -1;
    Vec2 _drawnOffset{0, 0};
    Color _shirtColor;
    Color _numberColor;
    TextLayout _number;
    TextLayout _name;
    const Node* _nameLabel = nullptr;
};

/// What the moment and the defenders ask of a team-mate's AI, of either generation.
class ITeammateAI {
public:
    /// Looks again who is on the pitch.
    virtual void RefreshWorld(bool force) = 0;
    virtual void ApplyTackleStun(float duration) = 0;
    /// A defender has kicked it away, and his next touch must not simply pull it back.
    virtual void LoseBall() = 0;
    /// Has it at his feet, carried or pushed along.
    virtual bool HasBall() const = 0;

protected:
    ~ITeammateAI() = default;
};

/// Keeps a label upright at a fixed offset from the figure that it belongs to.
class CounterRotateName : public Component {
public:
    CounterRotateName(Node& node, Vec2 standardOffset) : Component(node), _standardOffset(standardOffset) {}

    /// Goes to its place now.
    void Follow();

private:
    void LateUpdate() override { Follow(); }

    Vec2 _standardOffset;
};

}  // namespace pitchmoor
