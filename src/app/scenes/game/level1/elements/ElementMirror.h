/*
 * Declares one tappable element of level 1 and keeps its progress private: flags for the print,
 * spray and key, two timers, and the items it owns. The overrides of the base element are the way
 * in for taps, updates, drawing and position queries, while the public getters hand out that state
 * as plain values or const references. Most helper types are only forward declared, so code that
 * uses a returned item needs that item's own header.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::core::misc {
class Fountain;
}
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
namespace minigames {
class ModelMirrorBox;
}
} // namespace com::velk::quillmoor::scenes::game::level1

namespace com::velk::quillmoor::scenes::game::level1::elements {

// The dressing table: a mirror over a table with two locked drawers, a bottle, small things, a spray
// can and a small box under a sliding-block puzzle. Sprayed, the mirror shows four prints; each print
// wiped with the patch shows one digit of the keypad code. The solved box drops the key of lock 9.
class ElementMirror : public common::SElement {
public:
    static constexpr int HIT_BOTTLE = 0;
    static constexpr int HIT_BOX = 1;
    // The ids run from 0 to 10 without a gap although they are listed out of order, so 10 is taken
    // and a new area needs 11.
    static constexpr int HIT_MIRROR = 10;
    static constexpr int HIT_BOX1 = 2;
    static constexpr int HIT_BOX2 = 3;
    static constexpr int HIT_ITEMS = 4;
    // The four print ids are consecutive, so print n has the id HIT_PRINT1 + n - 1; print 3, for
    // example, is 7.
    static constexpr int HIT_PRINT1 = 5;
    static constexpr int HIT_PRINT2 = 6;
    static constexpr int HIT_PRINT3 = 7;
    static constexpr int HIT_PRINT4 = 8;
    static constexpr int HIT_SPRAY = 9;

    static constexpr int PRINTS_COUNT = 4;
    static constexpr int SPRAY_TIME = 60;
    static constexpr int CLEAN_TIME = 40;
    static constexpr int SPRAY_PARTICLES = 20;
    // Print frames: a print, half wiped, wiped (its digit shows).
    static constexpr int PRINT_WIPED = 2;

    ElementMirror(Level1* level, int kind, int x, int y);
    // Has to be defined where the item types and Fountain are complete, because destroying the
    // unique_ptr members needs their destructors.
    ~ElementMirror() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    // Print 1-4.
    const core::misc::PhysicsObject& getPrint(int n) const { return printObjects[static_cast<std::size_t>(n - 1)]; }
    bool isPrintActive() const { return printActive; }
    bool isSprayTaken() const { return sprayTaken; }
    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    int getSprayTime() const { return sprayTime; }
    int getCleanTime() const { return cleanTime; }
    int getCleanPrintId() const { return cleanPrintId; }
    // The item getters dereference their pointers, so the items must exist before they are called.
    const common::ItemDropDown& getItemKey() const { return *itemKey; }
    const common::ItemInteractive& getItemBoxTop() const { return *itemBoxTop; }
    const common::ItemInteractive& getItemBox1() const { return *itemBox1; }
    const common::ItemInteractive& getItemBox2() const { return *itemBox2; }

private:
    // Takes a pointer to a string field of GameSounds, so the caller names the sound and the field
    // is read only when it is played.
    void playSound(const std::string managers::GameSounds::*sound);

    // These raw pointers and the model have no default value, so the constructor must set each of
    // them.
    Game* game;
    Level1* level;
    Level1Resources* resources;
    common::HitAreasList hitAreasList;
    minigames::ModelMirrorBox* model;
    bool printActive = false;
    bool keySearched = false;
    bool keyTaken = false;
    bool sprayTaken = false;
    int sprayTime = 0;
    float sprayBaloonScaleTime = 0.0f;
    float sprayX = 0.0f;
    float sprayY = 0.0f;
    int cleanTime = 0;
    // Starts at -1, which matches neither an index nor a number of a print.
    int cleanPrintId = -1;
    float patchX = 0.0f;
    float patchY = 0.0f;
    std::unique_ptr<common::ItemDropDown> itemKey;
    std::unique_ptr<common::ItemInteractive> itemItems;
    std::unique_ptr<common::ItemInteractive> itemBottle;
    std::unique_ptr<common::ItemInteractive> itemBoxTop;
    std::unique_ptr<common::ItemInteractive> itemBox1;
    std::unique_ptr<common::ItemInteractive> itemBox2;
    // Held by value, which is why PhysicsObject needs its full header above.
    std::array<core::misc::PhysicsObject, PRINTS_COUNT> printObjects{};
    std::unique_ptr<core::misc::Fountain> sprayFountain;
};

} // namespace com::velk::quillmoor::scenes::game::level1::elements
