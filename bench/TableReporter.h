#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace com::velk::bench {

// One line a run for ./bench to gather into its table: "name<TAB>time<TAB>unit<TAB>key=value ...",
// or "name<TAB>error<TAB>message".
class TableReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            std::string name = run.benchmark_name();
            // Fixed iteration counts and manual timing are how a figure is taken, not what it is.
            for (const char* tail : {"/manual_time", "/iterations:10", "/iterations:5"}) {
                const auto at = name.find(tail);
                if (at != std::string::npos) {
                    name.erase(at, std::string(tail).size());
                }
            }
            if (run.error_occurred) {
                std::printf("%s\terror\t%s\n", name.c_str(), run.error_message.c_str());
                continue;
            }
            std::printf("%s\t%.3f\t%s\t", name.c_str(), run.GetAdjustedRealTime(),
                        benchmark::GetTimeUnitString(run.time_unit));
            for (const auto& [key, counter] : run.counters) {
                std::printf("%s=%.3f ", key.c_str(), static_cast<double>(counter.value));
            }
            std::printf("\n");
        }
        std::fflush(stdout);
    }
};

} // namespace com::velk::bench
