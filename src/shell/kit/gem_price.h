#pragma once

#include <string>

#include "engine/text/formats.h"
#include "shell/kit/buttons.h"

namespace pitchmoor {

/// Makes the button a price tag, which is bright and can be tapped only when affordable.
inline void SetGemPrice(CaptionButton& button, int gems, bool affordable) {
    button.SetCaption(FormatCount(gems) + " <sprite name=\"gem\">");
    button.SetInteractable(affordable);
    button.SetLook(affordable ? ButtonLook::Primary : ButtonLook::Secondary);
}

}  // namespace pitchmoor
