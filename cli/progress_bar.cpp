/*
 * Redraws one line on standard error as items finish and erases it on destruction, both under a
 * choice of shown or hidden made once at construction.
 */
#include "cli/progress_bar.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "cli/translation.h"

namespace cli {

ProgressBar::ProgressBar(std::size_t total)
    : m_total(total), m_shown(total > kShownFrom && ::isatty(STDERR_FILENO) == 1),
      m_start(std::chrono::steady_clock::now()), m_lastDrawn(m_start)
{
}

ProgressBar::~ProgressBar()
{
    if (m_shown)
        std::fputs("\r\033[K", stderr);
}

void ProgressBar::advance(std::size_t done)
{
    using namespace std::chrono;
    const auto now = steady_clock::now();
    // Redraws come at least 100 ms apart, but the final count is let through whatever the time.
    if (!m_shown || (now - m_lastDrawn < milliseconds(100) && done < m_total))
        return;
    m_lastDrawn = now;
    constexpr std::size_t kWidth = 30;
    // done must not exceed m_total, or kWidth - filled wraps round; 20 of 80 gives 7 marks.
    const std::size_t filled = m_total == 0 ? kWidth : done * kWidth / m_total;
    const double elapsed = duration<double>(now - m_start).count();
    // Assumes the pace so far holds: 20 of 80 after 10 s leaves 10 * 60 / 20 = 30 s.
    const double left = done == 0 ? 0.0 : elapsed * static_cast<double>(m_total - done) / static_cast<double>(done);
    const std::string bar = std::string(filled, '#') + std::string(kWidth - filled, '.');
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.0f", left);
    const std::string line = formatted(_("Проверено %1 из %2 [%3] осталось ≈ %4 с"),
                                       {std::to_string(done), std::to_string(m_total), bar, seconds});
    std::fprintf(stderr, "\r\033[K%s", line.c_str());
    std::fflush(stderr);
}

} // namespace cli
