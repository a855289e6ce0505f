#pragma once

#include <array>

#include "engine/canvas/element.h"

namespace pitchmoor {

class PlayerStats;
class Text;

/// The user's six overall values as a filled hexagon, with his rating.
class RadarChartGenerator : public Component {
public:
    /// Around the centre with y up, clockwise from the upper left.
    using Corners = std::array<Vec2, 6>;

    explicit RadarChartGenerator(Node& node);

    void DrawRadarChart(const PlayerStats& stats);
    const Corners& GetCorners() const { return _corners; }

private:
    void OnEnable() override;
    void Draw(Painter& painter, Vec2 size) const;

    Corners _corners{};
    std::array<Text*, 6> _valueTexts{};
    Text* _averageRatingText = nullptr;
};

}  // namespace pitchmoor
