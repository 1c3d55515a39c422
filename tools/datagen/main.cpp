/*
 * Command line entry point: hands both folders to the generator, prints what it collected and
 * turns the result into an exit code, with 2 kept for wrong usage.
 */
#include <chrono>
#include <cstdio>

#include "PackGenerator.h"

// datagen MANIFEST_DIR OUTPUT_DIR: writes the data pack; exits 1 with one line per problem.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: datagen MANIFEST_DIR OUTPUT_DIR\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    datagen::PackGenerator generator;
    const bool ok = generator.run(argv[1], argv[2]);
    // Notices and problems are printed before the result is tested, so a failed run shows both, on
    // stdout and stderr respectively.
    for (const std::string& notice : generator.notices()) {
        std::printf("datagen: %s\n", notice.c_str());
    }
    for (const std::string& problem : generator.errors()) {
        std::fprintf(stderr, "datagen: %s\n", problem.c_str());
    }
    if (!ok) {
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("datagen: data pack in %s: %d files written, %d unchanged, %.2f s\n", argv[2],
                generator.filesWritten(), generator.filesUnchanged(), seconds);
    return 0;
}
