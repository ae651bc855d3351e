#pragma once
// A one-line progress bar on standard error for a long recheck: the count, a bar and the time left.
// Shown only when standard error is a terminal and the work is long enough to wait for.
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>

namespace cli {

// The line drawn when done of total are finished after elapsed seconds, from the start of the line:
// "\r\033[KПроверено 5 из 60 [##............................] осталось ≈ 55 с".
std::string progressLine(std::size_t done, std::size_t total, double elapsedSeconds);

class ProgressBar {
public:
    // Shown when standard error is a terminal and total is more than kShownFrom.
    static constexpr std::size_t kShownFrom = 50;
    explicit ProgressBar(std::size_t total);
    // Drawn on out, as if it were a terminal when terminal says so.
    ProgressBar(std::size_t total, std::FILE *out, bool terminal);
    ~ProgressBar(); // clears the line

    void advance(std::size_t done); // done of total are finished

private:
    std::size_t m_total;
    std::FILE *m_out;
    bool m_shown;
    std::chrono::steady_clock::time_point m_start, m_lastDrawn;
};

} // namespace cli
