#pragma once

#include <string>

#include "career/effect.h"
#include "engine/core/component.h"

namespace pitchmoor {

class Text;
class Widget;

/// One effect as an icon and an amount, on a pill whose colour says whether it is good or bad.
class TrainingEffect : public Component {
public:
    explicit TrainingEffect(Node& node);

    /// The value is the money or gems to show or, with `calculateOnRating`, the attribute whose training price to show.
    void SetEffect(const Effect& effect, int value, bool calculateOnRating);
    static std::string GetClubName(int clubId);

private:
    Widget* _pill = nullptr;
    Text* _effectText = nullptr;
};

}  // namespace pitchmoor
