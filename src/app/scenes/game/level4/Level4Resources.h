/*
 * Declares what level 4 loads and keeps for drawing: resource names, atlases, armature loaders and
 * sprites. The constructor passes the names and the addresses of the empty members to the base
 * class, which calls back into makeSprites1, makeSprites2 and initLoaded as data becomes
 * available. Users read the public members directly, so they have to wait for the ready flag set
 * by initLoaded before they dereference any of them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/common/LevelFrameResources.h"

namespace com::velk::quillmoor::scenes::game::level4 {

// The valley's four atlases, its sound library, the nine armatures (the two cats and the seven
// creatures) and one sprite per picture of the valley's own atlases. Ready once everything has
// arrived, whatever the order; a load that never arrives leaves it waiting.
class Level4Resources : public game::common::LevelFrameResources {
public:
    // The paths count from 0 while the constants and members count from 1: LEVEL_ATLAS_1 is
    // level4_0 and fills atlasData1.
    static constexpr const char* LEVEL_ATLAS_1 = "level4_0/images";
    static constexpr const char* LEVEL_ATLAS_2 = "level4_1/images";
    // Passed to the base by itself, outside the list of level atlases, so no member or cutting
    // step for it appears in this class.
    static constexpr const char* MINI_GAMES_ATLAS = "level4_miniGames/images";
    static constexpr const char* SOUNDS_URL = "Sounds/level4";
    // Names of the seven creature armatures. The cats have none here because the constructor lists
    // only the valley's own creatures.
    static constexpr const char* DINO_ARMATURE = "level4Dino_ske";
    static constexpr const char* MAMMA_ARMATURE = "level4Mamma_ske";
    static constexpr const char* KID_ARMATURE = "level4Kid_ske";
    static constexpr const char* REX_ARMATURE = "level4Rex_ske";
    static constexpr const char* RUNNER_ARMATURE = "level4Runner_ske";
    static constexpr const char* MAMMOTH_ARMATURE = "level4Mammoth_ske";
    static constexpr const char* PTERO_ARMATURE = "level4Ptero_ske";

    // Sets up the lists of what to load; the sprites and armatures are not usable when it returns,
    // only once ready is set.
    explicit Level4Resources(managers::ResourcesManager* resourcesManager);
    ~Level4Resources() override;

    // Source of the creatures' parts and of most sprites below. Both atlases are declared before
    // the loaders and sprites, and members are destroyed in reverse order, so this object lets go
    // of its atlases after those.
    std::shared_ptr<core::graphics::TexturesAtlas> atlasData1;
    // Source of the background, the large base pictures and the cave, and also of the inventory
    // and drag item sprites, which are not declared in this class.
    std::shared_ptr<core::graphics::TexturesAtlas> atlasData2;
    // Each loader is owned here but reached through its address, which the constructor gives to
    // the base. Adding a creature takes an armature name, a loader here, a pair in the
    // constructor, a parts table, and a place in initLoaded at the matching index with its count
    // of nine raised.
    std::unique_ptr<core::graphics::ArmatureLoader> dinoAnimationLoader;
    std::unique_ptr<core::graphics::ArmatureLoader> mammaAnimationLoader;
    std::unique_ptr<core::graphics::ArmatureLoader> kidAnimationLoader;
    std::unique_ptr<core::graphics::ArmatureLoader> rexAnimationLoader;
    std::unique_ptr<core::graphics::ArmatureLoader> runnerAnimationLoader;
    std::unique_ptr<core::graphics::ArmatureLoader> mammothAnimationLoader;
    std::unique_ptr<core::graphics::ArmatureLoader> pteroAnimationLoader;

    // From here to kid_shadow the sprites are made by makeSprites1 and stay null until it has run.
    std::unique_ptr<core::graphics::SimpleSprite> bg_bush;
    std::unique_ptr<core::graphics::SimpleSprite> bg_cloud;
    std::unique_ptr<core::graphics::SimpleSprite> bg_ground;
    std::unique_ptr<core::graphics::SimpleSprite> bg_moon;
    std::unique_ptr<core::graphics::SimpleSprite> boxcave_box;
    std::unique_ptr<core::graphics::SimpleSprite> boxcave_box_top;
    std::unique_ptr<core::graphics::SimpleSprite> boxcave_box_blocks;
    std::unique_ptr<core::graphics::SimpleSprite> boxcave_fire;
    std::unique_ptr<core::graphics::SimpleSprite> boxcave_fireplace;
    std::unique_ptr<core::graphics::SimpleSprite> boxcave_fly;
    std::unique_ptr<core::graphics::SimpleSprite> boxcave_stick;
    std::unique_ptr<core::graphics::SimpleSprite> cave_stick;
    std::unique_ptr<core::graphics::SimpleSprite> cave_torch;
    std::unique_ptr<core::graphics::SimpleSprite> cave_torch_fire;
    std::unique_ptr<core::graphics::SimpleSprite> codestone;
    std::unique_ptr<core::graphics::SimpleSprite> codestone_bush;
    std::unique_ptr<core::graphics::SimpleSprite> dionaea_bottom;
    std::unique_ptr<core::graphics::SimpleSprite> dionaea_top;
    std::unique_ptr<core::graphics::SimpleSprite> dino_neck;
    // The locks stand in text order, so lock10 to lock12 come between lock1 and lock2.
    std::unique_ptr<core::graphics::SimpleSprite> lock1;
    std::unique_ptr<core::graphics::SimpleSprite> lock10;
    std::unique_ptr<core::graphics::SimpleSprite> lock10_ball;
    std::unique_ptr<core::graphics::SimpleSprite> lock11;
    std::unique_ptr<core::graphics::SimpleSprite> lock11_diamonds;
    std::unique_ptr<core::graphics::SimpleSprite> lock12;
    std::unique_ptr<core::graphics::SimpleSprite> lock2;
    std::unique_ptr<core::graphics::SimpleSprite> lock3;
    std::unique_ptr<core::graphics::SimpleSprite> lock4;
    std::unique_ptr<core::graphics::SimpleSprite> lock5;
    std::unique_ptr<core::graphics::SimpleSprite> lock6;
    std::unique_ptr<core::graphics::SimpleSprite> lock7;
    std::unique_ptr<core::graphics::SimpleSprite> lock8;
    std::unique_ptr<core::graphics::SimpleSprite> lock9;
    std::unique_ptr<core::graphics::SimpleSprite> mamma_nest;
    std::unique_ptr<core::graphics::SimpleSprite> mamma_nest_back;
    std::unique_ptr<core::graphics::SimpleSprite> mammoth_foam;
    std::unique_ptr<core::graphics::SimpleSprite> mammoth_foam_bottle;
    std::unique_ptr<core::graphics::SimpleSprite> mammoth_foam_spray;
    std::unique_ptr<core::graphics::SimpleSprite> mammoth_razor;
    std::unique_ptr<core::graphics::SimpleSprite> pic_black;
    std::unique_ptr<core::graphics::SimpleSprite> pic_diamond;
    std::unique_ptr<core::graphics::SimpleSprite> pic_drawing;
    std::unique_ptr<core::graphics::SimpleSprite> pic_foam;
    std::unique_ptr<core::graphics::SimpleSprite> pic_stone;
    std::unique_ptr<core::graphics::SimpleSprite> ptero_egg;
    std::unique_ptr<core::graphics::SimpleSprite> ptero_shell;
    std::unique_ptr<core::graphics::SimpleSprite> radish;
    std::unique_ptr<core::graphics::SimpleSprite> radish_overlay;
    std::unique_ptr<core::graphics::SimpleSprite> radish_leaves;
    std::unique_ptr<core::graphics::SimpleSprite> rex_diamond;
    // The runner's and the kid's shadows are sprites of their own, as neither creature has a
    // shadow in its parts table.
    std::unique_ptr<core::graphics::SimpleSprite> runner_shadow;
    std::unique_ptr<core::graphics::SimpleSprite> stone;
    std::unique_ptr<core::graphics::SimpleSprite> tree1;
    // Three separate pictures, not three frames of one sprite.
    std::unique_ptr<core::graphics::SimpleSprite> tree1_egg1;
    std::unique_ptr<core::graphics::SimpleSprite> tree1_egg2;
    std::unique_ptr<core::graphics::SimpleSprite> tree1_egg3;
    std::unique_ptr<core::graphics::SimpleSprite> tree1_nest;
    std::unique_ptr<core::graphics::SimpleSprite> tree1_omelet;
    std::unique_ptr<core::graphics::SimpleSprite> tree1_shell;
    std::unique_ptr<core::graphics::SimpleSprite> tree2;
    std::unique_ptr<core::graphics::SimpleSprite> tree2_diamond;
    std::unique_ptr<core::graphics::SimpleSprite> tree2_razor;
    std::unique_ptr<core::graphics::SimpleSprite> volcano;
    std::unique_ptr<core::graphics::SimpleSprite> volcano_smoke;
    std::unique_ptr<core::graphics::SimpleSprite> volcano_stone;
    std::unique_ptr<core::graphics::SimpleSprite> volcano_particles;
    std::unique_ptr<core::graphics::SimpleSprite> wheel;
    std::unique_ptr<core::graphics::SimpleSprite> wheel_inner;
    std::unique_ptr<core::graphics::SimpleSprite> wheel_base;
    std::unique_ptr<core::graphics::SimpleSprite> wheel_lamp;
    std::unique_ptr<core::graphics::SimpleSprite> kid_shadow;
    // From here to pic_base the sprites come from the second atlas and stay null until
    // makeSprites2 has run.
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> boxcave_base;
    std::unique_ptr<core::graphics::SimpleSprite> cave;
    std::unique_ptr<core::graphics::SimpleSprite> cave_door;
    std::unique_ptr<core::graphics::SimpleSprite> pic_base;

protected:
    // Final step, for when the atlases and armature data are there: connects parts to armatures,
    // sets ready and returns true in every case.
    bool initLoaded() override;

private:
    // Each of the two steps assigns every sprite of its atlas afresh, so running one again would
    // replace the sprites and leave earlier raw pointers to them dangling.
    void makeSprites1();
    void makeSprites2();
};

} // namespace com::velk::quillmoor::scenes::game::level4
