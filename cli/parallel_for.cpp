#include "cli/parallel_for.h"

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include <exception>
#include <latch>
#include <memory>
#include <mutex>

namespace cli {

namespace {

// The pool grows to the most threads a loop has asked for; a larger one replaces it.
boost::asio::thread_pool &workers(unsigned threads)
{
    static std::mutex mutex;
    static std::unique_ptr<boost::asio::thread_pool> pool;
    static unsigned size = 0;
    const std::lock_guard lock(mutex);
    if (!pool || size < threads) {
        if (pool)
            pool->join(); // idle: the loops that used it have returned
        pool = std::make_unique<boost::asio::thread_pool>(threads);
        size = threads;
    }
    return *pool;
}

} // namespace

void runOnWorkers(unsigned helpers, const std::function<void()> &loop, const std::function<void()> &callerLoop)
{
    boost::asio::thread_pool &pool = workers(helpers);
    std::latch finished(static_cast<std::ptrdiff_t>(helpers));
    for (unsigned t = 0; t < helpers; ++t)
        boost::asio::post(pool, [&] {
            loop();
            finished.count_down();
        });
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
