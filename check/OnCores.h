#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <mutex>
#include <vector>
#ifndef __EMSCRIPTEN__
#include <thread>
#endif

namespace kelmora {

// Runs work(0) to work(count - 1) on up to `threads` cores (0: every core the machine has),
// each core taking every n-th; a fault on any is rethrown here once all have ended. Where the
// platform has no threads (the page's module), one after the other.
template <typename Work>
void OnCores([[maybe_unused]] int threads, std::size_t count, const Work& work) {
    std::size_t cores = 1;
#ifndef __EMSCRIPTEN__
    cores = threads > 0 ? static_cast<std::size_t>(threads)
                        : std::max<std::size_t>(1, std::thread::hardware_concurrency());
#endif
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
#ifndef __EMSCRIPTEN__
    std::vector<std::thread> others;
    for (std::size_t core = 1; core < cores; ++core)
        others.emplace_back(share, core);
    share(0);
    for (std::thread& other : others)
        other.join();
#else
    share(0);
#endif
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace kelmora
