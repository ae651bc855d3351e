#pragma once
// parallelFor: a loop over [0, count) on up to `jobs` threads, the calling one among them. The other
// threads are the program's worker pool: made once, when a loop first needs them, and kept for the next
// loops, so a run that loops a block at a time does not start and stop threads for every block.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <utility>

namespace cli {

// Runs loop on `helpers` threads of the worker pool while the caller runs callerLoop; returns once all
// have returned (an exception of callerLoop after that). loop must not throw; runOnWorkers is not to be
// called from within a loop it runs.
void runOnWorkers(unsigned helpers, const std::function<void()> &loop, const std::function<void()> &callerLoop);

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
    if (threads <= 1)
        run(true);
    else
        runOnWorkers(threads - 1, [&] { run(false); }, [&] { run(true); });
    if (failure)
        std::rethrow_exception(failure);
}

template <typename Work>
void parallelFor(std::size_t count, unsigned jobs, Work &&work)
{
    parallelFor(count, jobs, std::forward<Work>(work), [](std::size_t) {});
}

// Runs work(k) for k in [0, count) on up to `jobs` threads, `grain` items at a time, while the calling
// thread first runs callerFirst() and then joins in: for a loop that can run beside something only the
// caller may do (writing what the loop before made). An exception of any is thrown here after all have
// stopped.
template <typename Work, typename First>
void parallelForBeside(std::size_t count, unsigned jobs, std::size_t grain, Work &&work, First &&callerFirst)
{
    const std::size_t chunks = (count + grain - 1) / grain;
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::atomic<bool> failed{false};
    const auto run = [&] {
        for (std::size_t c = next++; c < chunks && !failed; c = next++) {
            try {
                for (std::size_t k = c * grain; k < std::min(count, (c + 1) * grain); ++k)
                    work(k);
            } catch (...) {
                if (!failed.exchange(true))
                    failure = std::current_exception();
            }
        }
    };
    const auto caller = [&] {
        callerFirst();
        run();
    };
    const unsigned helpers = static_cast<unsigned>(std::min<std::size_t>(jobs > 0 ? jobs - 1 : 0, chunks));
    if (helpers == 0)
        caller();
    else
        runOnWorkers(helpers, run, caller);
    if (failure)
        std::rethrow_exception(failure);
}

// A loop as parallelFor's for items too small to be handed out one at a time: `grain` of them at a time.
template <typename Work>
void parallelForInChunks(std::size_t count, unsigned jobs, std::size_t grain, Work &&work)
{
    if (count <= grain) { // one chunk: no thread to wake for it
        for (std::size_t k = 0; k < count; ++k)
            work(k);
        return;
    }
    parallelForBeside(count, jobs, grain, std::forward<Work>(work), [] {});
}

} // namespace cli
