/*
 * Hands out the installed clock by pointer, without owning it, or a shared system clock when none
 * is installed.
 */
#include "engine/io/Clock.h"

#include "engine/io/SystemClock.h"

namespace satchel {

namespace {

const Clock* installed = nullptr;

}  // namespace

const Clock& Clock::Current() {
    static const SystemClock system;
    return installed != nullptr ? *installed : system;
}

void Clock::Install(const Clock* clock) {
    installed = clock;
}

}  // namespace satchel
