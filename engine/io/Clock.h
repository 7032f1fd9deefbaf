#pragma once
// Where the game reads the local date and time, so that tests can set it.

#include "engine/io/DateTime.h"

namespace satchel {

/// A source of the current local date and time.
class Clock {
public:
    /// Clocks are used through this base.
    virtual ~Clock() = default;
    /// The current local date and time.
    virtual DateTime Now() const = 0;

    /// The clock the game reads: the system's local time unless another one is installed.
    static const Clock& Current();
    /// Makes the game read this clock, which must outlive its use; nullptr goes back to the
    /// system's local time.
    static void Install(const Clock* clock);
};

}  // namespace satchel
