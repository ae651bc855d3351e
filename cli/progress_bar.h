#pragma once
// A one-line progress bar on standard error for a long recheck: the count, a bar and the time left.
// Shown only when standard error is a terminal and the work is long enough to wait for.
#include <chrono>
#include <cstddef>

namespace cli {

class ProgressBar {
public:
    // Shown when standard error is a terminal and total is more than kShownFrom.
    static constexpr std::size_t kShownFrom = 50;
    explicit ProgressBar(std::size_t total);
    ~ProgressBar(); // clears the line

    void advance(std::size_t done); // done of total are finished

private:
    std::size_t m_total;
    bool m_shown;
    std::chrono::steady_clock::time_point m_start, m_lastDrawn;
};

} // namespace cli
