/*
 * Parses the command line, loads an input script if one is named, and runs the game in an SDL
 * host. The exit status is 2 for bad options or an unreadable script, 0 after printing the help, 1
 * when the host does not open, and otherwise what run() returns.
 */
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/AppComponents.h"
#include "platform/Log.h"
#include "platform/sdl/EngineOptions.h"
#include "platform/sdl/InputScript.h"
#include "platform/sdl/SdlHost.h"

using com::velk::platform::Log;
using com::velk::platform::sdl::EngineOptions;
using com::velk::platform::sdl::InputScript;
using com::velk::platform::sdl::SdlHost;

int main(int argc, char** argv) {
    // SDL_MAIN_HANDLED keeps SDL from supplying its own main, so SDL must be told that setup is
    // done before it is initialised.
    SDL_SetMainReady();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<EngineOptions> options = EngineOptions::parse(args, error);
    if (!options) {
        Log::line("quillmoor: " + error);
        return 2;
    }
    if (options->help) {
        std::fputs(EngineOptions::usage().c_str(), stdout);
        return 0;
    }
    std::optional<InputScript> script;
    if (!options->inputFile.empty()) {
        script = InputScript::load(options->inputFile, error);
        if (!script) {
            Log::line("quillmoor: " + error);
            return 2;
        }
    }
    int rc = 1;
    {
        // The inner block destroys the game, then the host, before SDL_Quit().
        SdlHost host(std::move(*options), std::move(script));
        if (host.open()) {
            com::velk::quillmoor::AppComponents game(host);
            rc = host.run(game);
        }
    }
    SDL_Quit();
    return rc;
}
