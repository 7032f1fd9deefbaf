#pragma once
// The device's own local time.

#include "engine/io/Clock.h"

namespace satchel {

/// Reads the system clock and converts it to local time with the device's time zone.
class SystemClock : public Clock {
public:
    /// The current local date and time, to the tick the system offers.
    DateTime Now() const override;
};

}  // namespace satchel
