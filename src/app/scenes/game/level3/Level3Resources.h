/*
 * Declares what the level loads and owns: the atlas and sound locations, the level atlas itself
 * and the sprites cut from it. The sprite pointers are empty at first and are filled together by
 * makeSprites, after which elements and help borrow them. Code that may draw before then has to
 * test a sprite first. Most field names equal the picture names in the atlas, so renaming a
 * picture means changing the string in makeSprites as well.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/common/LevelFrameResources.h"

namespace com::velk::quillmoor::scenes::game::level3 {

// The Egyptian level's atlases, its sound library, the two pets' armatures and one sprite per picture
// of the level's own atlas, all cut as soon as that atlas arrives. Ready once everything has arrived;
// a load that never arrives leaves it waiting.
class Level3Resources : public common::LevelFrameResources {
public:
    // The atlas stored in atlasData1; the sprites declared below are cut from this one.
    static constexpr const char* LEVEL_ATLAS = "level3_0/images";
    // Handed to the base class, which looks after this atlas; no field here is cut from it.
    static constexpr const char* MINI_GAMES_ATLAS = "level3_miniGames/images";
    static constexpr const char* SOUNDS_URL = "Sounds/level3";
    // The number of brick pictures, not of bricks in the level: Level3Elements has six brick
    // kinds. It sizes the array below and bounds the loop that fills it, so raising it requires a
    // matching "brick_4" picture.
    static constexpr int BRICKS_COUNT = 3;

    // Passes the atlas, the sounds and the sprite callback to the base; the sprites are still
    // empty when it returns.
    explicit Level3Resources(managers::ResourcesManager* resourcesManager);
    // Only declared here and defined in the source file, where the sprite type is complete.
    ~Level3Resources() override;

    // The base receives the address of this member at construction and fills it on load, so the
    // object must stay where it is in memory. It is declared ahead of the sprites and is therefore
    // released after them.
    std::shared_ptr<core::graphics::TexturesAtlas> atlasData1;

    std::unique_ptr<core::graphics::SimpleSprite> abacus_bg;
    // Two frames, unsolved and solved.
    std::unique_ptr<core::graphics::SimpleSprite> abacus_lights;
    // Four frames, one for each row of beads.
    std::unique_ptr<core::graphics::SimpleSprite> abacus_pawn;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> box1;
    std::unique_ptr<core::graphics::SimpleSprite> box1_top;
    std::unique_ptr<core::graphics::SimpleSprite> box1_bag;
    std::unique_ptr<core::graphics::SimpleSprite> box1_ball;
    // Cut into two frames, unlike the single-frame brick pictures in the array at the end.
    std::unique_ptr<core::graphics::SimpleSprite> brick_hole;
    std::unique_ptr<core::graphics::SimpleSprite> brick_lines;
    std::unique_ptr<core::graphics::SimpleSprite> chess_bg;
    // Two frames side by side.
    std::unique_ptr<core::graphics::SimpleSprite> chess_pawn;
    std::unique_ptr<core::graphics::SimpleSprite> code_rope;
    std::unique_ptr<core::graphics::SimpleSprite> door_bg;
    std::unique_ptr<core::graphics::SimpleSprite> door_blocker;
    std::unique_ptr<core::graphics::SimpleSprite> door_door;
    std::unique_ptr<core::graphics::SimpleSprite> door_frame;
    std::unique_ptr<core::graphics::SimpleSprite> door_gear;
    std::unique_ptr<core::graphics::SimpleSprite> door_chain;
    std::unique_ptr<core::graphics::SimpleSprite> door_overlay;
    std::unique_ptr<core::graphics::SimpleSprite> door_stick;
    std::unique_ptr<core::graphics::SimpleSprite> axe;
    std::unique_ptr<core::graphics::SimpleSprite> axe_particles;
    std::unique_ptr<core::graphics::SimpleSprite> axe_item;
    // The twelve lock sprites have two frames each. They are declared in alphabetical order, so
    // lock10 to lock12 come before lock2; each is a separate field and cannot be reached by index.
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
    std::unique_ptr<core::graphics::SimpleSprite> maze_ball;
    std::unique_ptr<core::graphics::SimpleSprite> maze_bg;
    std::unique_ptr<core::graphics::SimpleSprite> maze_chain;
    std::unique_ptr<core::graphics::SimpleSprite> maze_gear;
    std::unique_ptr<core::graphics::SimpleSprite> mummy_body;
    std::unique_ptr<core::graphics::SimpleSprite> mummy_bottom;
    // Both fly sprites have two frames, while the other mummy pictures have one.
    std::unique_ptr<core::graphics::SimpleSprite> mummy_fly1;
    std::unique_ptr<core::graphics::SimpleSprite> mummy_fly2;
    std::unique_ptr<core::graphics::SimpleSprite> mummy_head;
    std::unique_ptr<core::graphics::SimpleSprite> mummy_legs;
    std::unique_ptr<core::graphics::SimpleSprite> mummy_particle;
    std::unique_ptr<core::graphics::SimpleSprite> planets_1;
    std::unique_ptr<core::graphics::SimpleSprite> planets_2;
    std::unique_ptr<core::graphics::SimpleSprite> planets_3;
    std::unique_ptr<core::graphics::SimpleSprite> planets_bg;
    std::unique_ptr<core::graphics::SimpleSprite> planets_sun;
    std::unique_ptr<core::graphics::SimpleSprite> scissors;
    std::unique_ptr<core::graphics::SimpleSprite> stone;
    std::unique_ptr<core::graphics::SimpleSprite> stone_arm;
    std::unique_ptr<core::graphics::SimpleSprite> stone_arm_base;
    // Two frames, as has stone_key below; the remaining stone pictures are single.
    std::unique_ptr<core::graphics::SimpleSprite> stone_button;
    std::unique_ptr<core::graphics::SimpleSprite> stone_door;
    std::unique_ptr<core::graphics::SimpleSprite> stone_key;
    std::unique_ptr<core::graphics::SimpleSprite> stone_key_door;
    std::unique_ptr<core::graphics::SimpleSprite> stone_shadow;
    std::unique_ptr<core::graphics::SimpleSprite> table;
    std::unique_ptr<core::graphics::SimpleSprite> table_book;
    std::unique_ptr<core::graphics::SimpleSprite> table_book_light;
    std::unique_ptr<core::graphics::SimpleSprite> table_box1;
    // Six frames in one row, so one sprite covers the whole set of balls.
    std::unique_ptr<core::graphics::SimpleSprite> table_box1_balls;
    std::unique_ptr<core::graphics::SimpleSprite> table_box1_top;
    std::unique_ptr<core::graphics::SimpleSprite> table_box2;
    std::unique_ptr<core::graphics::SimpleSprite> table_box2_top;
    std::unique_ptr<core::graphics::SimpleSprite> table_box2_wheel;
    std::unique_ptr<core::graphics::SimpleSprite> table_box2_wheel2;
    // Three frames in one row.
    std::unique_ptr<core::graphics::SimpleSprite> table_box2_ball;
    std::unique_ptr<core::graphics::SimpleSprite> table_items;
    std::unique_ptr<core::graphics::SimpleSprite> table_key;
    std::unique_ptr<core::graphics::SimpleSprite> torch;
    std::unique_ptr<core::graphics::SimpleSprite> torch_fixer;
    // Four frames in one row; the other torch pictures are single.
    std::unique_ptr<core::graphics::SimpleSprite> torch_fire;
    std::unique_ptr<core::graphics::SimpleSprite> torch_light;
    std::unique_ptr<core::graphics::SimpleSprite> vase1_base;
    std::unique_ptr<core::graphics::SimpleSprite> vase1_top;
    std::unique_ptr<core::graphics::SimpleSprite> vase2_base;
    std::unique_ptr<core::graphics::SimpleSprite> vase2_top;
    std::unique_ptr<core::graphics::SimpleSprite> vase3_base;
    std::unique_ptr<core::graphics::SimpleSprite> vase3_top;
    // "brick_1" to "brick_3".
    std::array<std::unique_ptr<core::graphics::SimpleSprite>, BRICKS_COUNT> brick;

protected:
    // Sets up the two armatures and then ready. It returns true unconditionally and does not look
    // at what the armature loaders report.
    bool initLoaded() override;
    // Called through the lambda given to the base, and must run after atlasData1 is filled.
    void makeSprites() override;
};

} // namespace com::velk::quillmoor::scenes::game::level3
