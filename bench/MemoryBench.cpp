// Peak resident memory of a run through the title and level 1 (with a puzzle opened and the room
// scrolled), printed as one line: "memory/title_level1/<width>,<peak KiB>".
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchGame.h"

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
        if (!g.h.runUntilScene(ScenesCodes::SCENE_INTRO_MAIN, 3000)) {
            std::fprintf(stderr, "the title never came\n");
            return 1;
        }
        g.h.frames(30);
        if (!g.openScene(ScenesCodes::SCENE_GAME)) {
            std::fprintf(stderr, "level 1 never became ready\n");
            return 1;
        }
        g.h.drag(600, 300, 200, 300, 10);
        g.h.frames(60);
        g.openMiniGame();
        g.h.frames(60);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("memory/title_level1/%d,%ld\n", width, usage.ru_maxrss);
    return 0;
}
