#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemSpring;
}
namespace com::velk::quillmoor::scenes::game::level2 {
namespace gc = ::com::velk::quillmoor::scenes::game::common;
class Level2;
class Level2Resources;
} // namespace com::velk::quillmoor::scenes::game::level2

namespace com::velk::quillmoor::scenes::game::level2::elements {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

// The hot-air balloon with a face, a waving hand and a basket. A key hangs on a rope above it, out of
// reach while it floats high; each sand bag hung on it brings it lower, and with all three the key can
// be taken. A tap without a bag makes it speak.
class ElementAerostat : public gc::SElement {
public:
    static constexpr int HIT_BALLOON = 0;
    static constexpr int HIT_KEY = 1;
    // How far above the balloon's reference line the key hangs.
    static constexpr int ROPE_DIST = 54;
    static constexpr int MOUTH_TIME = 20;
    static constexpr int HIDE_ROPE_TIME = 20;
    // With all three bags on, the balloon hangs this low: its key then shows below the inventory row.
    static constexpr float LOW_Y = 200.0f;
    static constexpr int BAGS = 3;

    ElementAerostat(Level2* level, int kind, int x, int y);
    ~ElementAerostat() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;
    // The height the balloon heads for: 30 a bag from -50, and LOW_Y with all three.
    void calcTargetY();

    float getBalloonY() const { return balloonY; }
    float getTargetY() const { return targetY; }
    bool isKeyTaken() const { return keyTaken; }
    bool isBagPlaced(int bag) const { return bagPlaced[static_cast<std::size_t>(bag)]; }
    int getMouthTime() const { return mouthTime; }
    int getHideRopeTime() const { return hideRopeTime; }
    float getKeyX() const { return keyX; }

private:
    int bagsPlaced() const;
    void placeCircles();

    Game* game;
    Level2Resources* resources;
    gc::HitAreasList hitAreasList;
    // Bags 1, 2 and 3.
    bool bagPlaced[BAGS] = {false, false, false};
    bool keyTaken = false;
    float balloonY = 0.0f;
    float targetY = 0.0f;
    float handTime = 0.0f;
    float floatTime = 0.0f;
    int mouthTime = 0;
    float keyFloatTime = 0.0f;
    float keyX = 0.0f;
    int hideRopeTime = 0;
    core::misc::AnimatedElement mouthAnimation{3};
    std::unique_ptr<gc::ItemSpring> spring;
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
