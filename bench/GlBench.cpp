// The GLES2 device on the frames the game draws: draw calls, triangles and texture changes per frame,
// and its time against SDL's own renderer (SDL_RenderGeometry) drawing the same recorded triangles
// into a window of the same size in the same run. Needs a display (run under xvfb-run).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "TableReporter.h"
#include "platform/PngImage.h"
#include "platform/sdl/GlesRenderDevice.h"
#include "platform/sdl/SdlWindow.h"

namespace {

using com::velk::bench::BenchGame;
using com::velk::bench::Situation;
using com::velk::platform::PngImage;
using com::velk::platform::TexturedState;
using Recorded = com::velk::platform::headless::RecordingRenderDevice;
namespace psdl = com::velk::platform::sdl;

// Matches the wider of the two canvas widths that main registers, so an 800 frame also fits and
// drawTheirs fills only the left 800 pixels with it. A wider canvas there would run off the SDL
// window's right edge unless this grows too.
constexpr int WINDOW_WIDTH = 1422;
constexpr int WINDOW_HEIGHT = com::velk::bench::CANVAS_HEIGHT;

// One recorded frame with its textures held as pixels, independent of the game that drew it.
struct CapturedFrame {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<Recorded::Draw> draws; // state.texture is stale: textureOf says which image
    // Runs parallel to draws: capture pushes to both once per draw, and both drawing functions
    // read them with the same index.
    std::vector<int> textureOf;       // per draw: index into images, -1 for colour draws
    // One entry per distinct texture, in order of first use. upload keeps this order, so the same
    // index also finds the uploaded textures.
    std::vector<PngImage> images;
    long long triangles = 0;
    // Counts a textured draw whose texture differs from that of the textured draw before it; the
    // first one counts, and colour draws in between change nothing. Textures A, A, B, A give 3
    // changes but only 2 images.
    int textureChanges = 0;
};

// Plays a fresh headless game into the situation and copies one frame out of it. The game is
// destroyed on return, so everything needed later, pixels included, must be in out by then. It
// appends to out, so out must come in empty.
bool capture(Situation s, int code, int width, CapturedFrame& out) {
    BenchGame g(width);
    if (!g.enter(s, code)) {
        return false;
    }
    g.h.host.device.setRecording(true);
    g.frame(s);
    const auto& draws = g.h.host.device.draws();
    std::map<const com::velk::platform::Texture*, int> index;
    out.width = g.h.host.device.width();
    out.height = g.h.host.device.height();
    const com::velk::platform::Texture* last = nullptr;
    for (const auto& d : draws) {
        int t = -1;
        if (d.kind == Recorded::Kind::Textured && d.state.texture != nullptr) {
            // The size of images is the index the new picture will get from the push_back below.
            // For a texture already seen, try_emplace keeps the old index and nothing is read
            // again.
            auto [it, added] = index.try_emplace(d.state.texture, static_cast<int>(out.images.size()));
            if (added) {
                PngImage image;
                image.width = d.state.texture->width();
                image.height = d.state.texture->height();
                image.rgba = d.state.texture->readPixels(0, 0, image.width, image.height);
                out.images.push_back(std::move(image));
            }
            t = it->second;
            if (d.state.texture != last) {
                ++out.textureChanges;
                last = d.state.texture;
            }
            // Vertices are taken as a plain triangle list, three each, and an incomplete triangle
            // at the end is dropped: 7 vertices count as 2 triangles. Lines are not counted.
            out.triangles += static_cast<long long>(d.texVertices.size() / 3);
        } else if (d.kind == Recorded::Kind::ColorTriangles) {
            out.triangles += static_cast<long long>(d.colorVertices.size() / 3);
        }
        out.draws.push_back(d);
        out.textureOf.push_back(t);
    }
    return true;
}

// Both renderers with the frame's textures uploaded.
struct Rig {
    std::unique_ptr<psdl::SdlWindow> ourWindow;
    SDL_GLContext ourContext = nullptr;
    std::unique_ptr<psdl::GlesRenderDevice> device;
    SDL_Window* sdlWindow = nullptr;
    SDL_Renderer* renderer = nullptr;

