#pragma once

#include "shell/kit/basics.h"

namespace pitchmoor {

/// The game's name over its motto.
inline Element Wordmark() {
    return Lines(Label("PITCHMOOR", Theme::kScore.In(Theme::kAccent).Centered().OneLine()),
                 Label(Term("title_motto"), Theme::kBody.In(Theme::kMuted).Centered()));
}

}  // namespace pitchmoor
