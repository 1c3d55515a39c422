#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemFly.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
class Level7Resources;
namespace minigames {
class ModelHorse;
}
} // namespace com::velk::quillmoor::scenes::game::level7

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The dining table in the house: an apple to take, a roast chicken that the five caught ghosts eat
// down to the bones (the chicken key falls out), and a box whose lid shows the knight puzzle (solved,
// its key falls to the floor).
class ElementTable : public game::common::SElement {
public:
    static constexpr int HIT_APPLE = 0;
    static constexpr int HIT_BOX = 1;
    static constexpr int HIT_CHICKEN = 2;
    static constexpr int GHOSTS_COUNT = 5;
    static constexpr int MEAL_TIME = 80;
    // The meal's frames left when the chicken key falls out.
    static constexpr int KEY_FALLS_AT = 25;
    static constexpr float HOVER_SPEED_K = 0.01f;
    // Around the chicken, relative to (drawn x - 4, y + 312).
    static constexpr std::array<core::misc::Vector2, GHOSTS_COUNT> GHOST_POSITIONS = {
        {{-60, -60}, {-30, -90}, {0, -80}, {30, -90}, {60, -60}}};
    static constexpr std::array<core::misc::Vector2, GHOSTS_COUNT> GHOST_EATING_POSITIONS = {
        {{-20, 5}, {-25, -20}, {0, -10}, {25, -20}, {20, 5}}};

    ElementTable(Level7* level, int kind, int x, int y);
    ~ElementTable() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isGhostPlaced(int ghost) const { return ghostPlaced[static_cast<std::size_t>(ghost)]; }
    bool isAppleTaken() const { return appleTaken; }
    int getEatingTime() const { return eatingTime; }
    bool isKeyChickenSearched() const { return keyChickenSearched; }
    bool isKeyHorseSearched() const { return keyHorseSearched; }
    const game::common::ItemDropDown& getChickenKey() const { return *itemChickenKey; }
    const game::common::ItemDropDown& getHorseKey() const { return *itemHorseKey; }
    const core::misc::PhysicsObject& getGhost(int ghost) const { return ghosts[static_cast<std::size_t>(ghost)]; }
    const game::common::ItemInteractive& getChicken() const { return itemChicken; }
    const game::common::ItemInteractive& getLid() const { return itemTop; }

private:
    bool placeGhost(int item);

    Game* game;
    Level7* level;
    const Level7Resources* resources;
    game::common::HitAreasList hitAreasList;
    minigames::ModelHorse* model;
    std::unique_ptr<game::common::ItemDropDown> itemChickenKey;
    std::unique_ptr<game::common::ItemDropDown> itemHorseKey;
    std::vector<std::unique_ptr<game::common::ItemFly>> itemsGhost;
    std::array<core::misc::PhysicsObject, GHOSTS_COUNT> ghosts{};
    // The ghosts' trembling while they eat.
    std::array<core::misc::Vector2, GHOSTS_COUNT> jitter{};
    game::common::ItemInteractive itemChicken;
    game::common::ItemInteractive itemTop;
    bool keyHorseSearched;
    bool keyHorseTaken;
    bool keyChickenSearched = false;
    bool keyChickenTaken;
    std::array<bool, GHOSTS_COUNT> ghostPlaced{};
    bool appleTaken;
    int eatingTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
