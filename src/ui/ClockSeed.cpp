/*
 * Turns the system clock's time since its epoch into an unsigned nanosecond count.
 */
#include "ui/ClockSeed.h"

#include <chrono>

std::uint64_t clockSeed() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}
