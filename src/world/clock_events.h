#pragma once

#include "engine/core/signal.h"

namespace pitchmoor {

/// The signals of the career's clock. `TimeController` derives from this and raises them.
struct ClockEvents {
    /// The weekly tick.
    static inline Signal<int /*season*/, int /*week*/, bool /*simAllGames*/> OnAdvance;
    /// The rollover, raised when the clock already shows the new season.
    static inline Signal<bool /*canSave*/> OnSeasonEnded;
    static inline Signal<bool /*open*/> OnTransferWindowStatusChanged;
};

}  // namespace pitchmoor
