// Memory of one run through the title and every level (each scrolled and with a puzzle opened), then
// one level left and entered again five times. One line a figure, "memory/<what>/<width>,<KiB>":
// peak resident memory of the whole run, resident memory at the chapter menu before the first level,
// after leaving each level, and after each of the five re-entries of the last level.
// Freed heap is handed back to the system (malloc_trim) before each reading, so a figure is what the
// game still holds, not what the allocator keeps for later.
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "BenchGame.h"

namespace {

long residentKiB() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) {
        return -1;
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void print(const std::string& what, int width, long kib) {
    std::printf("memory/%s/%d,%ld\n", what.c_str(), width, kib);
}

} // namespace

int main(int argc, char** argv) {
    using com::velk::quillmoor::scenes::ScenesCodes;
    const int width = argc > 1 ? std::atoi(argv[1]) : 1422;
    if (width < 800 || width > 4096) {
        std::fprintf(stderr, "canvas width must be 800 to 4096\n");
        return 1;
    }
    {
        com::velk::bench::BenchGame g(width);
        g.h.host.device.setRecording(false);
        g.h.start();
        if (!g.runUntil([&] { return g.h.sceneCode() == ScenesCodes::SCENE_INTRO_MAIN; })) {
            std::fprintf(stderr, "the title never came\n");
            return 1;
        }
        g.h.frames(30);
        auto toMenu = [&] {
            if (!g.openScene(ScenesCodes::SCENE_MENU_CHAPTERS)) {
                std::fprintf(stderr, "the chapter menu never came\n");
                std::exit(1);
            }
            g.h.frames(30);
        };
        auto visit = [&](int level) {
            g.h.game().settingsManager->activeLevel = level;
            g.h.scenes().setScene(ScenesCodes::SCENE_GAME);
            if (!g.runUntil([&] { return g.game() != nullptr && g.game()->isLevelReady(); })) {
                std::fprintf(stderr, "level %d never became ready\n", level);
                std::exit(1);
            }
            g.h.frames(5);
            g.h.drag(600, 300, 200, 300, 10);
            g.h.frames(60);
            g.openMiniGame();
            g.h.frames(60);
        };
        toMenu();
        print("at_menu", width, residentKiB());
        int last = 1;
        for (int level : com::velk::bench::LOADED_LEVELS) {
            visit(level);
            toMenu();
            print("after_level" + std::to_string(level), width, residentKiB());
            last = level;
        }
        for (int round = 1; round <= 5; ++round) {
            visit(last);
            toMenu();
            print("reentry" + std::to_string(round) + "_level" + std::to_string(last), width, residentKiB());
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    print("peak", width, usage.ru_maxrss);
    return 0;
}
