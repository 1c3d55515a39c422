#pragma once

#include <string>
#include <vector>

#include "platform/AdService.h"
#include "platform/RenderDevice.h"

namespace com::velk::platform::sdl {

// A local stand-in for the ad mediation service. Both kinds become ready READY_DELAY seconds after
// initialize (and again after each show); a shown ad is a full-screen card with a countdown that
// closes after SHOW_SECONDS or on a tap. Events are queued and delivered by update(), on the frame
// loop, never inside show(); every show ends in exactly one closed or failed event.
class LocalAdService : public AdService {
public:
    static constexpr double READY_DELAY = 3.0;
    static constexpr double SHOW_SECONDS = 5.0;

    void initialize(const std::string& managerId, Listener listener) override;
    bool isReady(Kind kind) const override;
    // Interstitials load by themselves here as well.
    void loadInterstitial() override {}
    void show(Kind kind) override;

    // The frame loop: the time in seconds (steady, from any origin) and whether a tap began this frame
    // while the card was up. Closes the card when due, then delivers the queued events in order.
    void update(double now, bool tapped);
    bool isShowing() const { return showing; }
    // The card over the game's picture (only while showing).
    void draw(RenderDevice& device) const;

private:
    enum class EventType { Shown, Closed, Failed };
    struct Pending {
        EventType type;
        Kind kind;
        std::string error;
    };
    static int slot(Kind kind) { return kind == Kind::Rewarded ? 1 : 0; }
    void fail(Kind kind, const std::string& error);

    Listener listener;
    bool initialized = false;
    double clock = 0.0;
    double readyAt[2] = {0.0, 0.0};
    bool showing = false;
    Kind showingKind = Kind::Interstitial;
    double shownAt = 0.0;
    std::vector<Pending> queue;
};

} // namespace com::velk::platform::sdl
