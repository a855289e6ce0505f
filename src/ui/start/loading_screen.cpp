/*
 * Covers the screen while the game starts, with a progress bar, a line of text for the current
 * stage and a shirt in random club colours. Progress comes in through SetPercentage, which updates
 * all of these together. The constructor collects the colours once, so ClubColors has to be filled
 * by then.
 */
#include "ui/start/loading_screen.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/text/formats.h"
#include "shell/colors.h"
#include "shell/kit/gauges.h"
#include "ui/start/wordmark.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr int kShirtDesigns = 2;

struct Stage {
    int upTo;
    const char* term;
};
// The limits are inclusive and must rise, because the first stage that reaches the percentage
// wins: 24 still shows the first text, 25 the second.
constexpr Stage kStages[] = {
    {24, "Setting up database..."}, {49, "loading_1"}, {64, "loading_2"}, {81, "loading_3"}, {100, "loading_4"}};

}  // namespace

LoadingScreen::LoadingScreen(Node& node) : Component(node) {
    Mount(node, Column(Spacer(), Kit(_shirt, kHugeKit).SelfX(Align::Center), Wordmark(), Spacer(),
                       Line(Label(_descriptionText, kSmall.OneLine()).Grow(), Label(_percentageText, kSmall.Bold())),
                       Bar(_fillAmount))
                    .OnLayer(Layer::Loading)
                    .BlocksInput()
                    .Fill(kBackground)
                    .Padding({2 * kMargin, 4 * kMargin})
                    .Gap(kGap));
    for (const auto& [name, color] : Colors::Instance->ClubColors) _colors.push_back(color);
}

void LoadingScreen::SetPercentage(int percentage) {
    // The bar and the number follow the curve, while the shirt and the stage text below go by the
    // percentage passed in.
    const float shown = _fakePercentageCurve.Evaluate(static_cast<float>(percentage) / 100);
    _fillAmount->fillAmount = shown;
    _percentageText->SetText(FormatPercent(FloorToInt(shown * 100), 0));
    // Just multiples of ten change the shirt, so steps of 25 from 0 to 100 change it at 0, 50 and
    // 100.
    if (percentage % 10 == 0) ChangeShirt();

    for (const Stage& stage : kStages) {
        if (percentage <= stage.upTo) return _descriptionText->SetText(Term(stage.term));
    }
}

void LoadingScreen::ChangeShirt() {
    if (_colors.empty()) return;
    const int design = Random::Range(0, kShirtDesigns);
    const Color primary = Random::Pick(_colors);
    // The two picks are independent, so both colours can turn out the same.
    const Color secondary = Random::Pick(_colors);
    _shirt->SetKit(primary, secondary, fmt::format("Kit styles/Kit_{}", design));
}

}  // namespace pitchmoor
