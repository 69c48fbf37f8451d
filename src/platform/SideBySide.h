#pragma once

#include <system_error>
#include <thread>

// Runs `beside` on a thread of its own while `here` runs on the calling one, and returns when both have
// ended. Where no thread can be started, runs `here`, then `beside`: `beside` may wait for what `here`
// hands it, never the other way round. Neither may throw.
template <class Here, class Beside> void runSideBySide(Here&& here, Beside&& beside) noexcept {
    std::thread worker;
    try {
        worker = std::thread(beside);
    } catch (const std::system_error&) {
        here();
        beside();
        return;
    }
    here();
    worker.join();
}