    // Builds our side first, then SDL's. On failure it returns false and leaves whatever was
    // already built to the destructor, which checks for the parts that may be missing.
    bool open(std::string& error) {
        psdl::SdlWindow::Settings s;
        s.title = "bench_gl";
        s.width = WINDOW_WIDTH;
        s.height = WINDOW_HEIGHT;
        s.hidden = true;
        s.resizable = false;
        ourWindow = psdl::SdlWindow::open(s, error);
        if (!ourWindow) {
            return false;
        }
        // Kept because SDL's renderer works in a GL context of its own. Whoever calls our device
        // afterwards has to make this one current again first.
        ourContext = SDL_GL_GetCurrentContext();
        device = std::make_unique<psdl::GlesRenderDevice>();
        if (!device->isReady()) {
            error = "the GLES2 device did not start";
            return false;
        }
        // Hints are read when the renderer is created, so both must be set before
        // SDL_CreateRenderer.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        // Naming a driver turns SDL's own batching off unless asked for; compare batched with batched.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        sdlWindow = SDL_CreateWindow("bench_sdl", 0, 0, WINDOW_WIDTH, WINDOW_HEIGHT, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        renderer = sdlWindow ? SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (renderer == nullptr) {
            error = std::string("SDL renderer: ") + SDL_GetError();
            return false;
        }
        // Applies to colour triangles and lines, which have no texture. Textures carry their own
        // blend mode, set in upload.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return true;
    }

    // The order matters: the SDL renderer goes before its window, and our context is made current
    // before the device goes, because GL deletes objects in whichever context is current. Our
    // window goes last, since the device depends on it.
    ~Rig() {
        if (renderer) {
            SDL_DestroyRenderer(renderer);
        }
        if (sdlWindow) {
            SDL_DestroyWindow(sdlWindow);
        }
        if (ourWindow) {
            SDL_GL_MakeCurrent(ourWindow->handle(), ourContext);
        }
        device.reset();
        ourWindow.reset();
    }
};

// Borrowed from main, which sets it once open has succeeded and clears it before destroying the
// Rig. Benchmarks may run only between those two points.
Rig* rig = nullptr;

// Both lists use the indices of CapturedFrame::images. It must die before the Rig, because
// destroying an SDL renderer also frees its textures, and the destructor here would then touch
// freed ones.
struct Uploaded {
    std::vector<std::shared_ptr<com::velk::platform::Texture>> ours;
    std::vector<SDL_Texture*> theirs;
    ~Uploaded() {
        for (SDL_Texture* t : theirs) {
            if (t) {
                SDL_DestroyTexture(t);
            }
        }
    }
};

