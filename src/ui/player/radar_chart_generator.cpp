/*
 * Draws the user's six overall values as a hexagon with captions around it. DrawRadarChart turns
 * the values into corners and texts, and Draw later paints from the stored corners. Corner
 * supplies the geometry for the captions, the rings and the values alike, so they stay aligned.
 * Enabling the component starts listening for changed attributes and draws once at once.
 */
#include "ui/player/radar_chart_generator.h"

#include <cmath>
#include <numbers>

#include "career/game_manager.h"
#include "shell/kit/basics.h"

namespace pitchmoor {

using namespace Theme;

namespace {

// The order must match that of GetGlobalStats, since value and caption share an index. The count
// sets the angle between corners and must equal the six slots of the arrays in the header.
constexpr std::array kCaptions{"radar_passing",   "radar_shooting", "stat_speed",
                               "stat_leadership", "stat_dribbling", "stat_curve"};
constexpr float kRadius = 167;
// Applied when something is placed on the screen; the stored corners stay unscaled.
constexpr float kZoom = 1.3f;
constexpr float kChartHeight = 620;
constexpr float kCaptionWidth = 230;
/// Where the captions stand, in radii.
constexpr Vec2 kCaptionDistance{1.55f, 1.35f};
constexpr int kRings = 3;

// Steps 60 degrees per index. Index 0 gives 30 degrees, so a full value lands at about (-83.5,
// 144.6), the upper left; index 2 gives -90 degrees and (167, 0), the right. Zero falls on the
// centre.
Vec2 Corner(std::size_t index, int value) {
    const float degrees = 90 - 360.0f / kCaptions.size() * static_cast<float>(index + 1);
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return Vec2{-std::sin(radians), std::cos(radians)} * (kRadius * static_cast<float>(value) / PlayerStats::kMaxValue);
}

}  // namespace

RadarChartGenerator::RadarChartGenerator(Node& node) : Component(node) {
    Element chart =
        Element::Of<Drawing>([this](Painter& painter, Vec2 size) { Draw(painter, size); }).Height(kChartHeight);
    for (std::size_t i = 0; i < kCaptions.size(); ++i) {
        // Caption 0 lands at about (-168, 254): (-83.5, 144.6) times 1.3, then times 1.55 across
        // and 1.35 up.
        const Vec2 place = Corner(i, PlayerStats::kMaxValue) * kZoom * kCaptionDistance;
        chart.Append(
            Column(Label(_valueTexts[i], kStrong.Centered()), Label(Term(kCaptions[i]), kLabel.Centered().OneLine()))
                .Width(kCaptionWidth)
                .Overlay(Align::Center, Align::Center)
                .Shift(place.x, place.y));
    }
    chart.Append(Label(_averageRatingText, kHeading).Named("radar_rating").Overlay(Align::Center, Align::Center));
    Mount(node, TableCard(std::move(chart)));
}

void RadarChartGenerator::OnEnable() {
    const auto drawUser = [this] {
        if (const Player* user = GameManager::Instance->GetMyPlayer()) DrawRadarChart(user->GetPlayerStats());
    };
    // Every footballer in the world raises this, so whose attributes it carries is ignored.
    ListenWhileEnabled(PlayerStats::OnStatChanged, drawUser);
    // Changes made while the component was disabled were not heard, so the chart is brought up to
    // date here.
    drawUser();
}

void RadarChartGenerator::DrawRadarChart(const PlayerStats& stats) {
    _averageRatingText->SetText(std::to_string(stats.GetAverageRating()));
    const auto values = stats.GetGlobalStats();
    for (std::size_t i = 0; i < values.size(); ++i) {
        _corners[i] = Corner(i, values[i]);
        _valueTexts[i]->SetText(std::to_string(values[i]));
    }
}

void RadarChartGenerator::Draw(Painter& painter, Vec2 size) const {
    const Vec2 center = size / 2.0f;
    // Corners have y pointing up and the painter has it pointing down, hence the minus.
    const auto place = [center](Vec2 corner) { return center + Vec2{corner.x, -corner.y} * kZoom; };

    Corners outline;
    // Three rings stand at one third, two thirds and the full value. They are painted first and
    // show through the translucent shape.
    for (int ring = 1; ring <= kRings; ++ring) {
        for (std::size_t i = 0; i < outline.size(); ++i)
            outline[i] = place(Corner(i, PlayerStats::kMaxValue * ring / kRings));
        painter.StrokePath(outline, kRaised, kLine / 2, /*closed=*/true);
    }

    std::array<Vertex, kCaptions.size()> shape;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Reuses the ring buffer for the values. Before the first DrawRadarChart all corners are
        // zero and the shape shrinks to the centre.
        outline[i] = place(_corners[i]);
        shape[i] = {outline[i], kAccent.WithAlpha(0.3f)};
    }
    painter.FillPolygon(shape);
    painter.StrokePath(outline, kAccent, kLine, /*closed=*/true);
}

}  // namespace pitchmoor
