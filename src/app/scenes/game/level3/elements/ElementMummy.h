#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Fountain.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
class ItemFly;
class ItemLock;
} // namespace com::velk::quillmoor::scenes::game::common
namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
class Level3Resources;
} // namespace com::velk::quillmoor::scenes::game::level3

namespace com::velk::quillmoor::scenes::game::level3::elements {

// A mummy wrapped in three bandaged parts (head, body, legs). The scissors cut one part at a time: 30
// frames of snipping, then the part vanishes in a swarm of flies and the parts above drop into its
// place. With all three cut the scissors are used up and the key of lock 6 drops. Four flies circle
// the mummy all the time.
class ElementMummy : public common::SElement {
public:
    static constexpr int HIT_PART1 = 0;
    static constexpr int HIT_PART2 = 1;
    static constexpr int HIT_PART3 = 2;
    static constexpr int PARTS_COUNT = 3;
    static constexpr int HEAD = 0;
    static constexpr int BODY = 1;
    static constexpr int LEGS = 2;
    static constexpr int SCISSORS_TIME = 30;
    static constexpr int SWARM_TIME = 70;
    // How far the body settles once the legs are gone, and the head once the body is.
    static constexpr float BODY_DROP = 110.0f;
    static constexpr float HEAD_DROP = 130.0f;

    ElementMummy(Level3* level, int kind, int x, int y);
    ~ElementMummy() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    void drawScissors(core::graphics::GameCanvas& canvas, int drawX);
    // "HIT_PART1".."HIT_PART3": that part's middle; "itemKey": the dropped key raised by 20.
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isPartRemoved(int part) const { return partRemoved[static_cast<std::size_t>(part)]; }
    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    float getHeadY() const { return headY; }
    float getBodyY() const { return bodyY; }
    int getScissorsTime() const { return scissorsTime; }
    int getAnimationTime() const { return animationTime; }
    const std::vector<core::misc::PhysicsObject>& getPartFlies() const { return partFlies; }
    const common::ItemLock& getPart(int part) const { return *itemPart[static_cast<std::size_t>(part)]; }
    const common::ItemDropDown& getItemKey() const { return *itemKey; }

private:
    static const std::array<std::vector<core::misc::Vector2>, PARTS_COUNT> FLY_POSITIONS;

    bool allPartsRemoved() const;
    // A new buzzing target within 5 units of the fly.
    static void retarget(core::misc::PhysicsObject& fly);
    void releaseFlies();
    // One frame of the parts falling onto what is left below them.
    void settleParts();
    void placeCircles();

    Game* game;
    Level3* level;
    Level3Resources* resources;
    common::HitAreasList hitAreasList;
    bool keySearched = false;
    bool keyTaken = false;
    std::array<bool, PARTS_COUNT> partRemoved{};
    float headY = 0.0f;
    float bodyY = 0.0f;
    float headSpeedY = 0.0f;
    float bodySpeedY = 0.0f;
    int animationTime = 0;
    int scissorsTime = 0;
    int scissorsPartId = 0;
    core::misc::Vector2 scissorsPosition{0.0f, 0.0f};
    core::misc::Fountain scissorsParticles;
    int scissorsRotation = 45;
    std::array<std::unique_ptr<common::ItemLock>, PARTS_COUNT> itemPart;
    std::unique_ptr<common::ItemDropDown> itemKey;
    std::array<std::unique_ptr<common::ItemFly>, 4> itemFlies;
    std::vector<core::misc::PhysicsObject> partFlies;
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
