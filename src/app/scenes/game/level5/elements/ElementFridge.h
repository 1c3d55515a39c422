#pragma once

#include <array>
#include <memory>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/PhysicsObject.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDoor;
class ItemDropDown;
class ItemInteractive;
class ItemLock;
} // namespace com::velk::quillmoor::scenes::game::common
namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
class Level5Resources;
} // namespace com::velk::quillmoor::scenes::game::level5

namespace com::velk::quillmoor::scenes::game::level5::elements {

// The shop's fridge: a keypad holds its door; inside stand cheese, sausage and yogurt (they hop), the
// milk and the meat (the meat only once the pig asks for it). On top an egg box: four taps throw eggs
// that break on the floor, the fifth lets a whole egg fall. The coin may lie on top.
class ElementFridge : public common::SElement {
public:
    static constexpr int HIT_CHEESE = 0;
    static constexpr int HIT_LOCK = 1;
    static constexpr int HIT_COIN = 2;
    static constexpr int HIT_DOOR_CLOSE = 3;
    static constexpr int HIT_DOOR_OPEN = 4;
    static constexpr int HIT_EGGS = 5;
    static constexpr int HIT_MEAT = 6;
    static constexpr int HIT_MILK = 7;
    static constexpr int HIT_SOSAGE = 8;
    static constexpr int HIT_YOGURT = 9;
    static constexpr int EGGS = 4;
    // The tap on the egg box that lets the whole egg fall is the one after the four eggs.
    static constexpr int EGG_TAPS = EGGS + 1;
    static constexpr float MAX_OPEN = 0.8f;
    static constexpr float FLOOR_Y = 626.0f;
    static constexpr float FLOOR_SPREAD = 20.0f;

    ElementFridge(Level5* level, int kind, int x, int y);
    ~ElementFridge() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getEggsDropped() const { return eggsDropped; }
    bool isUnlocked() const;
    bool isDoorOpen() const;
    bool isMilkTaken() const { return milkTaken; }
    bool isMeatTaken() const { return meatTaken; }
    const core::misc::PhysicsObject& getEgg(int k) const { return eggs[static_cast<std::size_t>(k)]; }
    const common::ItemDropDown& getWholeEgg() const { return *itemEgg; }

private:
    bool hit(int id) const;

    Game* game;
    Level5* level;
    Level5Resources* resources;
    common::HitAreasList hitAreasList;
    bool milkTaken = false;
    bool meatTaken = false;
    int eggsDropped = 0;
    bool eggSearched = false;
    bool eggTaken = false;
    std::unique_ptr<common::ItemDoor> itemDoor;
    std::unique_ptr<common::ItemLock> itemLock;
    std::unique_ptr<common::ItemDropDown> itemEgg;
    std::unique_ptr<common::ItemInteractive> itemEggs;
    std::unique_ptr<common::ItemInteractive> itemMeat;
    std::unique_ptr<common::ItemInteractive> itemCheese;
    std::unique_ptr<common::ItemInteractive> itemMilk;
    std::unique_ptr<common::ItemInteractive> itemSosage;
    std::unique_ptr<common::ItemInteractive> itemYogurt;
    std::array<core::misc::PhysicsObject, EGGS> eggs{};
    std::array<core::misc::PhysicsObject, EGGS * 2> shells{};
    // The hits of the tap being handled.
    std::vector<int> hits;
};

} // namespace com::velk::quillmoor::scenes::game::level5::elements