bool upload(const CapturedFrame& f, Uploaded& u) {
    SDL_GL_MakeCurrent(rig->ourWindow->handle(), rig->ourContext);
    for (const auto& image : f.images) {
        // createTexture is given an encoded picture rather than raw pixels, so the captured pixels
        // are packed as PNG first.
        auto png = PngImage::encode(image.width, image.height, image.rgba.data());
        auto tex = png ? rig->device->createTexture(png->data(), png->size()) : nullptr;
        if (!tex) {
            return false;
        }
        u.ours.push_back(tex);
    }
    // A separate loop on purpose: SDL's texture calls can switch to the renderer's context, and in
    // a merged loop our next createTexture would then run in the wrong one.
    for (const auto& image : f.images) {
        SDL_Texture* t = SDL_CreateTexture(rig->renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
        if (t == nullptr) {
            return false;
        }
        // The last argument is the length of a row in bytes, four per pixel: a picture 100 pixels
        // wide has rows of 400 bytes.
        SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // Our device samples linearly; SDL would default to nearest.
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        u.theirs.push_back(t);
    }
    return true;
}

void drawOurs(const CapturedFrame& f, const Uploaded& u) {
    SDL_GL_MakeCurrent(rig->ourWindow->handle(), rig->ourContext);
    auto& d = *rig->device;
    d.beginFrame(f.width, f.height);
    d.clear(0, 0, 0, 1);
    for (std::size_t i = 0; i < f.draws.size(); ++i) {
        const auto& draw = f.draws[i];
        switch (draw.kind) {
        case Recorded::Kind::Textured:
            // An index of -1 here means the draw had no texture when captured. drawTheirs skips
            // the same draws, so both sides do equal work.
            if (f.textureOf[i] >= 0) {
                // The recorded texture pointer belonged to a game that no longer exists, so a copy
                // of the state gets our uploaded texture while the rest stays as recorded.
                TexturedState st = draw.state;
                st.texture = u.ours[static_cast<std::size_t>(f.textureOf[i])].get();
                d.drawTextured(st, draw.texVertices.data(), draw.texVertices.size());
            }
            break;
        case Recorded::Kind::ColorTriangles:
            d.drawColorTriangles(draw.colorVertices.data(), draw.colorVertices.size());
            break;
        case Recorded::Kind::ColorLines:
            d.drawColorLines(draw.colorVertices.data(), draw.colorVertices.size());
            break;
        }
    }
    d.endFrame();
    // Reading a pixel waits for the GPU, as the SDL side does below.
    benchmark::DoNotOptimize(d.readFramebuffer(1, 1));
}

Uint8 toByte(float c) {
    // Clamps before converting, since casting an out-of-range float to a byte is undefined. Adding
    // 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<Uint8>(c <= 0.0f ? 0 : c >= 1.0f ? 255 : c * 255.0f + 0.5f);
}

// SDL's renderer has no masks and no texture repeat: it draws the same triangles without them.
void drawTheirs(const CapturedFrame& f, const Uploaded& u, std::vector<SDL_Vertex>& scratch) {
    SDL_Renderer* r = rig->renderer;
    const float w = static_cast<float>(f.width);
    const float h = static_cast<float>(f.height);
    // Set again each frame because the line branch below changes the draw colour, which
    // SDL_RenderClear uses.
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (std::size_t i = 0; i < f.draws.size(); ++i) {
        const auto& draw = f.draws[i];
        scratch.clear();
        if (draw.kind == Recorded::Kind::Textured) {
            if (f.textureOf[i] < 0) {
                continue;
            }
            // Vertex colours count only in this pass; other textured draws get white, which leaves
            // the texture's colours unchanged.
            const bool tinted = draw.state.pass == 1;
            for (const auto& v : draw.texVertices) {
                SDL_Vertex s;
                // Recorded positions are fractions of the canvas with y pointing up, while SDL
                // wants pixels with y pointing down. On an 800 by 640 frame, (0.5, 0.25) becomes
                // (400, 480).
                s.position = {v.x * w, (1.0f - v.y) * h};
                s.color = tinted ? SDL_Color{toByte(v.r), toByte(v.g), toByte(v.b), toByte(v.a)}
                                 : SDL_Color{255, 255, 255, 255};
                s.tex_coord = {v.u, -v.v};
                scratch.push_back(s);
            }
            // SDL rejects a vertex count that is not a multiple of three, so leftovers are cut: 8
            // vertices are sent as 6.
            SDL_RenderGeometry(r, u.theirs[static_cast<std::size_t>(f.textureOf[i])], scratch.data(),
                               static_cast<int>(scratch.size() - scratch.size() % 3), nullptr, 0);
        } else if (draw.kind == Recorded::Kind::ColorTriangles) {
            for (const auto& v : draw.colorVertices) {
                SDL_Vertex s;
                s.position = {v.x * w, (1.0f - v.y) * h};
                s.color = SDL_Color{toByte(v.r), toByte(v.g), toByte(v.b), toByte(v.a)};
                s.tex_coord = {0, 0};
                scratch.push_back(s);
            }
            SDL_RenderGeometry(r, nullptr, scratch.data(), static_cast<int>(scratch.size() - scratch.size() % 3),
                               nullptr, 0);
        } else {
            // Each pair of vertices is one line, and an odd last vertex is ignored. SDL draws a
            // line in a single colour, so the first end's colour is used for all of it.
            for (std::size_t k = 0; k + 1 < draw.colorVertices.size(); k += 2) {
                const auto& a = draw.colorVertices[k];
                const auto& b = draw.colorVertices[k + 1];
                SDL_SetRenderDrawColor(r, toByte(a.r), toByte(a.g), toByte(a.b), toByte(a.a));
                SDL_RenderDrawLineF(r, a.x * w, (1.0f - a.y) * h, b.x * w, (1.0f - b.y) * h);
            }
        }
    }
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    // Reading back forces SDL to submit its batched commands and wait for the result; without it
    // the timing would cover little more than queueing.
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

void glFrame(benchmark::State& state, Situation s, int code, int width) {
    CapturedFrame f;
    if (!capture(s, code, width, f)) {
        state.SkipWithError("cannot reach the situation");
        return;
    }
    Uploaded u;
    if (!upload(f, u)) {
        state.SkipWithError("cannot upload the frame's textures");
        return;
    }
    std::vector<SDL_Vertex> scratch;
    // One untimed round each so that both have their buffers and shaders warm.
    drawOurs(f, u);
    drawTheirs(f, u, scratch);
    double theirs = 0.0;
    long long rounds = 0;
    int calls = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        // Alternating which goes first keeps the machine's load from favouring one of them.
        const bool oursFirst = (rounds % 2) == 0;
        double ourTime = 0.0;
        for (int k = 0; k < 2; ++k) {
            // Even rounds run ours at k = 0 and SDL at k = 1. In odd rounds oursFirst is false, so
            // k = 0 gives SDL and k = 1 gives ours.
            const bool runOurs = (k == 0) == oursFirst;
            auto t0 = Clock::now();
            if (runOurs) {
                drawOurs(f, u);
            } else {
                drawTheirs(f, u, scratch);
            }
            const double spent = std::chrono::duration<double>(Clock::now() - t0).count();
            (runOurs ? ourTime : theirs) += spent;
        }
        // Only our time becomes the benchmark's own result, which is why registration asks for
        // manual time. SDL's time is summed over all rounds and reported as a counter.
        state.SetIterationTime(ourTime);
        calls = rig->device->drawCallCount();
        ++rounds;
    }
    state.counters["draws"] = calls;
    state.counters["triangles"] = static_cast<double>(f.triangles);
    state.counters["tex_changes"] = f.textureChanges;
    // Mean seconds per round turned into microseconds, the unit of the main result: 0.5 s over
    // 1000 rounds gives 500.
    state.counters["sdl_us"] = rounds > 0 ? theirs / static_cast<double>(rounds) * 1e6 : 0.0;
}

} // namespace

