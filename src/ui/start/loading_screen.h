/*
 * Puts the screen up or away by switching its own node, and takes progress as a whole-number
 * percentage.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "shell/kit/kit_view.h"
#include "shell/loading_display.h"

namespace pitchmoor {

/// Covers everything while the game starts.
class LoadingScreen : public Component, public ILoadingDisplay {
public:
    explicit LoadingScreen(Node& node);

    void SetShown(bool shown) override { GetNode().SetActive(shown); }
    void SetPercentage(int percentage) override;
    void ChangeShirt();

private:
    Image* _fillAmount = nullptr;
    Text* _percentageText = nullptr;
    Text* _descriptionText = nullptr;
    KitView* _shirt = nullptr;
    // The middle point lies above the straight line, so input 0.5 gives 0.65 rather than 0.5.
    Curve _fakePercentageCurve{{0, 0}, {0.5f, 0.65f}, {1, 1}};
    std::vector<Color> _colors;
};

}  // namespace pitchmoor
