// The progress line of a long recheck: the count, the bar and the time left, and when it is drawn at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/progress_bar.h"

namespace {

std::string bar(std::size_t filled) { return std::string(filled, '#') + std::string(30 - filled, '.'); }

TEST(ProgressLine, CountBarAndTimeLeft)
{
    const struct {
        std::size_t done, total;
        double elapsed;
        std::string line;
    } cases[] = {
        {0, 60, 0.0, "Проверено 0 из 60 [" + bar(0) + "] осталось ≈ 0 с"},
        {0, 60, 12.0, "Проверено 0 из 60 [" + bar(0) + "] осталось ≈ 0 с"}, // nothing done: no estimate
        {1, 60, 2.0, "Проверено 1 из 60 [" + bar(0) + "] осталось ≈ 118 с"},
        {2, 60, 2.0, "Проверено 2 из 60 [" + bar(1) + "] осталось ≈ 58 с"},
        {30, 60, 10.0, "Проверено 30 из 60 [" + bar(15) + "] осталось ≈ 10 с"},
        {59, 60, 59.0, "Проверено 59 из 60 [" + bar(29) + "] осталось ≈ 1 с"},
        {60, 60, 75.4, "Проверено 60 из 60 [" + bar(30) + "] осталось ≈ 0 с"},
        {40, 120, 1.25, "Проверено 40 из 120 [" + bar(10) + "] осталось ≈ 2 с"}, // 2.5 rounds to even
        {0, 0, 0.0, "Проверено 0 из 0 [" + bar(30) + "] осталось ≈ 0 с"},
        {1000000, 3000000, 100.0, "Проверено 1000000 из 3000000 [" + bar(10) + "] осталось ≈ 200 с"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cli::progressLine(c.done, c.total, c.elapsed), "\r\033[K" + c.line) << c.done << "/" << c.total;
}

std::string drawn(std::size_t total, bool terminal, std::size_t done)
{
    std::FILE *out = std::tmpfile();
    {
        cli::ProgressBar progress(total, out, terminal);
        progress.advance(done);
    }
    std::string text(4096, '\0');
    std::rewind(out);
    text.resize(std::fread(text.data(), 1, text.size(), out));
    std::fclose(out);
    return text;
}

// The last count is always drawn, then the line cleared; nothing at all for a short batch or off a
// terminal.
TEST(ProgressBar, ShownOnATerminalForALongBatch)
{
    const std::string cleared = "\r\033[K";
    const std::string last = drawn(51, true, 51);
    ASSERT_TRUE(last.starts_with(cleared + "Проверено 51 из 51 [" + bar(30) + "] осталось ≈ 0 с")) << last;
    EXPECT_TRUE(last.ends_with("с" + cleared)) << last;
    EXPECT_EQ(drawn(50, true, 50), "");
    EXPECT_EQ(drawn(1000, false, 1000), "");
    EXPECT_EQ(drawn(0, true, 0), "");
}

} // namespace
