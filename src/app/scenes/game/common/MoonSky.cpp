/*
 * Places a moon and clouds on looping tracks from the level's scroll position and turns the moon a
 * little each frame. Positions are worked out afresh on each call from Game::levelX; the moon's
 * angle is the only state the methods change.
 */
#include "app/scenes/game/common/MoonSky.h"

#include <cmath>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/TiledStrip.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::common {

using core::misc::Common;

namespace {
constexpr int MOON_TRACK = 3000;
constexpr int CLOUD_TRACK = 2000;
// A multiple of both tracks, so the wrap shows no jump: 5999 gives 2999 and 1999, and the next
// value, 0, restarts both tracks at 0.
constexpr int SKY_PERIOD = 6000;
} // namespace

// The cloud places are only viewed through the span, so the caller's array must outlive this
// object.
MoonSky::MoonSky(const Game* game, Place moonPlace, int moonTrackLeft, std::span<const Place> cloudPlaces,
                 int cloudTrackLeft)
    : scrolled(game), moon(moonPlace), moonLeft(moonTrackLeft), clouds(cloudPlaces), cloudLeft(cloudTrackLeft) {}

void MoonSky::turnMoon() {
    moonRotation = std::fmod(moonRotation + MOON_SPEED, 360.0f);
}

int MoonSky::skyOffset() const {
    return TiledStrip::scrollOffset(scrolled->levelX, SKY_PARRALAX, SKY_PERIOD);
}

core::misc::Vector2 MoonSky::moonPosition() const {
    return {static_cast<float>(Common::mod(skyOffset() + moon.along, MOON_TRACK) - moonLeft), moon.y};
}

core::misc::Vector2 MoonSky::cloudPosition(int cloud) const {
    const Place& c = clouds[static_cast<std::size_t>(cloud)];
    return {static_cast<float>(Common::mod(skyOffset() + c.along, CLOUD_TRACK) - cloudLeft), c.y};
}

void MoonSky::drawMoon(core::graphics::GameCanvas& canvas, const core::graphics::SimpleSprite* moonSprite) const {
    if (moonSprite) {
        const core::misc::Vector2 at = moonPosition();
        moonSprite->draw(canvas, at.x, at.y, 0, {1.0f, 1.0f}, moonRotation, {0.5f, 0.5f});
    }
}

} // namespace com::velk::quillmoor::scenes::game::common
