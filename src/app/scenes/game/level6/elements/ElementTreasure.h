#pragma once

#include <array>
#include <memory>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/ItemLock.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Fountain.h"
#include "core/misc/PhysicsObject.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
class Level6Resources;
} // namespace com::velk::quillmoor::scenes::game::level6

namespace com::velk::quillmoor::scenes::game::level6::elements {

// The goal of the beach: a chest buried under a cross in the sand. The shovel digs it up in three
// digs; ten of its thirteen locks open with keys, three through their puzzles; with all open the
// play timer stops, and a tap on the chest swings the lid open and completes the level.
class ElementTreasure : public game::common::SElement {
public:
    static constexpr int HIT_DIG = 0;
    static constexpr int HIT_LOCK_1 = 1;
    static constexpr int HIT_LOCK_13 = 13;
    static constexpr int HIT_BOX = 14;
    static constexpr int LOCKS_COUNT = 13;
    static constexpr int DIGS_COUNT = 3;
    // x offset of each dig, and the side the shovel leans to.
    static constexpr std::array<int, DIGS_COUNT> SHOVEL_X = {0, -80, 60};
    static constexpr std::array<int, DIGS_COUNT> SHOVEL_DIR = {1, -1, 1};
    static constexpr int DIG_TIME = 20;
    static constexpr float RISE_TIME = 17.0f;
    static constexpr float RISE_STEP = 4.0f;
    static constexpr float BURIED_OFFSET = 205.0f;
    static constexpr float LID_OPEN_TIME = 25.0f;
    // Below this depth the rising chest is clipped by the hole.
    static constexpr float MASK_DEPTH = 5.0f;

    ElementTreasure(Level6* level, int kind, int x, int y);
    ~ElementTreasure() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool allLocksRemoved() const;
    void checkAllLocksRemoved();

    bool isSearched() const { return treasureSearched; }
    bool isDigging() const { return digTime > 0 || treasureTime > 0.0f; }
    int getDigsCount() const { return digsCount; }
    float getOffset() const { return treasureOffset; }
    bool isOpened() const { return opened; }
    float getTopRotation() const { return topRotation; }
    const game::common::ItemLock& getLock(int lock) const { return *locks[lock - 1]; }
    const game::common::ItemInteractive& getTop() const { return itemTop; }

private:
    void startDig();

    Game* game;
    Level6* level;
    Level6Resources* resources;
    game::common::HitAreasList hitAreasList;
    core::misc::Fountain sandFountain;
    core::misc::PhysicsObject shovel;
    std::array<std::unique_ptr<game::common::ItemLock>, LOCKS_COUNT> locks;
    game::common::ItemInteractive itemTop;
    bool treasureSearched;
    int digTime = 0;
    int digsCount = 0;
    float treasureOffset;
    float treasureTime = 0.0f;
    bool opened = false;
    float doorOpenTime = 0.0f;
    float topRotation = 0.0f;
    float topRotationSpeed = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level6::elements
