#include "cli/progress_bar.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "cli/translation.h"

namespace cli {

std::string progressLine(std::size_t done, std::size_t total, double elapsedSeconds)
{
    constexpr std::size_t kWidth = 30;
    const std::size_t filled = total == 0 ? kWidth : done * kWidth / total;
    const double left = done == 0 ? 0.0 : elapsedSeconds * static_cast<double>(total - done) / static_cast<double>(done);
    const std::string bar = std::string(filled, '#') + std::string(kWidth - filled, '.');
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.0f", left);
    return "\r\033[K" + formatted(_("Проверено %1 из %2 [%3] осталось ≈ %4 с"),
                                   {std::to_string(done), std::to_string(total), bar, seconds});
}

ProgressBar::ProgressBar(std::size_t total) : ProgressBar(total, stderr, ::isatty(STDERR_FILENO) == 1) {}

ProgressBar::ProgressBar(std::size_t total, std::FILE *out, bool terminal)
    : m_total(total), m_out(out), m_shown(total > kShownFrom && terminal), m_start(std::chrono::steady_clock::now()),
      m_lastDrawn(m_start)
{
}

ProgressBar::~ProgressBar()
{
    if (m_shown)
        std::fputs("\r\033[K", m_out);
}

void ProgressBar::advance(std::size_t done)
{
    using namespace std::chrono;
    const auto now = steady_clock::now();
    if (!m_shown || (now - m_lastDrawn < milliseconds(100) && done < m_total))
        return;
    m_lastDrawn = now;
    std::fputs(progressLine(done, m_total, duration<double>(now - m_start).count()).c_str(), m_out);
    std::fflush(m_out);
}

} // namespace cli
