// Number texts against glibc, on the same inputs in one run: our reading against strtold, our fixed and
// general writing against snprintf("%.5Lf") and snprintf("%.5Lg"). At the end it prints the three
// ratios glibc time / our time (above 1: ours is faster).
//
// The inputs are what the program converts: cell texts of five decimals and result labels, from
// values of laboratory magnitudes (1e-6 to 1e6, both signs), one in sixteen from 1e-30 to 1e30. Reading
// uses the point as the separator so that strtold, under the "C" locale, reads the same texts.
#include <benchmark/benchmark.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "sheets/number_text.h"

namespace {

using sheets::Number;

const std::vector<Number> &values()
{
    static const std::vector<Number> v = [] {
        std::vector<Number> out;
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> exponent(-6.0, 6.0);
        std::uniform_real_distribution<double> wider(-30.0, 30.0);
        std::uniform_real_distribution<double> unit(1.0, 10.0);
        for (int i = 0; i < 4096; ++i) {
            // now and then a magnitude beyond the laboratory's (but not beyond printf's patience:
            // "%.5Lf" of 1e4000 writes 4000 digits, which would only flatter us)
            const double e = i % 16 == 0 ? wider(random) : exponent(random);
            const Number x = static_cast<Number>(unit(random)) * std::pow(10.0L, static_cast<Number>(e));
            out.push_back(random() & 1 ? -x : x);
        }
        return out;
    }();
    return v;
}

// The texts to read: the fixed text of every value, and every fourth value's general text.
const std::vector<std::string> &texts()
{
    static const std::vector<std::string> t = [] {
        std::vector<std::string> out;
        const auto &v = values();
        for (std::size_t i = 0; i < v.size(); ++i)
            out.push_back(i % 4 == 0 ? sheets::writeGeneral(v[i], '.') : sheets::writeFixed(v[i], '.'));
        return out;
    }();
    return t;
}

void ReadOurs(benchmark::State &state)
{
    const auto &in = texts();
    for (auto _ : state)
        for (const std::string &t : in)
            benchmark::DoNotOptimize(sheets::readNumber(t, '.'));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}

void ReadStrtold(benchmark::State &state)
{
    const auto &in = texts();
    for (auto _ : state)
        for (const std::string &t : in) {
            char *end = nullptr;
            benchmark::DoNotOptimize(std::strtold(t.c_str(), &end));
            benchmark::DoNotOptimize(end);
        }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}

void WriteFixedOurs(benchmark::State &state)
{
    const auto &in = values();
    for (auto _ : state)
        for (const Number v : in)
            benchmark::DoNotOptimize(sheets::writeFixed(v, '.'));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}

// snprintf only fills a buffer; ours also builds the std::string that the sheet stores.
void WriteFixedSnprintf(benchmark::State &state)
{
    const auto &in = values();
    char buf[64];
    for (auto _ : state)
        for (const Number v : in) {
            benchmark::DoNotOptimize(std::snprintf(buf, sizeof buf, "%.5Lf", v));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}

void WriteGeneralOurs(benchmark::State &state)
{
    const auto &in = values();
    for (auto _ : state)
        for (const Number v : in)
            benchmark::DoNotOptimize(sheets::writeGeneral(v, '.'));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}

void WriteGeneralSnprintf(benchmark::State &state)
{
    const auto &in = values();
    char buf[64];
    for (auto _ : state)
        for (const Number v : in) {
            benchmark::DoNotOptimize(std::snprintf(buf, sizeof buf, "%.5Lg", v));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}

BENCHMARK(ReadOurs);
BENCHMARK(ReadStrtold);
BENCHMARK(WriteFixedOurs);
BENCHMARK(WriteFixedSnprintf);
BENCHMARK(WriteGeneralOurs);
BENCHMARK(WriteGeneralSnprintf);

// The console report, remembering each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char **argv)
{
    std::setlocale(LC_ALL, "C");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const struct {
        const char *what;
        const char *ours;
        const char *glibc;
    } pairs[] = {
        {"reading, strtold / readNumber", "ReadOurs", "ReadStrtold"},
        {"fixed writing, snprintf(\"%.5Lf\") / writeFixed", "WriteFixedOurs", "WriteFixedSnprintf"},
        {"general writing, snprintf(\"%.5Lg\") / writeGeneral", "WriteGeneralOurs", "WriteGeneralSnprintf"},
    };
    std::printf("\nglibc time / our time (target >= 1.0, aim 2.0):\n");
    for (const auto &p : pairs) {
        const auto ours = reporter.times.find(p.ours);
        const auto glibc = reporter.times.find(p.glibc);
        if (ours == reporter.times.end() || glibc == reporter.times.end() || ours->second <= 0)
            continue; // filtered out by --benchmark_filter
        std::printf("  %-52s %6.2f\n", p.what, glibc->second / ours->second);
    }
    return 0;
}
