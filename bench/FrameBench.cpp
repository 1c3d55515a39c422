// CPU cost of the game's frames on the headless platform (update and redraw, draws only counted),
// every level's loading (beside a serial-decode baseline) and start-up to the title.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <new>
#include <string>

#include "BenchGame.h"
#include "TableReporter.h"
#include "platform/Log.h"

namespace {

// Every heap allocation of the process is counted, so a frame's allocations can be reported.
std::atomic<long long> allocations{0};

} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using com::velk::bench::BenchGame;
using com::velk::bench::Situation;
using com::velk::quillmoor::scenes::ScenesCodes;

void frameCost(benchmark::State& state, Situation situation, int code, int width) {
    BenchGame g(width);
    if (!g.enter(situation, code)) {
        state.SkipWithError("cannot reach the situation");
        return;
    }
    g.h.host.device.setRecording(false);
    const float startX = g.game() ? g.game()->getLevelBaseX() : 0.0f;
    bool scrolled = false;
    float lastX = startX;
    double moved = 0.0;
    long long frames = 0;
    long long allocs = 0;
    long long drawCalls = 0;
    for (auto _ : state) {
        // Scenes that move on by themselves (the loading scene, the logo) are put back untimed.
        if (situation.kind == com::velk::bench::Kind::Scene && g.h.sceneCode() != code) {
            state.PauseTiming();
            bool back = g.openScene(code);
            state.ResumeTiming();
            if (!back) {
                state.SkipWithError("the scene did not come back");
                break;
            }
        }
        const long long before = allocations.load(std::memory_order_relaxed);
        g.frame(situation);
        allocs += allocations.load(std::memory_order_relaxed) - before;
        drawCalls += g.h.host.device.drawCallCount();
        ++frames;
        if (com::velk::bench::isScroll(situation) && g.game() != nullptr) {
            const float x = g.game()->getLevelBaseX();
            moved += std::fabs(x - lastX);
            scrolled = scrolled || x != startX;
            lastX = x;
        }
    }
    if (com::velk::bench::isScroll(situation) && frames > 0 && !scrolled) {
        state.SkipWithError("the level did not scroll");
    }
    if (frames > 0) {
        state.counters["allocs"] = static_cast<double>(allocs) / static_cast<double>(frames);
        state.counters["draws"] = static_cast<double>(drawCalls) / static_cast<double>(frames);
        if (com::velk::bench::isScroll(situation)) {
            state.counters["scroll_px"] = moved / static_cast<double>(frames);
        }
    }
}

// CPU time of the calling thread: unlike the clock on the wall, it does not grow while the thread waits
// for a core on a busy machine.
double frameThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A level from the chapter menu's switch to the first frame with the level ready, with the longest
// single frame of the switch (the stutter a player would see) and the most picture bytes uploaded in one
// frame (what a GPU device copies in that frame, on top of it); the longest frame also in the frame
// thread's own CPU time. workers 0: every picture and data
// file decoded on the frame thread, one after the other, as a serial baseline.
void levelLoading(benchmark::State& state, int width, int level, unsigned workers) {
    BenchGame g(width, workers);
    if (!g.boot() || !g.openScene(ScenesCodes::SCENE_MENU_CHAPTERS)) {
        state.SkipWithError("cannot reach the chapter menu");
        return;
    }
    g.h.host.device.setRecording(false);
    long long frames = 0;
    double longest = 0.0;
    double longestSum = 0.0;
    std::size_t mostUploaded = 0;
    double longestCpu = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!g.openScene(ScenesCodes::SCENE_MENU_CHAPTERS)) {
            state.SkipWithError("cannot go back to the chapter menu");
            break;
        }
        const auto start = g.h.host.frameNumber();
        state.ResumeTiming();
        g.h.game().settingsManager->activeLevel = level;
        g.h.scenes().setScene(ScenesCodes::SCENE_GAME);
        bool ready = false;
        double longestHere = 0.0;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!ready && std::chrono::steady_clock::now() < giveUp) {
            const auto before = std::chrono::steady_clock::now();
            const std::size_t uploadedBefore = g.h.host.device.uploadedBytes();
            const double cpuBefore = frameThreadCpuMs();
            g.h.frames(1);
            longestCpu = std::max(longestCpu, frameThreadCpuMs() - cpuBefore);
            mostUploaded = std::max(mostUploaded, g.h.host.device.uploadedBytes() - uploadedBefore);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
            longestHere = std::max(longestHere, took.count());
            ready = g.game() != nullptr && g.game()->isLevelReady();
        }
        frames += static_cast<long long>(g.h.host.frameNumber() - start);
        longest = std::max(longest, longestHere);
        longestSum += longestHere;
        if (!ready) {
            state.SkipWithError("the level never became ready");
            break;
        }
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    // The worst frame of all the switches, and the worst frame of a switch on average.
    state.counters["longest_ms"] = longest;
    state.counters["longest_avg_ms"] =
        benchmark::Counter(longestSum, benchmark::Counter::kAvgIterations);
    state.counters["longest_cpu_ms"] = longestCpu;
    state.counters["upload_mib"] = static_cast<double>(mostUploaded) / (1 << 20);
    state.counters["workers"] = static_cast<double>(workers);
}

// Launch to the title's first drawn frame. Headless frames do not sleep, so the fixed waits (the
// delay before loading, the loading scene's frames, the logo's timeline) cost only their idle frames.
void startUp(benchmark::State& state, int width) {
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<BenchGame>(width);
        g->h.host.device.setRecording(false);
        state.ResumeTiming();
        g->h.start();
        bool reached = g->runUntil([&] { return g->h.sceneCode() == ScenesCodes::SCENE_INTRO_MAIN; });
        frames += static_cast<long long>(g->h.host.frameNumber());
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
        if (!reached) {
            state.SkipWithError("the title never came");
            break;
        }
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

int registerAll() {
    for (int width : {800, 1422}) {
        const std::string w = std::to_string(width);
        for (int code = com::velk::bench::FIRST_SCENE; code <= com::velk::bench::LAST_SCENE; ++code) {
            benchmark::RegisterBenchmark(("frame/" + std::string(com::velk::bench::sceneName(code)) + "/" + w).c_str(),
                                         frameCost, com::velk::bench::SCENE, code, width)
                ->Unit(benchmark::kMicrosecond);
        }
        for (Situation s : com::velk::bench::LEVEL_SITUATIONS) {
            benchmark::RegisterBenchmark(("frame/" + com::velk::bench::situationName(s) + "/" + w).c_str(),
                                         frameCost, s, ScenesCodes::SCENE_GAME, width)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    for (int width : {800, 1422}) {
        const std::string w = std::to_string(width);
        for (int level : com::velk::bench::LOADED_LEVELS) {
            const std::string name = "level" + std::to_string(level) + "/" + w;
            benchmark::RegisterBenchmark(("load/" + name).c_str(), levelLoading, width, level,
                                         com::velk::platform::WorkerPool::defaultThreads())
                ->Unit(benchmark::kMillisecond)
                ->Iterations(10);
            benchmark::RegisterBenchmark(("load_serial/" + name).c_str(), levelLoading, width, level, 0u)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(10);
        }
        benchmark::RegisterBenchmark(("startup/title/" + w).c_str(), startUp, width)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // --table: one plain line a run (for ./bench) instead of the console report.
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
    registerAll();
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
