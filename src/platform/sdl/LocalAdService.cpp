/*
 * Runs pretend ads against a clock that moves only in update(). A show() either puts the card up
 * or fails, and both outcomes only append to the queue; update() then closes a card whose time is
 * over and hands the queued events to the listener. The two kinds have separate ready times but
 * share one card, so a showing ad blocks both.
 */
#include "platform/sdl/LocalAdService.h"

#include <algorithm>
#include <limits>

#include "platform/Log.h"

namespace com::velk::platform::sdl {

namespace {

// A ready time no clock reaches: the kind being shown stays unready until update() closes the card
// and sets a real time.
constexpr double NEVER = std::numeric_limits<double>::infinity();

const char* kindName(AdService::Kind kind) {
    return kind == AdService::Kind::Rewarded ? "rewarded video" : "interstitial";
}

void rectangle(std::vector<ColorVertex>& out, float x0, float y0, float x1, float y1, float r, float g, float b) {
    ColorVertex bl{x0, y0, r, g, b, 1.0f};
    ColorVertex tl{x0, y1, r, g, b, 1.0f};
    ColorVertex tr{x1, y1, r, g, b, 1.0f};
    ColorVertex br{x1, y0, r, g, b, 1.0f};
    out.insert(out.end(), {bl, tl, tr, tr, br, bl});
}

} // namespace

void LocalAdService::initialize(const std::string& managerId, Listener l) {
    listener = std::move(l);
    // A repeated call swaps the listener but leaves the ready times alone.
    if (!initialized) {
        initialized = true;
        readyAt[0] = clock + READY_DELAY;
        readyAt[1] = clock + READY_DELAY;
        Log::line("Local ad service started for " + managerId);
    }
}

bool LocalAdService::isReady(Kind kind) const {
    return initialized && !showing && clock >= readyAt[slot(kind)];
}

void LocalAdService::fail(Kind kind, const std::string& error) {
    Log::line(std::string("Cannot show the ") + kindName(kind) + ": " + error);
    queue.push_back({EventType::Failed, kind, error});
}

void LocalAdService::show(Kind kind) {
    if (!initialized) {
        fail(kind, "the ad service is not initialized");
        return;
    }
    if (showing) {
        fail(kind, "another ad is showing");
        return;
    }
    if (clock < readyAt[slot(kind)]) {
        fail(kind, "not ready");
        return;
    }
    showing = true;
    showingKind = kind;
    shownAt = clock;
    readyAt[slot(kind)] = NEVER;
    queue.push_back({EventType::Shown, kind, {}});
}

void LocalAdService::update(double now, bool tapped) {
    clock = now;
    // A card shown at clock 10 closes at 15, or earlier on a tap; closed at 15, its kind is ready
    // again at 18.
    if (showing && (tapped || clock - shownAt >= SHOW_SECONDS)) {
        showing = false;
        readyAt[slot(showingKind)] = clock + READY_DELAY;
        queue.push_back({EventType::Closed, showingKind, {}});
    }
    // Handlers may show again; what they queue goes out on the next update.
    std::vector<Pending> due;
    // The swap leaves the queue empty, so a handler calling show() does not disturb the vector
    // being walked.
    due.swap(queue);
    for (const Pending& p : due) {
        switch (p.type) {
        case EventType::Shown:
            if (listener.onShown) listener.onShown(p.kind);
            break;
        case EventType::Closed:
            if (listener.onClosed) listener.onClosed(p.kind);
            break;
        case EventType::Failed:
            if (listener.onFailed) listener.onFailed(p.kind, p.error);
            break;
        }
    }
}

void LocalAdService::draw(RenderDevice& device) const {
    if (!showing) {
        return;
    }
    // Share of the time left: 2 seconds in, 1 - 2 / 5 = 0.6, so the bar ends at 0.2 + 0.6 * 0.6 =
    // 0.56.
    float left = static_cast<float>(std::clamp(1.0 - (clock - shownAt) / SHOW_SECONDS, 0.0, 1.0));
    bool rewarded = showingKind == Kind::Rewarded;
    std::vector<ColorVertex> v;
    v.reserve(24);
    rectangle(v, 0.0f, 0.0f, 1.0f, 1.0f, 0.06f, 0.06f, 0.09f);
    rectangle(v, 0.2f, 0.3f, 0.8f, 0.8f, rewarded ? 0.2f : 0.25f, rewarded ? 0.6f : 0.35f, rewarded ? 0.3f : 0.75f);
    rectangle(v, 0.2f, 0.15f, 0.8f, 0.2f, 0.25f, 0.25f, 0.28f);
    rectangle(v, 0.2f, 0.15f, 0.2f + 0.6f * left, 0.2f, 0.95f, 0.8f, 0.2f);
    device.drawColorTriangles(v.data(), v.size());
}

} // namespace com::velk::platform::sdl
