#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::core::misc {
class Fountain;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
class ItemInteractive;
} // namespace com::velk::quillmoor::scenes::game::common
namespace com::velk::quillmoor::scenes::game::level2 {
namespace gc = ::com::velk::quillmoor::scenes::game::common;
class Level2;
class Level2Resources;
} // namespace com::velk::quillmoor::scenes::game::level2

namespace com::velk::quillmoor::scenes::game::level2::elements {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

// The second tree: two sand bags hang from its branches, the darts are stuck in its trunk and the pump
// leans against it. The scissors cut each bag down (they are used up with the second cut); the bags,
// the darts and the pump are taken with a tap.
class ElementTree2 : public gc::SElement {
public:
    static constexpr int HIT_BAG1 = 0;
    static constexpr int HIT_BAG2 = 1;
    static constexpr int HIT_DARTS = 2;
    static constexpr int HIT_PUMP = 3;
    static constexpr int SCISSORS_TIME = 30;
    static constexpr int FIBRES = 20;

    ElementTree2(Level2* level, int kind, int x, int y);
    ~ElementTree2() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;
    // The rope's fibres and, during a cut, the two blades snipping around the rope.
    void drawScissors(core::graphics::GameCanvas& canvas, int drawX);

    // Bag 0 or 1: cut down (on the ground or taken), taken.
    bool isBagSearched(int bag) const { return bags[static_cast<std::size_t>(bag)].searched; }
    bool isBagTaken(int bag) const { return bags[static_cast<std::size_t>(bag)].taken; }
    bool isDartsTaken() const { return dartsTaken; }
    bool isPumpTaken() const { return pumpTaken; }
    int getScissorsTime() const { return scissorsTime; }
    int getScissorsBagId() const { return scissorsBagId; }
    const gc::ItemDropDown& getBagDrop(int bag) const { return *bags[static_cast<std::size_t>(bag)].drop; }
    const gc::ItemInteractive& getHangingBag(int bag) const {
        return *bags[static_cast<std::size_t>(bag)].hanging;
    }

private:
    struct Bag {
        int hitId;
        int searchedSlot;
        int takenSlot;
        int item;
        int frame;
        int scissorsRotation;
        bool searched = false;
        bool taken = false;
        std::unique_ptr<gc::ItemDropDown> drop;
        std::unique_ptr<gc::ItemInteractive> hanging;
    };

    // The tap on a hanging bag: a shake without the scissors, else the start of a cut.
    void tapHangingBag(int bag);
    // Takes the darts or the pump into the inventory.
    void take(bool& taken, int item, int stateId);

    Game* game;
    Level2Resources* resources;
    gc::HitAreasList hitAreasList;
    std::array<Bag, 2> bags;
    bool dartsTaken = false;
    bool pumpTaken = false;
    int scissorsTime = 0;
    int scissorsBagId = 0;
    core::misc::Vector2 scissorsPosition{0.0f, 0.0f};
    std::unique_ptr<core::misc::Fountain> scissorsParticles;
    int scissorsRotation = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
