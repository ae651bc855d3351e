#include "cli/parallel_for.h"

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include <exception>
#include <latch>
#include <memory>
#include <mutex>

namespace cli {

namespace {

// The pool grows to the most threads a loop has asked for; a larger one replaces it. The pool is made
// and its handlers are posted under this lock, so a pool is replaced only between posts; its join first
// runs what was posted to it.
std::mutex g_poolMutex;

boost::asio::thread_pool &workersLocked(unsigned threads)
{
    static std::unique_ptr<boost::asio::thread_pool> pool;
    static unsigned size = 0;
    if (!pool || size < threads) {
        if (pool)
            pool->join();
        pool = std::make_unique<boost::asio::thread_pool>(threads);
        size = threads;
    }
    return *pool;
}

} // namespace

std::future<void> startWorkers(unsigned jobs)
{
    if (jobs <= 1)
        return {};
    return std::async(std::launch::async, [jobs] {
        const std::lock_guard lock(g_poolMutex);
        workersLocked(jobs - 1);
    });
}

void runOnWorkers(unsigned helpers, const std::function<void()> &loop, const std::function<void()> &callerLoop)
{
    std::latch finished(static_cast<std::ptrdiff_t>(helpers));
    {
        const std::lock_guard lock(g_poolMutex);
        boost::asio::thread_pool &pool = workersLocked(helpers);
        for (unsigned t = 0; t < helpers; ++t)
            boost::asio::post(pool, [&] {
                loop();
                finished.count_down();
            });
    }
    // The helpers use this frame until they are done: the caller waits for them whatever happens.
    std::exception_ptr failure;
    try {
        callerLoop();
    } catch (...) {
        failure = std::current_exception();
    }
    finished.wait();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace cli
