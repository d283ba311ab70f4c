#pragma once

#include <algorithm>
#include <cstddef>
#ifndef __EMSCRIPTEN__
#include <exception>
#include <mutex>
#include <thread>
#include <vector>
#endif

namespace kelmora {

// Runs work(0) to work(count - 1) on up to `threads` cores (0: every core the machine has),
// each core taking every n-th; a fault on any is rethrown here once all have ended. Where the
// platform has no threads (the page's module), one after the other, with no threading
// primitive linked in at all.
template <typename Work>
void OnCores([[maybe_unused]] int threads, std::size_t count, const Work& work) {
#ifdef __EMSCRIPTEN__
    for (std::size_t i = 0; i < count; ++i)
        work(i);
#else
    std::size_t cores = threads > 0 ? static_cast<std::size_t>(threads)
                                    : std::max<std::size_t>(1, std::thread::hardware_concurrency());
    // A share smaller than this costs more to hand out than it saves.
    constexpr std::size_t kLeastShare = 8;
    cores = std::min(cores, std::max<std::size_t>(1, count / kLeastShare));
    std::exception_ptr failure;
    std::mutex guard;
    const auto share = [&](std::size_t first) {
        try {
            for (std::size_t i = first; i < count; i += cores)
                work(i);
        } catch (...) {
            const std::lock_guard lock(guard);
            failure = std::current_exception();
        }
    };
    std::vector<std::thread> others;
    for (std::size_t core = 1; core < cores; ++core)
        others.emplace_back(share, core);
    share(0);
    for (std::thread& other : others)
        other.join();
    if (failure)
        std::rethrow_exception(failure);
#endif
}

} // namespace kelmora
