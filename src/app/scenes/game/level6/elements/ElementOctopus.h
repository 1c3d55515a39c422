#pragma once

#include <array>
#include <memory>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
class Level6Resources;
namespace common {
class AnimationOctopus;
}
} // namespace com::velk::quillmoor::scenes::game::level6

namespace com::velk::quillmoor::scenes::game::level6::elements {

// An octopus in the sea that keeps lifting its legs out of the water. The octopus key shows on the
// tip of a leg chosen among those under the water, rides with it and can be taken only while that
// leg is raised; after a while it goes and later comes back on another leg. The octopus speaks when
// tapped and its hat hops. The help's arrow follows the key while it shows and rests on the hat
// otherwise.
class ElementOctopus : public game::common::SElement {
public:
    // A tip this low (armature y) or lower is under the water; a tip above 0 is raised.
    static constexpr float LEG_DOWN_POSITION = 10.0f;
    static constexpr int HIT_KEY = 0;
    static constexpr int HIT_OCTOPUS = 1;
    static constexpr int HIT_HAT = 2;
    static constexpr int LEGS_COUNT = 4;
    // Frames the key stays away first and after it goes, and the frames it shows at least.
    static constexpr int FIRST_HIDE_TIME = 120;
    static constexpr int HIDE_TIME = 80;
    static constexpr int SHOW_TIME = 120;
    static constexpr int MOUTH_TIME = 25;
    static constexpr float BOB_SPEED = 0.03f;
    static constexpr float HELP_FOLLOW = 0.3f;

    ElementOctopus(Level6* level, int kind, int x, int y);
    ~ElementOctopus() override;

    // The leg that gets the key: with r in [0, 1), the int(r x count)-th of the legs whose tip is
    // down, counted from leg 0; -1 when none is down.
    static int pickDownLeg(const std::array<float, LEGS_COUNT>& tipYs, float r);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isKeyTaken() const { return keyTaken; }
    // The leg carrying the key, -1 while it is away.
    int getLegIndex() const { return legIndex; }
    core::misc::Vector2 getKeyPosition() const { return keyPosition; }
    float getYOffset() const { return yOffset; }
    // Whether a tap on the key now would take it.
    bool isKeyRaised() const { return !keyTaken && legIndex >= 0 && keyPosition.y < 0.0f; }
    const common::AnimationOctopus& getCharacter() const { return *characterAnimation; }
    common::AnimationOctopus& getCharacter() { return *characterAnimation; }

private:
    void placeCircles();

    Game* game;
    Level6Resources* resources;
    game::common::HitAreasList hitAreasList;
    std::unique_ptr<common::AnimationOctopus> characterAnimation;
    bool keyTaken;
    float animationTime = 0.0f;
    core::misc::Vector2 keyPosition{0.0f, 0.0f};
    core::misc::Vector2 helpPosition{0.0f, 0.0f};
    int legIndex = -1;
    int keyHideTime = FIRST_HIDE_TIME;
    int keyShowTime = 0;
    float yOffset = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level6::elements
