// The recheck's loops on the worker pool: every item once, whatever the threads and the chunks; an
// exception comes back to the caller after every thread has stopped; the threads are the same from one
// loop to the next.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "cli/parallel_for.h"

namespace {

// Sends the three loop functions through one switch, runLoop, so that the same demands can be made
// of each. The work lambdas count in atomics that are read right after the call, which gives the
// right numbers only if a loop returns once its items are done. The last test calls
// cli::parallelFor directly and gathers thread ids under a mutex.
enum class Loop { Plain, InChunks, Beside };

void runLoop(Loop loop, std::size_t count, unsigned jobs, const std::function<void(std::size_t)> &work,
             const std::function<void()> &callerFirst = [] {})
{
    // Only the Beside form takes the caller's own job as an argument; for the other two it simply
    // runs before the loop. The chunk size is 7, so the counts 6, 7 and 8 below lie on both sides
    // of a full chunk.
    switch (loop) {
    case Loop::Plain: callerFirst(); cli::parallelFor(count, jobs, work); break;
    case Loop::InChunks: callerFirst(); cli::parallelForInChunks(count, jobs, 7, work); break;
    case Loop::Beside: cli::parallelForBeside(count, jobs, 7, work, callerFirst); break;
    }
}

TEST(ParallelFor, EveryItemOnce)
{
    for (Loop loop : {Loop::Plain, Loop::InChunks, Loop::Beside})
        for (unsigned jobs : {1u, 4u, 16u})
            for (std::size_t count : {0u, 1u, 6u, 7u, 8u, 1000u}) {
                std::vector<std::atomic<int>> done(count);
                int first = 0;
                runLoop(loop, count, jobs, [&](std::size_t k) { ++done[k]; }, [&] { ++first; });
                for (std::size_t k = 0; k < count; ++k)
                    EXPECT_EQ(done[k], 1) << "loop " << int(loop) << ", " << jobs << " jobs, item " << k << " of " << count;
                // Also with no items at all: the caller's job does not depend on there being any.
                EXPECT_EQ(first, 1);
            }
}

TEST(ParallelFor, AnExceptionAfterAllHaveStopped)
{
    for (Loop loop : {Loop::Plain, Loop::InChunks, Loop::Beside})
        for (bool inCaller : {false, true}) {
            // In the other two forms the exception would be thrown before the loop began and would
            // show nothing about it.
            if (inCaller && loop != Loop::Beside)
                continue;
            std::atomic<int> running{0}, afterwards{0};
            try {
                runLoop(
                    loop, 500, 8,
                    [&](std::size_t k) {
                        ++running;
                        // Keeps items under way on other threads while one throws, so that a
                        // return too early would be seen in the count.
                        std::this_thread::sleep_for(std::chrono::microseconds(50));
                        // Item 20 throws before it lowers the count, so exactly 1 remains once the
                        // others have finished. If the caller's job throws, every item that
                        // started also ends and 0 remains.
                        if (!inCaller && k == 20)
                            throw std::runtime_error("item");
                        --running;
                    },
                    [&] {
                        if (inCaller)
                            throw std::runtime_error("caller");
                    });
                ADD_FAILURE() << "no exception";
            } catch (const std::runtime_error &e) {
                EXPECT_STREQ(e.what(), inCaller ? "caller" : "item");
                afterwards = running.load();
            }
            EXPECT_EQ(afterwards, inCaller ? 0 : 1) << "an item still ran as the exception came back";
        }
}

TEST(ParallelFor, TheSameThreadsLoopAfterLoop)
{
    std::mutex mutex;
    // Threads made anew for each loop could bring up to 50 × 4 = 200 ids; a lasting pool stays
    // within 16.
    std::set<std::thread::id> threads;
    for (int loop = 0; loop < 50; ++loop)
        cli::parallelFor(64, 4, [&](std::size_t) {
            // Gives the other threads time to take items. It comes before the lock, so the threads
            // do not wait for each other's sleep.
            std::this_thread::sleep_for(std::chrono::microseconds(20));
            const std::lock_guard lock(mutex);
            threads.insert(std::this_thread::get_id());
        });
    EXPECT_LE(threads.size(), 16u) << "every loop started threads of its own"; // the pool may grow once
}

} // namespace
