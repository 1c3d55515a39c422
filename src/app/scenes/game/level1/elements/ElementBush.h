#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::managers {
class GameSounds;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
class ItemInteractive;
} // namespace com::velk::quillmoor::scenes::game::common
namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
class Level1Resources;
} // namespace com::velk::quillmoor::scenes::game::level1

namespace com::velk::quillmoor::scenes::game::level1::elements {

// A potted bush. Every tap on the pot throws a clod of earth and lowers the earth a unit; the tenth
// brings out the key of lock 4. A tap on the crown only makes it sway.
class ElementBush : public common::SElement {
public:
    static constexpr int HIT_BUSH = 0;
    static constexpr int HIT_POT = 1;
    static constexpr int DIRT_TOTAL = 10;
    // Clods fall out of sight below this.
    static constexpr float DIRT_OUT_Y = 700.0f;

    ElementBush(Level1* level, int kind, int x, int y);
    ~ElementBush() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getDirtCount() const { return dirtCount; }
    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    const common::ItemDropDown& getItemKey() const { return *itemKey; }
    const core::misc::PhysicsObject& getDirtObject(int index) const {
        return dirtObjects[static_cast<std::size_t>(index)];
    }
    float getShakeSize() const { return bushShakeSize; }

private:
    void playSound(const std::string managers::GameSounds::*sound);

    Game* game;
    Level1* level;
    Level1Resources* resources;
    common::HitAreasList hitAreasList;
    int dirtCount = 0;
    bool keySearched = false;
    bool keyTaken = false;
    int bushShakeTime = 0;
    float bushShakeSize = 0.0f;
    float bushShakeAngle = 0.0f;
    std::unique_ptr<common::ItemDropDown> itemKey;
    std::unique_ptr<common::ItemInteractive> itemDirt;
    std::array<core::misc::PhysicsObject, DIRT_TOTAL> dirtObjects{};
};

} // namespace com::velk::quillmoor::scenes::game::level1::elements