int main(int argc, char** argv) {
    // --table: one plain line a run (for ./bench) instead of the console report.
    bool table = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--table") {
            table = true;
            // Closes the gap so that the benchmark library never sees the flag;
            // ReportUnrecognizedArguments would otherwise end the run.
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
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no display: %s\n", SDL_GetError());
        return 1;
    }
    std::string error;
    auto r = std::make_unique<Rig>();
    if (!r->open(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    rig = r.get();
    // Registering only stores the arguments. Each frame is captured and uploaded when its
    // benchmark runs, using the rig set above.
    for (int width : {800, 1422}) {
        const std::string w = std::to_string(width);
        for (int code = com::velk::bench::FIRST_SCENE; code <= com::velk::bench::LAST_SCENE; ++code) {
            benchmark::RegisterBenchmark(("gl/" + std::string(com::velk::bench::sceneName(code)) + "/" + w).c_str(),
                                         glFrame, com::velk::bench::SCENE, code, width)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
        for (Situation s : com::velk::bench::LEVEL_SITUATIONS) {
            benchmark::RegisterBenchmark(("gl/" + com::velk::bench::situationName(s) + "/" + w).c_str(),
                                         glFrame, s, com::velk::quillmoor::scenes::ScenesCodes::SCENE_GAME, width)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
    }
    com::velk::bench::TableReporter tableReporter;
    if (table) {
        benchmark::RunSpecifiedBenchmarks(&tableReporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    rig = nullptr;
    // The windows and renderer must go while SDL's video subsystem is still up, so this comes
    // before SDL_QuitSubSystem.
    r.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}
