#pragma once

// The one line a benchmark prints per figure, which scripts/bench.sh gathers into one table:
//     BENCH | <figure> | <value> <unit> | <goal> | <verdict> | <note>
// goal is "< 5 ms", "<= 1.2 x bound" or "-" (reported only); verdict is "ok", "MISSED" or "-".
// Other output of a benchmark is free text for the reader and is left out of the table.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

struct BenchGoal
{
    enum Kind { None, Below, AtMost };
    Kind kind = None;
    double limit = 0;

    static BenchGoal none() { return {}; }
    static BenchGoal below(double limit) { return {Below, limit}; }
    static BenchGoal atMost(double limit) { return {AtMost, limit}; }

    bool met(double value) const { return kind == Below ? value < limit : value <= limit; }
};

// Prints one figure: value with the given decimals, goal and verdict in the same unit.
inline void benchReport(const std::string &figure, double value, const std::string &unit, BenchGoal goal,
                        const std::string &note = std::string(), int decimals = 3)
{
    char goalText[64] = "-";
    if (goal.kind != BenchGoal::None)
        std::snprintf(goalText, sizeof goalText, "%s %g %s", goal.kind == BenchGoal::Below ? "<" : "<=", goal.limit,
                      unit.c_str());
    const char *verdict = goal.kind == BenchGoal::None ? "-" : goal.met(value) ? "ok" : "MISSED";
    std::printf("BENCH | %s | %.*f %s | %s | %s | %s\n", figure.c_str(), decimals, value, unit.c_str(), goalText,
                verdict, note.empty() ? "-" : note.c_str());
    std::fflush(stdout);
}

// The value of a figure among the BENCH lines in the file BENCH_BASELINE names (scripts/bench.sh
// names the 100 % run's lines there when it runs a benchmark at 100 % and at 150 %), if any.
inline std::optional<double> benchBaseline(const std::string &figure)
{
    const char *path = std::getenv("BENCH_BASELINE");
    if (!path)
        return std::nullopt;
    std::ifstream lines(path);
    const std::string head = "BENCH | " + figure + " | ";
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, head.size(), head) == 0)
            return std::atof(line.c_str() + head.size());
    }
    return std::nullopt;
}

// The q-quantile (0.5 the median) of the samples.
template<typename T>
T benchQuantile(std::vector<T> samples, double q)
{
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, size_t(q * double(samples.size())))];
}

template<typename T>
T benchMedian(const std::vector<T> &samples)
{
    return benchQuantile(samples, 0.5);
}

// Median of nanosecond samples in milliseconds, with min and 90th percentile as the note.
inline void benchReportNs(const std::string &figure, const std::vector<long long> &ns, BenchGoal goalMs)
{
    char note[96];
    std::snprintf(note, sizeof note, "median of %zu; min %.3f ms, 90%% %.3f ms", ns.size(),
                  benchQuantile(ns, 0) / 1e6, benchQuantile(ns, 0.9) / 1e6);
    benchReport(figure, benchMedian(ns) / 1e6, "ms", goalMs, note);
}
