#pragma once
// A clock that shows whatever time it is set to, for tests and replays.

#include "engine/io/Clock.h"

namespace satchel {

/// A clock standing still at a set time until it is set or advanced.
class ManualClock : public Clock {
public:
    /// A clock showing the given time.
    explicit ManualClock(DateTime now = DateTime()) : now(now) {}

    /// The time it was set to.
    DateTime Now() const override { return now; }
    /// Shows this time from now on.
    void Set(DateTime time) { now = time; }
    /// Moves the shown time forward by the span.
    void Advance(TimeSpan span) { now = now + span; }

private:
    DateTime now;
};

}  // namespace satchel
