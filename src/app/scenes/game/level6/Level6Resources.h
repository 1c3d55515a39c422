/*
 * Gathers in one object what the beach level draws with: the paths and names of its data, its
 * atlases, its armature loaders and one owning pointer per picture. It plugs into the base class
 * through the initLoaded override, and the level's other classes read the public members directly,
 * as AnimationSkeleton does for the bomb. Every smart pointer declared here is empty until
 * something assigns it, so code that may run before that has to test it first. The unique_ptr
 * members make the object non-copyable, so users hold a raw pointer to one instance and must not
 * outlive it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/common/LevelFrameResources.h"

namespace com::velk::quillmoor::scenes::game::level6 {

// The beach's four atlases, its sound library, the seven armatures (the two cats and the five
// creatures) and one sprite per picture of the beach's own atlases. Ready once everything has
// arrived, whatever the order; a load that never arrives leaves it waiting.
class Level6Resources : public game::common::LevelFrameResources {
public:
    // The constants count from one while the paths count from zero: LEVEL_ATLAS_1 is level6_0 and
    // LEVEL_ATLAS_2 is level6_1. Keep that shift in mind when adding or swapping an atlas.
    static constexpr const char* LEVEL_ATLAS_1 = "level6_0/images";
    static constexpr const char* LEVEL_ATLAS_2 = "level6_1/images";
    static constexpr const char* MINI_GAMES_ATLAS = "level6_miniGames/images";
    static constexpr const char* SOUNDS_URL = "Sounds/level6";
    // These five names match one to one the five loaders declared below, so a further creature
    // takes both a name and a loader, and raises the loader total as well.
    static constexpr const char* BIRD_ARMATURE = "level6Bird_ske";
    static constexpr const char* MONKEY_ARMATURE = "level6Monkey_ske";
    static constexpr const char* OCTOPUS_ARMATURE = "level6Octopus_ske";
    static constexpr const char* SKELETON_ARMATURE = "level6Skeleton_ske";
    static constexpr const char* WHALE_ARMATURE = "level6Whale_ske";
    // Five creature loaders declared in this class plus the two cats' make 7. The number is
    // written by hand and does not follow when a loader is added or removed.
    static constexpr int LOADERS_COUNT = 7;
    // The marker in the skeleton's hand, drawn with the bomb picture.
    static constexpr const char* SKELETON_HAND_POINT = "skeleton_hand_point";

    explicit Level6Resources(managers::ResourcesManager* resourcesManager);
    // Declared without a body, so the unique_ptr members are destroyed where the destructor is
    // defined. The sprite and loader types must be complete there, while a file that merely
    // includes this header can do with forward declarations of them.
    ~Level6Resources() override;

    // The atlases are shared, so they can live on in another holder after this object is gone.
    // Members are destroyed in reverse order of declaration: the sprites go first, then the
    // loaders, and these two references last. Moving them below the sprites would turn that order
    // round.
    std::shared_ptr<core::graphics::TexturesAtlas> atlasData1;
    std::shared_ptr<core::graphics::TexturesAtlas> atlasData2;
    // Each loader belongs to this object alone. A raw pointer or reference taken from one dangles
    // once the member is reset or this object is destroyed.
    std::unique_ptr<core::graphics::ArmatureLoader> birdAnimationLoader;
    std::unique_ptr<core::graphics::ArmatureLoader> monkeyAnimationLoader;
    std::unique_ptr<core::graphics::ArmatureLoader> octopusAnimationLoader;
    std::unique_ptr<core::graphics::ArmatureLoader> skeletonAnimationLoader;
    std::unique_ptr<core::graphics::ArmatureLoader> whaleAnimationLoader;

    // The game's own sky picture, from the application's common atlas.
    std::unique_ptr<core::graphics::SimpleSprite> background;
    // The sprite fields are spelled in snake case, like the part names the animation classes
    // compare as strings, for example "skeleton_head". Renaming a field leaves those strings
    // untouched.
    std::unique_ptr<core::graphics::SimpleSprite> beacon_base;
    std::unique_ptr<core::graphics::SimpleSprite> beacon_grass1;
    std::unique_ptr<core::graphics::SimpleSprite> beacon_grass2;
    std::unique_ptr<core::graphics::SimpleSprite> beacon_lamp;
    std::unique_ptr<core::graphics::SimpleSprite> beacon_shovel;
    std::unique_ptr<core::graphics::SimpleSprite> beacon_stick;
    std::unique_ptr<core::graphics::SimpleSprite> bg_cloud;
    std::unique_ptr<core::graphics::SimpleSprite> bg_item1;
    std::unique_ptr<core::graphics::SimpleSprite> bg_item2;
    std::unique_ptr<core::graphics::SimpleSprite> bg_item3;
    std::unique_ptr<core::graphics::SimpleSprite> bg_item4;
    std::unique_ptr<core::graphics::SimpleSprite> bg_item5;
    std::unique_ptr<core::graphics::SimpleSprite> bg_sand1;
    std::unique_ptr<core::graphics::SimpleSprite> bg_sand2;
    std::unique_ptr<core::graphics::SimpleSprite> bg_sand3;
    std::unique_ptr<core::graphics::SimpleSprite> bg_water;
    std::unique_ptr<core::graphics::SimpleSprite> bird_body;
    std::unique_ptr<core::graphics::SimpleSprite> bird_head;
    std::unique_ptr<core::graphics::SimpleSprite> bird_leg;
    std::unique_ptr<core::graphics::SimpleSprite> bird_shadow;
    std::unique_ptr<core::graphics::SimpleSprite> bird_stone;
    std::unique_ptr<core::graphics::SimpleSprite> bird_wing;
    std::unique_ptr<core::graphics::SimpleSprite> boat;
    std::unique_ptr<core::graphics::SimpleSprite> boat_box;
    std::unique_ptr<core::graphics::SimpleSprite> boat_box_top;
    std::unique_ptr<core::graphics::SimpleSprite> boat_box_cells;
    std::unique_ptr<core::graphics::SimpleSprite> bottle;
    std::unique_ptr<core::graphics::SimpleSprite> varod_hat;
    std::unique_ptr<core::graphics::SimpleSprite> explosion;
    std::unique_ptr<core::graphics::SimpleSprite> zuvu_hat;
    // The thirteen locks are separate members, not an array, so code that picks one by number
    // needs its own mapping from number to member.
    std::unique_ptr<core::graphics::SimpleSprite> lock1;
    std::unique_ptr<core::graphics::SimpleSprite> lock2;
    std::unique_ptr<core::graphics::SimpleSprite> lock3;
    std::unique_ptr<core::graphics::SimpleSprite> lock4;
    std::unique_ptr<core::graphics::SimpleSprite> lock5;
    std::unique_ptr<core::graphics::SimpleSprite> lock6;
    std::unique_ptr<core::graphics::SimpleSprite> lock7;
    std::unique_ptr<core::graphics::SimpleSprite> lock8;
    std::unique_ptr<core::graphics::SimpleSprite> lock9;
    std::unique_ptr<core::graphics::SimpleSprite> lock10;
    std::unique_ptr<core::graphics::SimpleSprite> lock11;
    std::unique_ptr<core::graphics::SimpleSprite> lock12;
    std::unique_ptr<core::graphics::SimpleSprite> lock13;
    std::unique_ptr<core::graphics::SimpleSprite> mine_base;
    std::unique_ptr<core::graphics::SimpleSprite> mine_button;
    std::unique_ptr<core::graphics::SimpleSprite> monkey_body;
    std::unique_ptr<core::graphics::SimpleSprite> monkey_eye;
    std::unique_ptr<core::graphics::SimpleSprite> monkey_eye_point;
    std::unique_ptr<core::graphics::SimpleSprite> monkey_hand;
    std::unique_ptr<core::graphics::SimpleSprite> monkey_hat;
    std::unique_ptr<core::graphics::SimpleSprite> monkey_head;
    std::unique_ptr<core::graphics::SimpleSprite> monkey_mouth;
    std::unique_ptr<core::graphics::SimpleSprite> octopus_eye;
    std::unique_ptr<core::graphics::SimpleSprite> octopus_eye_point;
    std::unique_ptr<core::graphics::SimpleSprite> octopus_hat;
    std::unique_ptr<core::graphics::SimpleSprite> octopus_head;
    // A picture, not one of the leg tip points: those are named octopus_key_point1 to
    // octopus_key_point4 in the armature data and have no field in this class.
    std::unique_ptr<core::graphics::SimpleSprite> octopus_key;
    std::unique_ptr<core::graphics::SimpleSprite> octopus_leg;
    std::unique_ptr<core::graphics::SimpleSprite> octopus_mouth;
    std::unique_ptr<core::graphics::SimpleSprite> palm1;
    std::unique_ptr<core::graphics::SimpleSprite> palm1_sword;
    std::unique_ptr<core::graphics::SimpleSprite> palm2;
    // Numbered from one and, like the locks, separate members that cannot be indexed.
    std::unique_ptr<core::graphics::SimpleSprite> palm2_nut1;
    std::unique_ptr<core::graphics::SimpleSprite> palm2_nut2;
    std::unique_ptr<core::graphics::SimpleSprite> palm2_nut3;
    std::unique_ptr<core::graphics::SimpleSprite> palm2_nut_shell;
    std::unique_ptr<core::graphics::SimpleSprite> rock_base;
    std::unique_ptr<core::graphics::SimpleSprite> rock_box;
    std::unique_ptr<core::graphics::SimpleSprite> rock_box_image;
    std::unique_ptr<core::graphics::SimpleSprite> rock_box_top;
    std::unique_ptr<core::graphics::SimpleSprite> rock_fade;
    std::unique_ptr<core::graphics::SimpleSprite> rock_lamp;
    std::unique_ptr<core::graphics::SimpleSprite> rock_stone1;
    std::unique_ptr<core::graphics::SimpleSprite> rock_stone1_grass;
    std::unique_ptr<core::graphics::SimpleSprite> rock_stone1_shadow;
    std::unique_ptr<core::graphics::SimpleSprite> rock_stone2;
    std::unique_ptr<core::graphics::SimpleSprite> rock_stone2_grass;
    std::unique_ptr<core::graphics::SimpleSprite> rock_stone2_shadow;
    std::unique_ptr<core::graphics::SimpleSprite> rod_base;
    std::unique_ptr<core::graphics::SimpleSprite> rod_fish;
    std::unique_ptr<core::graphics::SimpleSprite> rod_hook;
    std::unique_ptr<core::graphics::SimpleSprite> rod_line;
    std::unique_ptr<core::graphics::SimpleSprite> rod_float;
    std::unique_ptr<core::graphics::SimpleSprite> sand_particle;
    std::unique_ptr<core::graphics::SimpleSprite> ship_anchor;
    std::unique_ptr<core::graphics::SimpleSprite> ship_barrel1;
    std::unique_ptr<core::graphics::SimpleSprite> ship_barrel2;
    // Distinct from skeleton_bomb below. The skeleton's hand draws that one, so replacing this
    // sprite does not change what the skeleton holds.
    std::unique_ptr<core::graphics::SimpleSprite> ship_bomb;
    std::unique_ptr<core::graphics::SimpleSprite> ship_bombs_box;
    std::unique_ptr<core::graphics::SimpleSprite> ship_cap;
    std::unique_ptr<core::graphics::SimpleSprite> ship_cap_stick;
    std::unique_ptr<core::graphics::SimpleSprite> ship_flag;
    std::unique_ptr<core::graphics::SimpleSprite> ship_mast2;
    std::unique_ptr<core::graphics::SimpleSprite> ship_rod;
    std::unique_ptr<core::graphics::SimpleSprite> ship_rod_line;
    std::unique_ptr<core::graphics::SimpleSprite> ship_top;
    std::unique_ptr<core::graphics::SimpleSprite> ship_window;
    std::unique_ptr<core::graphics::SimpleSprite> ship_window_light;
    std::unique_ptr<core::graphics::SimpleSprite> ship_sword;
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_body;
    // AnimationSkeleton draws this at the hand marker, 20 units above it, using frame 0 and no
    // rotation. It is tested for null there, so without it the flame can still appear alone.
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_bomb;
    // Drawn after skeleton_bomb and therefore over it, 15 units left of the hand marker and 60
    // above. Its angle is replaced every few frames, so the picture has to look right at any
    // rotation.
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_bomb_fire;
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_bone;
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_bottom;
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_box;
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_box_top;
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_feet;
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_hand;
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_head;
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_mouth;
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_pier;
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_stones;
    std::unique_ptr<core::graphics::SimpleSprite> treasure_base;
    std::unique_ptr<core::graphics::SimpleSprite> treasure_cross;
    std::unique_ptr<core::graphics::SimpleSprite> treasure_overlay;
    std::unique_ptr<core::graphics::SimpleSprite> treasure_overlay_short;
    std::unique_ptr<core::graphics::SimpleSprite> treasure_stick1;
    std::unique_ptr<core::graphics::SimpleSprite> treasure_stick2;
    std::unique_ptr<core::graphics::SimpleSprite> treasure_top;
    std::unique_ptr<core::graphics::SimpleSprite> treasure_shovel;
    // AnimationWhale picks the jaw by "_base" in the part name and draws it with frame 0 for shut
    // and frame 1 for open, so the jaw's picture needs both frames.
    std::unique_ptr<core::graphics::SimpleSprite> whale_base;
    std::unique_ptr<core::graphics::SimpleSprite> whale_drop;
    std::unique_ptr<core::graphics::SimpleSprite> whale_eye;
    std::unique_ptr<core::graphics::SimpleSprite> whale_eye_point;
    std::unique_ptr<core::graphics::SimpleSprite> whale_fountain;
    std::unique_ptr<core::graphics::SimpleSprite> whale_key;
    std::unique_ptr<core::graphics::SimpleSprite> whale_tail;
    // The last seven sprites stand apart from the ship and rock groups above. The masts are split
    // as a result: ship_mast2 is declared there, ship_mast1 and ship_mast3 here.
    std::unique_ptr<core::graphics::SimpleSprite> ship_base;
    std::unique_ptr<core::graphics::SimpleSprite> ship_mast1;
    std::unique_ptr<core::graphics::SimpleSprite> ship_mast3;
    std::unique_ptr<core::graphics::SimpleSprite> rock_eye1;
    std::unique_ptr<core::graphics::SimpleSprite> rock_eye2;
    std::unique_ptr<core::graphics::SimpleSprite> rock_mouth;
    std::unique_ptr<core::graphics::SimpleSprite> rock_nose;

protected:
    // Protected, so it is not callable from outside through this type. The override keyword makes
    // the build fail if the base signature changes, instead of silently leaving this version
    // uncalled.
    bool initLoaded() override;

private:
    // Both helpers take nothing and return nothing, so what they produce has to be left in
    // members.
    void makeSprites1();
    void makeSprites2();
};

} // namespace com::velk::quillmoor::scenes::game::level6
