#include "cli/progress_bar.h"

#include <unistd.h>

#include <cstdio>
#include <string>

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
    if (!m_shown || (now - m_lastDrawn < milliseconds(100) && done < m_total))
        return;
    m_lastDrawn = now;
    constexpr std::size_t kWidth = 30;
    const std::size_t filled = m_total == 0 ? kWidth : done * kWidth / m_total;
    const double elapsed = duration<double>(now - m_start).count();
    const double left = done == 0 ? 0.0 : elapsed * static_cast<double>(m_total - done) / static_cast<double>(done);
    const std::string bar = std::string(filled, '#') + std::string(kWidth - filled, '.');
    std::fprintf(stderr, "\r\033[KПроверено %zu из %zu [%s] осталось ≈ %.0f с", done, m_total, bar.c_str(), left);
    std::fflush(stderr);
}

} // namespace cli
