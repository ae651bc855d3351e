#include "cli/progress_bar.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace cli {

std::string progressLine(std::size_t done, std::size_t total, double elapsedSeconds)
{
    constexpr std::size_t kWidth = 30;
    const std::size_t filled = total == 0 ? kWidth : done * kWidth / total;
    const double left = done == 0 ? 0.0 : elapsedSeconds * static_cast<double>(total - done) / static_cast<double>(done);
    const std::string bar = std::string(filled, '#') + std::string(kWidth - filled, '.');
    const char *const format = "\r\033[KПроверено %zu из %zu [%s] осталось ≈ %.0f с";
    std::string line(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, done, total, bar.c_str(), left)), '\0');
    std::snprintf(line.data(), line.size() + 1, format, done, total, bar.c_str(), left);
    return line;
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
