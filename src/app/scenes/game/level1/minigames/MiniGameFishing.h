/*
 * Holds the state and tuning numbers of a mini-game played with round physics bodies: one ball for
 * the hook, one for the fish and one for each object, beside the sprites that show them. As a
 * SMiniGame it takes touches through hitTest, advances in update and paints in redraw. The
 * per-object arrays run in parallel, so one index names the same object in each of them. The
 * getters give read access to this state without letting a caller change it.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/game/common/Bubbles.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/Fountain.h"
#include "core/physics/PhysicsBall.h"
#include "core/physics/SimplePhysics.h"

namespace com::velk::core::graphics {
class SimpleSprite;
class TexturesAtlas;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::managers {
class GameSounds;
}
namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
}

namespace com::velk::quillmoor::scenes::game::level1::minigames {

class ModelFishing;

// The view into the aquarium: the hook swims toward the finger, picks up an object it touches and
// hauls it out at the surface; the fish knocks objects off the hook. Four catches win.
class MiniGameFishing : public common::SMiniGame {
public:
    static constexpr int ITEMS_COUNT = 4;
    // Radii share the units of the positions below. Two circles meet when their centres are as far
    // apart as the sum of their radii, so hook and fish meet at 30 + 40 = 70.
    static constexpr float HOOK_RADIUS = 30.0f;
    static constexpr float FISH_RADIUS = 40.0f;
    static constexpr float ITEM_RADIUS = 30.0f;
    // The surface has the smaller number, so y grows downward and 350 units lie between the
    // surface and the bottom.
    static constexpr float SURFACE_Y = 140.0f;
    static constexpr float BOTTOM_Y = 490.0f;
    static constexpr float HIDDEN_Y = -500.0f;
    static constexpr float HOOK_SPEED = 7.0f;
    static constexpr int ROD_OUT_FRAMES = 30;
    static constexpr float ROD_OUT_Y = -250.0f;
    static constexpr int MAP_X = -247;
    static constexpr int MAP_Y = 92;
    static constexpr int FINISH_FRAMES = 50;
    // Centres on both sides of x = 0, the x at which the hook and the fish also start. The list
    // must keep ITEMS_COUNT entries: a shorter one would still compile and leave the rest at their
    // default value.
    static constexpr std::array<core::misc::Vector2, ITEMS_COUNT> ITEM_PLACES = {{
        {-48.0f, 512.0f}, {37.0f, 493.0f}, {-106.0f, 479.0f}, {104.0f, 479.0f}}};

    MiniGameFishing(Level1* level, ModelFishing* model);
    // The same over any atlas (tests bring their own).
    MiniGameFishing(Game* game, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas, ModelFishing* model);
    // Must be defined where SimpleSprite is a complete type, because the unique_ptr members cannot
    // delete a class that is merely forward-declared, as it is here.
    ~MiniGameFishing() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    const core::physics::PhysicsBall& getHook() const { return ball; }
    const core::physics::PhysicsBall& getFish() const { return fish; }
    // The indexed getters do no range check, so i must be 0 to 3. The starting catchedItemId of -1
    // must not be passed on: the cast would turn it into a huge index.
    const core::physics::PhysicsBall& getItem(int i) const { return items[static_cast<std::size_t>(i)]; }
    bool isItemActive(int i) const { return itemsActive[static_cast<std::size_t>(i)]; }
    int getItemFrame(int i) const { return itemsFrame[static_cast<std::size_t>(i)]; }
    int getItemMaxY(int i) const { return itemsMaxY[static_cast<std::size_t>(i)]; }
    int getCatchedItemId() const { return catchedItemId; }
    int getRodOutTime() const { return rodOutTime; }
    float getRodY() const { return rodY; }
    float getFishTime() const { return fishTime; }
    bool hasHitMap() const { return physics.hasHitMap(); }

private:
    // Takes a pointer to a member of GameSounds, not the string itself, so a caller can name a
    // sound without having a GameSounds object at hand.
    void playSound(const std::string managers::GameSounds::*sound);
    void throwSand(const core::physics::PhysicsBall& item);
    void bookCatch();

    ModelFishing* model;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> bubblesSprite;
    std::unique_ptr<core::graphics::SimpleSprite> castleSprite;
    std::unique_ptr<core::graphics::SimpleSprite> fishSprite;
    std::unique_ptr<core::graphics::SimpleSprite> itemSprite;
    std::unique_ptr<core::graphics::SimpleSprite> itemsSprite;
    std::unique_ptr<core::graphics::SimpleSprite> particleSprite;
    std::unique_ptr<core::graphics::SimpleSprite> rodSprite;
    std::unique_ptr<core::graphics::SimpleSprite> hookSprite;
    std::unique_ptr<core::graphics::SimpleSprite> lineSprite;
    std::unique_ptr<core::graphics::SimpleSprite> wheelSprite;
    std::unique_ptr<core::graphics::SimpleSprite> topSprite;
    std::unique_ptr<core::graphics::SimpleSprite> waterSprite;
    int gameFinishTime = 0;
    core::misc::AnimatedElement waterAnimation{3};
    common::Bubbles bubbles;
    core::misc::Fountain sandFountain;
    int bubbleTime = 1;
    float fishTime = 0.0f;
    float fishDir = 1.0f;
    core::physics::SimplePhysics physics;
    // The cast drops any fraction, so a HOOK_RADIUS of 30.5 would still give a ball of radius 30.
    core::physics::PhysicsBall ball{0.0f, SURFACE_Y, static_cast<int>(HOOK_RADIUS)};
    core::physics::PhysicsBall fish{0.0f, 290.0f, static_cast<int>(FISH_RADIUS)};
    std::array<core::physics::PhysicsBall, ITEMS_COUNT> items;
    std::array<bool, ITEMS_COUNT> itemsActive{};
    std::array<int, ITEMS_COUNT> itemsFrame{};
    std::array<int, ITEMS_COUNT> itemsMaxY{};
    float rodX = 0.0f;
    float rodY = 0.0f;
    int rodOutTime = 0;
    // -1 lies outside the valid indices, which leaves 0 free to name the first object.
    int catchedItemId = -1;
};

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
