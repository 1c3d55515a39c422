// Cost of one save of the desktop store (the whole file written, flushed and renamed) and of reading it
// at start-up, by its number of keys: a whole game's progress is about 2,000 keys; the larger sizes
// show how the cost grows.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "TableReporter.h"
#include "platform/Log.h"
#include "platform/sdl/FilePreferences.h"

namespace {

void save(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "qm-bench-store-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        com::velk::platform::sdl::FilePreferences prefs(pattern);
        const int keys = static_cast<int>(state.range(0));
        for (int i = 0; i < keys; ++i) {
            prefs.setInt("level_" + std::to_string(i % 8) + "_arrState" + std::to_string(i), i);
        }
        for (auto _ : state) {
            prefs.setInt("soundsEnabled", static_cast<int>(state.iterations() % 2));
            benchmark::DoNotOptimize(prefs.save());
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}

void load(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "qm-bench-store-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        com::velk::platform::sdl::FilePreferences prefs(pattern);
        const int keys = static_cast<int>(state.range(0));
        for (int i = 0; i < keys; ++i) {
            prefs.setInt("level_" + std::to_string(i % 8) + "_arrState" + std::to_string(i), i);
        }
        prefs.save();
    }
    for (auto _ : state) {
        com::velk::platform::sdl::FilePreferences prefs(pattern);
        benchmark::DoNotOptimize(prefs.hasKey("soundsEnabled"));
    }
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}

} // namespace

BENCHMARK(save)->Name("store/save")->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(load)->Name("store/load")->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    com::velk::platform::Log::setSink([](std::string_view) {});
    // --table: one plain line a run (for ./benchmark) instead of the console report.
    bool table = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--table") {
            table = true;
            for (int k = i; k + 1 < argc; ++k) {
                argv[k] = argv[k + 1];
            }
            --argc;
            break;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    com::velk::bench::TableReporter tableReporter;
    if (table) {
        benchmark::RunSpecifiedBenchmarks(&tableReporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
