#pragma once
// parallelFor: a loop over [0, count) on up to `jobs` threads, the calling one among them.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

namespace cli {

// Runs work(k) for k in [0, count) on up to `jobs` threads, the calling one among them; after each of
// its own items the calling thread runs onCaller(done), done the items finished so far. An exception of
// any is thrown here after all have stopped.
template <typename Work, typename OnCaller>
void parallelFor(std::size_t count, unsigned jobs, Work &&work, OnCaller &&onCaller)
{
    std::atomic<std::size_t> next{0}, done{0};
    std::exception_ptr failure;
    std::atomic<bool> failed{false};
    const auto run = [&](bool caller) {
        for (std::size_t k = next++; k < count && !failed; k = next++) {
            try {
                work(k);
            } catch (...) {
                if (!failed.exchange(true))
                    failure = std::current_exception();
            }
            const std::size_t finished = ++done;
            if (caller)
                onCaller(finished);
        }
    };
    const unsigned threads = static_cast<unsigned>(std::min<std::size_t>(jobs, count));
    {
        std::vector<std::jthread> pool;
        for (unsigned t = 1; t < threads; ++t)
            pool.emplace_back(run, false);
        run(true);
    }
    if (failure)
        std::rethrow_exception(failure);
}

template <typename Work>
void parallelFor(std::size_t count, unsigned jobs, Work &&work)
{
    parallelFor(count, jobs, std::forward<Work>(work), [](std::size_t) {});
}

} // namespace cli
