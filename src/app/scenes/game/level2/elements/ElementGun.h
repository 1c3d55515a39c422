/*
 * Declares the cannon, whose course is held in a few flags and one countdown: hitTest starts
 * fireTime, update runs it down and sets keySearched, and a later hitTest sets keyTaken.
 */
#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::core::misc {
// A forward declaration is enough for the unique pointers below as long as the destructor is
// defined in the source file, where the type is complete.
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
class Level2;
class Level2Resources;
} // namespace com::velk::quillmoor::scenes::game::level2

namespace com::velk::quillmoor::scenes::game::level2::elements {

// The circus cannon: the burning stick lights its fuse, and a second later it fires a burst of sparks
// and throws out a key, which lands on the ground.
class ElementGun : public ::com::velk::quillmoor::scenes::game::common::SElement {
public:
    static constexpr int HIT_FIRE = 0;
    static constexpr int HIT_GUN = 1;
    // Counted in calls of update, from lighting the fuse to the shot.
    static constexpr int FIRE_TIME = 30;
    static constexpr int SPARKS = 15;

    ElementGun(Level2* level, int kind, int x, int y);
    ~ElementGun() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    int getFireTime() const { return fireTime; }
    const ::com::velk::quillmoor::scenes::game::common::ItemDropDown& getKey() const { return *itemKey; }
    const ::com::velk::quillmoor::scenes::game::common::ItemInteractive& getGun() const { return *itemGun; }

private:
    Game* game;
    // Borrowed from the level, which has to outlive this element.
    Level2Resources* resources;
    ::com::velk::quillmoor::scenes::game::common::HitAreasList hitAreasList;
    // Becomes true at the shot, although the saved state of the same name is already set at
    // lighting.
    bool keySearched = false;
    bool keyTaken = false;
    // Above zero only while the fuse burns; zero means unlit or already fired.
    int fireTime = 0;
    // Angle of the fuse's flame, picked anew every third frame.
    int fireRotation = 0;
    std::unique_ptr<::com::velk::quillmoor::scenes::game::common::ItemDropDown> itemKey;
    std::unique_ptr<::com::velk::quillmoor::scenes::game::common::ItemInteractive> itemGun;
    std::unique_ptr<core::misc::Fountain> particlesFountain;
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
