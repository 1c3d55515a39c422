/*
 * Holds the pictures that the room's elements draw with. The base class fills the atlas and the
 * mouse's loader through addresses it is given, makeSprites turns the atlas into the sprite
 * members, and initLoaded prepares the armatures. Until makeSprites has run the sprite members are
 * null, and ElementBush tests several of them before drawing. The sprites are owned here while
 * elements keep bare pointers, so this object has to outlive the elements.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/common/LevelFrameResources.h"

namespace com::velk::quillmoor::scenes::game::level1 {

// The room's atlases, its sound library, the three armatures (Varod, Zuvu, the mouse) and one sprite
// per picture of the room's own atlas. Ready once everything has arrived; a load that never arrives
// leaves it waiting.
class Level1Resources : public common::LevelFrameResources {
public:
    // Source of all the sprite members below; the constructor ties makeSprites to this atlas.
    static constexpr const char* LEVEL_ATLAS = "level1_0/images";
    // Only handed to the base class: none of the sprite members below is cut from it.
    static constexpr const char* MINI_GAMES_ATLAS = "level1_miniGames/images";
    static constexpr const char* SOUNDS_URL = "Sounds/level1";
    static constexpr const char* MOUSE_ARMATURE = "level1Mouse_ske";

    // The object has to stay at one address, since the base is given pointers into it. The
    // unique_ptr members rule out copying, and with the destructor declared there is no implicit
    // move either.
    explicit Level1Resources(managers::ResourcesManager* resourcesManager);
    ~Level1Resources() override;

    // Filled from outside through its address; neither makeSprites nor initLoaded assigns it, they
    // only read it.
    std::shared_ptr<core::graphics::TexturesAtlas> atlasData1;
    // Only the mouse needs a loader of its own here, as those of the two cats are inherited.
    std::unique_ptr<core::graphics::ArmatureLoader> mouseAnimationLoader;

    // Apart from the two patch arrays, each sprite member from here on bears the name of its
    // picture. A new one needs a declaration here and a line in makeSprites, without which it
    // stays null.
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> bush_dirt;
    std::unique_ptr<core::graphics::SimpleSprite> bush_leafs;
    std::unique_ptr<core::graphics::SimpleSprite> bush_pot;
    // ElementBush passes the bare pointer to its dirt item while being constructed, so the sprites
    // have to be made before the elements, or the item is given null.
    std::unique_ptr<core::graphics::SimpleSprite> bush_pot_dirt;
    std::unique_ptr<core::graphics::SimpleSprite> bush_stick;
    std::unique_ptr<core::graphics::SimpleSprite> chair_ball;
    std::unique_ptr<core::graphics::SimpleSprite> chair_base;
    // Indexed from 0 while the pictures count from 1: chair_patch[1] is the second patch, the one
    // ElementChair hides its key behind.
    std::array<std::unique_ptr<core::graphics::SimpleSprite>, 3> chair_patch;
    std::unique_ptr<core::graphics::SimpleSprite> chair_single;
    std::unique_ptr<core::graphics::SimpleSprite> chair_single_shadow;
    // Four frames in one row, so frame indexes run from 0 to 3.
    std::unique_ptr<core::graphics::SimpleSprite> chair_spring;
    std::unique_ptr<core::graphics::SimpleSprite> varod_balloon1;
    std::unique_ptr<core::graphics::SimpleSprite> varod_balloon2;
    std::unique_ptr<core::graphics::SimpleSprite> varod_balloon3;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_base;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_chain1;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_chain2;
    // Two frames side by side, as for the other door; the fridge's remaining pictures have a
    // single frame.
    std::unique_ptr<core::graphics::SimpleSprite> fridge_door1;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_door2;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_item1;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_item2;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_item3;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_item4;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_item5;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_item6;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_key;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_stick;
    std::unique_ptr<core::graphics::SimpleSprite> lamp;
    // The locks are separate members, not an array, so code that needs a lock by number has to map
    // the number to a member itself. The order of declaration is that of the text, not of the
    // numbers.
    std::unique_ptr<core::graphics::SimpleSprite> lock1;
    std::unique_ptr<core::graphics::SimpleSprite> lock10;
    std::unique_ptr<core::graphics::SimpleSprite> lock11;
    std::unique_ptr<core::graphics::SimpleSprite> lock12;
    std::unique_ptr<core::graphics::SimpleSprite> lock2;
    std::unique_ptr<core::graphics::SimpleSprite> lock3;
    std::unique_ptr<core::graphics::SimpleSprite> lock4;
    std::unique_ptr<core::graphics::SimpleSprite> lock5;
    std::unique_ptr<core::graphics::SimpleSprite> lock6;
    std::unique_ptr<core::graphics::SimpleSprite> lock7;
    std::unique_ptr<core::graphics::SimpleSprite> lock8;
    std::unique_ptr<core::graphics::SimpleSprite> lock9;
    std::unique_ptr<core::graphics::SimpleSprite> mirror;
    std::unique_ptr<core::graphics::SimpleSprite> mirror_bottle;
    std::unique_ptr<core::graphics::SimpleSprite> mirror_box;
    std::unique_ptr<core::graphics::SimpleSprite> mirror_box_top;
    // Five frames in one row, indexes 0 to 4.
    std::unique_ptr<core::graphics::SimpleSprite> mirror_box_block;
    std::unique_ptr<core::graphics::SimpleSprite> mirror_items;
    std::unique_ptr<core::graphics::SimpleSprite> mirror_print;
    std::unique_ptr<core::graphics::SimpleSprite> mirror_spray;
    std::unique_ptr<core::graphics::SimpleSprite> mirror_table;
    std::unique_ptr<core::graphics::SimpleSprite> mirror_table_box1;
    std::unique_ptr<core::graphics::SimpleSprite> mirror_table_box2;
    std::unique_ptr<core::graphics::SimpleSprite> mouse_cheese;
    std::unique_ptr<core::graphics::SimpleSprite> pic;
    std::unique_ptr<core::graphics::SimpleSprite> pinball;
    std::unique_ptr<core::graphics::SimpleSprite> pinball_stick;
    std::unique_ptr<core::graphics::SimpleSprite> pinball_rod;
    std::unique_ptr<core::graphics::SimpleSprite> pinball_overlay;
    std::unique_ptr<core::graphics::SimpleSprite> pinball_overlay2;
    std::unique_ptr<core::graphics::SimpleSprite> pinball_ball;
    std::unique_ptr<core::graphics::SimpleSprite> pinball_hit;
    // Two frames, unlike the other pinball pictures, which have one each.
    std::unique_ptr<core::graphics::SimpleSprite> pinball_lamps;
    std::unique_ptr<core::graphics::SimpleSprite> pinball_spring;
    std::unique_ptr<core::graphics::SimpleSprite> pinball_ball_rope;
    std::unique_ptr<core::graphics::SimpleSprite> patch;
    std::unique_ptr<core::graphics::SimpleSprite> shelf;
    std::unique_ptr<core::graphics::SimpleSprite> shelf_box;
    std::unique_ptr<core::graphics::SimpleSprite> shelf_box_top;
    std::unique_ptr<core::graphics::SimpleSprite> shelf_vase;
    std::unique_ptr<core::graphics::SimpleSprite> sofa;
    std::unique_ptr<core::graphics::SimpleSprite> sofa_fox;
    std::unique_ptr<core::graphics::SimpleSprite> sofa_key;
    std::unique_ptr<core::graphics::SimpleSprite> sofa_hammer;
    // Same indexing as chair_patch, from 0 for the picture numbered 1.
    std::array<std::unique_ptr<core::graphics::SimpleSprite>, 3> sofa_patch;
    std::unique_ptr<core::graphics::SimpleSprite> sofa_pillow1;
    std::unique_ptr<core::graphics::SimpleSprite> sofa_pillow2;
    std::unique_ptr<core::graphics::SimpleSprite> sofa_pillow3;
    std::unique_ptr<core::graphics::SimpleSprite> scissors;
    std::unique_ptr<core::graphics::SimpleSprite> scissors_rope_particle;
    std::unique_ptr<core::graphics::SimpleSprite> spray;
    std::unique_ptr<core::graphics::SimpleSprite> spray_balloon;
    std::unique_ptr<core::graphics::SimpleSprite> spray_particle;
    std::unique_ptr<core::graphics::SimpleSprite> table;
    std::unique_ptr<core::graphics::SimpleSprite> table_aquarium;
    std::unique_ptr<core::graphics::SimpleSprite> table_box1;
    // Four frames in one row, while the box and its top are single pictures.
    std::unique_ptr<core::graphics::SimpleSprite> table_box1_cell;
    std::unique_ptr<core::graphics::SimpleSprite> table_box1_top;
    std::unique_ptr<core::graphics::SimpleSprite> table_box2;
    std::unique_ptr<core::graphics::SimpleSprite> table_box2_top;
    std::unique_ptr<core::graphics::SimpleSprite> table_bubble;
    std::unique_ptr<core::graphics::SimpleSprite> table_cheese;
    std::unique_ptr<core::graphics::SimpleSprite> table_fish;
    // The only sprite declared in this class whose frames are stacked, three rows in one column; a
    // change to its grid is made in its own constructor call, not through the cut helper.
    std::unique_ptr<core::graphics::SimpleSprite> table_water;
    std::unique_ptr<core::graphics::SimpleSprite> table_fishing_item;
    std::unique_ptr<core::graphics::SimpleSprite> hammer;
    // Six frames in one row, indexes 0 to 5.
    std::unique_ptr<core::graphics::SimpleSprite> vase;
    std::unique_ptr<core::graphics::SimpleSprite> vase_column;
    std::unique_ptr<core::graphics::SimpleSprite> vase_particles;

protected:
    // The result is true whenever the function finishes, so it carries no news of a failed load.
    bool initLoaded() override;
    // Reached through the callback given to the base constructor; initLoaded does not call it.
    void makeSprites() override;
};

} // namespace com::velk::quillmoor::scenes::game::level1
