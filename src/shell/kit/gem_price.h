#pragma once

#include <string>

#include "shell/kit/buttons.h"

namespace pitchmoor {

/// Makes the button a price tag, which is bright and can be tapped only when affordable.
inline void SetGemPrice(CaptionButton& button, int gems, bool affordable) {
    button.SetCaption(std::to_string(gems) + " <sprite name=\"gem\">");
    button.SetInteractable(affordable);
    button.SetLook(affordable ? ButtonLook::Primary : ButtonLook::Secondary);
}

}  // namespace pitchmoor
