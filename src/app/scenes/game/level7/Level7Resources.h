/*
 * Declares what the graveyard level loads and holds once loaded: the paths of its files, the level
 * atlas, two armature loaders of its own and one member for each single picture. The base does the
 * loading and receives the addresses of the atlas and loader members; the sprites are then cut
 * from the atlas, and the armatures get their parts last of all, in initLoaded(). Until those
 * steps have run the pointers are null, so users have to wait for the base's ready flag.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/common/LevelFrameResources.h"

namespace com::velk::quillmoor::scenes::game::level7 {

// The graveyard's three atlases, its sound library, the four armatures (the two cats, the big ghost
// and the skeleton) and one sprite per picture of the level's atlas. Ready once everything has
// arrived, whatever the order; a load that never arrives leaves it waiting.
class Level7Resources : public game::common::LevelFrameResources {
public:
    // Handed to the base together with the address of atlasData1 and the callback that cuts the
    // sprites; the three belong together. The mini-game atlas below is passed by path alone and
    // has no member in this class.
    static constexpr const char* LEVEL_ATLAS = "level7_0/images";
    static constexpr const char* MINI_GAMES_ATLAS = "level7_miniGames/images";
    static constexpr const char* SOUNDS_URL = "Sounds/level7";
    // Each armature path is paired in the constructor with its own loader member, this one with
    // ghostAnimationLoader and the next with skeletonAnimationLoader. Swapping them would join the
    // ghost's parts to the skeleton's data.
    static constexpr const char* GHOST_ARMATURE = "level7Ghost_ske";
    static constexpr const char* SKELETON_ARMATURE = "level7Skeleton_ske";

    // Only passes the manager and the list of files on to the base; no sprite exists when it
    // returns unless the loads have finished by then.
    explicit Level7Resources(managers::ResourcesManager* resourcesManager);
    // Declaring the destructor also keeps the compiler from adding a move constructor, and the
    // unique_ptr members rule out copying. The object therefore stays at one address, which the
    // member addresses and the captured this given to the base depend on.
    ~Level7Resources() override;

    // Null until the level atlas has loaded. It is declared ahead of the sprites, and members are
    // destroyed in reverse order, so this reference to the atlas is released after the sprites cut
    // from it.
    std::shared_ptr<core::graphics::TexturesAtlas> atlasData1;
    // Empty at first; the base knows it by its address, and initLoaded() reaches it through the
    // armatures entry rather than by this name. The cats' loaders are not declared here, as they
    // come with the base.
    std::unique_ptr<core::graphics::ArmatureLoader> ghostAnimationLoader;
    std::unique_ptr<core::graphics::ArmatureLoader> skeletonAnimationLoader;

    // From here on, each member bears the exact name of its picture in the level atlas and is
    // filled in makeLevelSprites(). This object is the single owner, so others may borrow a plain
    // pointer but must not keep it longer than the resources live. The order of the fields has no
    // meaning.
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> barrel;
    std::unique_ptr<core::graphics::SimpleSprite> barrel_shadow;
    std::unique_ptr<core::graphics::SimpleSprite> barrel_trash1;
    std::unique_ptr<core::graphics::SimpleSprite> bg_bush;
    std::unique_ptr<core::graphics::SimpleSprite> bg_cloud;
    std::unique_ptr<core::graphics::SimpleSprite> bg_ground;
    std::unique_ptr<core::graphics::SimpleSprite> bg_moon;
    std::unique_ptr<core::graphics::SimpleSprite> boxes_box;
    std::unique_ptr<core::graphics::SimpleSprite> boxes_controls;
    std::unique_ptr<core::graphics::SimpleSprite> boxes_hook;
    std::unique_ptr<core::graphics::SimpleSprite> boxes_key;
    std::unique_ptr<core::graphics::SimpleSprite> boxes_line;
    std::unique_ptr<core::graphics::SimpleSprite> boxes_red;
    std::unique_ptr<core::graphics::SimpleSprite> boxes_rope;
    std::unique_ptr<core::graphics::SimpleSprite> boxes_shadow;
    std::unique_ptr<core::graphics::SimpleSprite> boxes_wheel;
    std::unique_ptr<core::graphics::SimpleSprite> boxes_wheel2;
    std::unique_ptr<core::graphics::SimpleSprite> chandelier_base;
    std::unique_ptr<core::graphics::SimpleSprite> chandelier_candle;
    std::unique_ptr<core::graphics::SimpleSprite> chandelier_top;
    // These seven names are also in the part table of Varod's armature, which takes its pictures
    // from the atlas, so replacing a sprite here does not change the animated cat.
    std::unique_ptr<core::graphics::SimpleSprite> varod_backpack;
    std::unique_ptr<core::graphics::SimpleSprite> varod_backpack_ropes;
    std::unique_ptr<core::graphics::SimpleSprite> varod_body;
    std::unique_ptr<core::graphics::SimpleSprite> varod_hand;
    std::unique_ptr<core::graphics::SimpleSprite> varod_hat;
    std::unique_ptr<core::graphics::SimpleSprite> varod_leg;
    std::unique_ptr<core::graphics::SimpleSprite> varod_shadow;
    std::unique_ptr<core::graphics::SimpleSprite> fence_base;
    std::unique_ptr<core::graphics::SimpleSprite> fence_skull;
    std::unique_ptr<core::graphics::SimpleSprite> fire;
    std::unique_ptr<core::graphics::SimpleSprite> house_bg;
    std::unique_ptr<core::graphics::SimpleSprite> house_lamp;
    std::unique_ptr<core::graphics::SimpleSprite> house_roof;
    std::unique_ptr<core::graphics::SimpleSprite> house_stairs;
    std::unique_ptr<core::graphics::SimpleSprite> house_wall1;
    std::unique_ptr<core::graphics::SimpleSprite> house_wall2;
    // Five pictures against Varod's seven, as no hand or leg is cut for Zuvu from this atlas.
    std::unique_ptr<core::graphics::SimpleSprite> zuvu_backpack;
    std::unique_ptr<core::graphics::SimpleSprite> zuvu_backpack_ropes;
    std::unique_ptr<core::graphics::SimpleSprite> zuvu_body;
    std::unique_ptr<core::graphics::SimpleSprite> zuvu_hat;
    std::unique_ptr<core::graphics::SimpleSprite> zuvu_shadow;
    // Eleven locks in text order, with no lock11 among them.
    std::unique_ptr<core::graphics::SimpleSprite> lock1;
    std::unique_ptr<core::graphics::SimpleSprite> lock10;
    std::unique_ptr<core::graphics::SimpleSprite> lock12;
    std::unique_ptr<core::graphics::SimpleSprite> lock2;
    std::unique_ptr<core::graphics::SimpleSprite> lock3;
    std::unique_ptr<core::graphics::SimpleSprite> lock4;
    std::unique_ptr<core::graphics::SimpleSprite> lock5;
    std::unique_ptr<core::graphics::SimpleSprite> lock6;
    std::unique_ptr<core::graphics::SimpleSprite> lock7;
    std::unique_ptr<core::graphics::SimpleSprite> lock8;
    std::unique_ptr<core::graphics::SimpleSprite> lock9;
    std::unique_ptr<core::graphics::SimpleSprite> paper1;
    std::unique_ptr<core::graphics::SimpleSprite> paper2;
    std::unique_ptr<core::graphics::SimpleSprite> paper3;
    std::unique_ptr<core::graphics::SimpleSprite> pipe1;
    std::unique_ptr<core::graphics::SimpleSprite> pipe1_fix;
    std::unique_ptr<core::graphics::SimpleSprite> pipe2;
    std::unique_ptr<core::graphics::SimpleSprite> pipe2_fix;
    std::unique_ptr<core::graphics::SimpleSprite> pipe3;
    std::unique_ptr<core::graphics::SimpleSprite> pipe3_fix;
    std::unique_ptr<core::graphics::SimpleSprite> pipe4;
    std::unique_ptr<core::graphics::SimpleSprite> pipe_key;
    std::unique_ptr<core::graphics::SimpleSprite> pipe_steam;
    // The skeleton's ten pictures, the same names as in its part table. The second hand has no
    // member, as it reuses the picture of the first.
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_body;
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_body_overlay;
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_bone;
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_bottom;
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_hand;
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_head;
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_key;
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_leg;
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_mouth;
    std::unique_ptr<core::graphics::SimpleSprite> skeleton_shadow;
    std::unique_ptr<core::graphics::SimpleSprite> slime_barrel;
    std::unique_ptr<core::graphics::SimpleSprite> slime_body;
    std::unique_ptr<core::graphics::SimpleSprite> slime_drop;
    std::unique_ptr<core::graphics::SimpleSprite> slime_eye;
    std::unique_ptr<core::graphics::SimpleSprite> slime_jump;
    std::unique_ptr<core::graphics::SimpleSprite> slime_kit;
    std::unique_ptr<core::graphics::SimpleSprite> slime_outside;
    std::unique_ptr<core::graphics::SimpleSprite> slime_shadow;
    // The big ghost has no sprite beside this one: its body, hand and eye go only into the part
    // table of its armature.
    std::unique_ptr<core::graphics::SimpleSprite> small_ghost;
    std::unique_ptr<core::graphics::SimpleSprite> spider;
    std::unique_ptr<core::graphics::SimpleSprite> spider_body;
    std::unique_ptr<core::graphics::SimpleSprite> spider_head;
    std::unique_ptr<core::graphics::SimpleSprite> spider_rope;
    std::unique_ptr<core::graphics::SimpleSprite> table;
    std::unique_ptr<core::graphics::SimpleSprite> table_box1;
    std::unique_ptr<core::graphics::SimpleSprite> table_box1_pawn;
    std::unique_ptr<core::graphics::SimpleSprite> table_box1_top;
    std::unique_ptr<core::graphics::SimpleSprite> table_box2;
    std::unique_ptr<core::graphics::SimpleSprite> table_box2_apple;
    std::unique_ptr<core::graphics::SimpleSprite> table_chicken;
    std::unique_ptr<core::graphics::SimpleSprite> table_chicken_bones;
    std::unique_ptr<core::graphics::SimpleSprite> table_plate;
    std::unique_ptr<core::graphics::SimpleSprite> trap_base;
    std::unique_ptr<core::graphics::SimpleSprite> trap_cover;
    std::unique_ptr<core::graphics::SimpleSprite> trap_light;
    std::unique_ptr<core::graphics::SimpleSprite> trap_light2;
    std::unique_ptr<core::graphics::SimpleSprite> trap_stick;
    std::unique_ptr<core::graphics::SimpleSprite> trap_stick2;
    std::unique_ptr<core::graphics::SimpleSprite> trap_toggler;
    std::unique_ptr<core::graphics::SimpleSprite> trap_red;
    std::unique_ptr<core::graphics::SimpleSprite> trap_progress;
    std::unique_ptr<core::graphics::SimpleSprite> tree;
    std::unique_ptr<core::graphics::SimpleSprite> tree_hand1;
    std::unique_ptr<core::graphics::SimpleSprite> tree_hand2;
    std::unique_ptr<core::graphics::SimpleSprite> tree_rip1;
    std::unique_ptr<core::graphics::SimpleSprite> tree_rip2;
    std::unique_ptr<core::graphics::SimpleSprite> tree_rip_overlay;
    std::unique_ptr<core::graphics::SimpleSprite> tree_rip_particle;
    std::unique_ptr<core::graphics::SimpleSprite> ttt_base;
    std::unique_ptr<core::graphics::SimpleSprite> ttt_drop;
    std::unique_ptr<core::graphics::SimpleSprite> ttt_line;
    std::unique_ptr<core::graphics::SimpleSprite> ttt_sign;
    std::unique_ptr<core::graphics::SimpleSprite> window_bg;
    std::unique_ptr<core::graphics::SimpleSprite> window_cloud;
    std::unique_ptr<core::graphics::SimpleSprite> window_frame;
    std::unique_ptr<core::graphics::SimpleSprite> window_wolf;
    // Cut with 1, 3 like slime_eye, unlike the 3, 1 of spider or pipe_steam.
    std::unique_ptr<core::graphics::SimpleSprite> window_wolf_eye;

protected:
    // Must run after the atlases and armature data have arrived, as it uses all of them without
    // checking for null.
    bool initLoaded() override;

private:
    // Called only through the lambda in the constructor. A field added above stays null until a
    // line for it is added there too.
    void makeLevelSprites();
};

} // namespace com::velk::quillmoor::scenes::game::level7
