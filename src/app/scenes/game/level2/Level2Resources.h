/*
 * Holds what the circus level draws with: its atlas, its armature loaders and its sprites, all
 * empty until loading fills them. The base class receives the names below together with the
 * addresses of the atlas and the loaders, so this class never creates those itself. Sprites appear
 * when makeSprites runs on the loaded atlas, and the loaders become usable after initLoaded. The
 * sprites are owned here and borrowed by the level's elements, so this object has to outlive them.
 */
#pragma once

#include <memory>

#include <array>
#include <string>
#include <vector>

#include "app/scenes/game/common/LevelFrameResources.h"

namespace com::velk::quillmoor::scenes::game::level2 {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

// The circus's atlases, its sound library, the nine armatures (the pets, the clown, the two
// elephants, the lion and the three monkeys) and one sprite per picture of the circus's own atlas.
class Level2Resources : public gc::LevelFrameResources {
public:
    // Loaded into atlasData1; the constructor ties this name to that member and to makeSprites.
    static constexpr const char* LEVEL_ATLAS = "level2_0/images";
    // Passed to the base as an argument of its own, not in the list with the level atlas. The base
    // keeps the result in miniGamesAtlas, which initLoaded uses for the elephant of the mini-game.
    static constexpr const char* MINI_GAMES_ATLAS = "level2_miniGames/images";
    static constexpr const char* SOUNDS_URL = "Sounds/level2";
    // The armature names are paired with their loaders in the constructor. A name put beside the
    // wrong loader would give that loader a skeleton whose parts are not in its table.
    static constexpr const char* CLOWN_ARMATURE = "level2Clown_ske";
    static constexpr const char* ELEPHANT_ARMATURE = "level2Elephant_ske";
    static constexpr const char* ELEPHANT_MG_ARMATURE = "level2Elephant_mg_ske";
    static constexpr const char* LION_ARMATURE = "level2Lion_ske";
    static constexpr const char* MONKEY1_ARMATURE = "level2Monkey1_ske";
    static constexpr const char* MONKEY2_ARMATURE = "level2Monkey2_ske";
    // An armature separate from the lower monkey's, though both draw most of their parts from the
    // same pictures.
    static constexpr const char* MONKEY2_TOP_ARMATURE = "level2Monkey2Top_ske";

    // Starts from the list of things to load; the sprites and loaders are still null when it
    // returns unless the base fills them later.
    explicit Level2Resources(managers::ResourcesManager* resourcesManager);
    ~Level2Resources() override;

    // Null until the base fills it through the address given in the constructor. It is shared with
    // each sprite and parts table made from it. Being declared ahead of the loaders and sprites,
    // it is released after them, as members are destroyed in reverse order.
    std::shared_ptr<core::graphics::TexturesAtlas> atlasData1;

    // The seven loaders of the circus's own characters; those of the pets are inherited. This
    // class never assigns them: the base gets their addresses, and initLoaded expects them to be
    // non-null.
    std::unique_ptr<core::graphics::ArmatureLoader> clownAnimationLoader;
    std::unique_ptr<core::graphics::ArmatureLoader> elephantAnimationLoader;
    // Its parts come from the mini-games atlas, while the six other loaders here take theirs from
    // atlasData1.
    std::unique_ptr<core::graphics::ArmatureLoader> elephantMgAnimationLoader;
    std::unique_ptr<core::graphics::ArmatureLoader> lionAnimationLoader;
    std::unique_ptr<core::graphics::ArmatureLoader> monkey1AnimationLoader;
    std::unique_ptr<core::graphics::ArmatureLoader> monkey2AnimationLoader;
    std::unique_ptr<core::graphics::ArmatureLoader> monkey2TopAnimationLoader;

    // All sprites from here on are null until makeSprites has run, so drawing code has to check
    // them first, as ElementAerostat does for its mouth, hand and key. The three bags are drawn by
    // index there, in the order 1, 2, 3.
    std::unique_ptr<core::graphics::SimpleSprite> aerostat_bag1;
    std::unique_ptr<core::graphics::SimpleSprite> aerostat_bag2;
    std::unique_ptr<core::graphics::SimpleSprite> aerostat_bag3;
    std::unique_ptr<core::graphics::SimpleSprite> aerostat_base;
    std::unique_ptr<core::graphics::SimpleSprite> aerostat_hand;
    // Three frames in one column, so valid frames are 0 to 2.
    std::unique_ptr<core::graphics::SimpleSprite> aerostat_mouth;
    std::unique_ptr<core::graphics::SimpleSprite> aerostat_key;
    // ElementAerostat gives its spring the raw pointer to this sprite, so it must not be replaced
    // or freed while that element lives.
    std::unique_ptr<core::graphics::SimpleSprite> aerostat_rope;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> balance_ball;
    std::unique_ptr<core::graphics::SimpleSprite> balance_bottom;
    std::unique_ptr<core::graphics::SimpleSprite> bin;
    std::unique_ptr<core::graphics::SimpleSprite> bin_shadow;
    std::unique_ptr<core::graphics::SimpleSprite> ball;
    std::unique_ptr<core::graphics::SimpleSprite> balloon;
    // Three frames side by side, in contrast to the single picture of the balloon.
    std::unique_ptr<core::graphics::SimpleSprite> balloon_pop;
    std::unique_ptr<core::graphics::SimpleSprite> balloon_eye;
    std::unique_ptr<core::graphics::SimpleSprite> balloon_mouth;
    std::unique_ptr<core::graphics::SimpleSprite> balloon_nose;
    std::unique_ptr<core::graphics::SimpleSprite> balloon_rope;
    std::unique_ptr<core::graphics::SimpleSprite> ball_shadow;
    // Seven frames side by side, numbered 0 to 6.
    std::unique_ptr<core::graphics::SimpleSprite> balloons_balls;
    std::unique_ptr<core::graphics::SimpleSprite> balloons_base;
    std::unique_ptr<core::graphics::SimpleSprite> balloons_stone;
    std::unique_ptr<core::graphics::SimpleSprite> balloons_lamp;
    std::unique_ptr<core::graphics::SimpleSprite> balloons_darts;
    std::unique_ptr<core::graphics::SimpleSprite> bg_bush;
    std::unique_ptr<core::graphics::SimpleSprite> bg_ground;
    std::unique_ptr<core::graphics::SimpleSprite> box1;
    std::unique_ptr<core::graphics::SimpleSprite> box1_top;
    std::unique_ptr<core::graphics::SimpleSprite> box1_part;
    std::unique_ptr<core::graphics::SimpleSprite> box2;
    std::unique_ptr<core::graphics::SimpleSprite> box2_top;
    // Four frames side by side, numbered 0 to 3.
    std::unique_ptr<core::graphics::SimpleSprite> box2_balls;
    std::unique_ptr<core::graphics::SimpleSprite> cage_bag;
    std::unique_ptr<core::graphics::SimpleSprite> cage_base;
    std::unique_ptr<core::graphics::SimpleSprite> cage_chain1;
    std::unique_ptr<core::graphics::SimpleSprite> cage_chain2;
    std::unique_ptr<core::graphics::SimpleSprite> cage_door;
    std::unique_ptr<core::graphics::SimpleSprite> cage_grass;
    std::unique_ptr<core::graphics::SimpleSprite> cage_hand;
    std::unique_ptr<core::graphics::SimpleSprite> cage_sign;
    std::unique_ptr<core::graphics::SimpleSprite> cage_stick;
    std::unique_ptr<core::graphics::SimpleSprite> cage_stick1;
    std::unique_ptr<core::graphics::SimpleSprite> cage_stick2;
    std::unique_ptr<core::graphics::SimpleSprite> cage_screwdriver;
    std::unique_ptr<core::graphics::SimpleSprite> cloud;
    // The same name also stands in the clown's table of parts. The armature draws that one on the
    // head until hatRemoved is set; this sprite is a separate object, free to be drawn elsewhere.
    std::unique_ptr<core::graphics::SimpleSprite> clown_hat;
    std::unique_ptr<core::graphics::SimpleSprite> clown_tear;
    std::unique_ptr<core::graphics::SimpleSprite> clown_fire;
    // Also named as the shadow part in the table of the varod armature, so the picture is reached
    // in two ways.
    std::unique_ptr<core::graphics::SimpleSprite> varod_shadow;
    std::unique_ptr<core::graphics::SimpleSprite> gun_wheel;
    std::unique_ptr<core::graphics::SimpleSprite> gun;
    // Six frames side by side, numbered 0 to 5.
    std::unique_ptr<core::graphics::SimpleSprite> gun_particles;
    std::unique_ptr<core::graphics::SimpleSprite> gun_fire;
    std::unique_ptr<core::graphics::SimpleSprite> gun_fuse;
    // Twelve locks of two frames each, as separate members in text order. Code that wants them by
    // number needs a table of its own, like the one ElementAerostat builds for its bags.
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
    std::unique_ptr<core::graphics::SimpleSprite> ring;
    std::unique_ptr<core::graphics::SimpleSprite> ring_rope;
    std::unique_ptr<core::graphics::SimpleSprite> ring_fire;
    std::unique_ptr<core::graphics::SimpleSprite> ring_stick;
    std::unique_ptr<core::graphics::SimpleSprite> swing;
    std::unique_ptr<core::graphics::SimpleSprite> swing_base;
    std::unique_ptr<core::graphics::SimpleSprite> swing_stone;
    std::unique_ptr<core::graphics::SimpleSprite> ticket_base;
    // Two frames stacked in one column, unlike the two-frame lamp, bolt and locks, whose frames
    // lie side by side.
    std::unique_ptr<core::graphics::SimpleSprite> ticket_paper;
    std::unique_ptr<core::graphics::SimpleSprite> ticket_wheel;
    std::unique_ptr<core::graphics::SimpleSprite> tree1;
    std::unique_ptr<core::graphics::SimpleSprite> tree1_bolt;
    std::unique_ptr<core::graphics::SimpleSprite> tree1_paper;
    std::unique_ptr<core::graphics::SimpleSprite> tree2;
    std::unique_ptr<core::graphics::SimpleSprite> tree2_bag1;
    std::unique_ptr<core::graphics::SimpleSprite> tree2_bag2;
    std::unique_ptr<core::graphics::SimpleSprite> tree2_darts;
    std::unique_ptr<core::graphics::SimpleSprite> tree2_pump;
    std::unique_ptr<core::graphics::SimpleSprite> pump;
    std::unique_ptr<core::graphics::SimpleSprite> pump_stick;
    std::unique_ptr<core::graphics::SimpleSprite> scissors;
    std::unique_ptr<core::graphics::SimpleSprite> scissors_rope_particle;

protected:
    // Builds the armature tables from loaded atlases, then sets the ready flag; needs all nine
    // loaders to exist.
    bool initLoaded() override;
    // Reached through the callback registered with the level atlas, and needs atlasData1 to be
    // set.
    void makeSprites() override;
};

} // namespace com::velk::quillmoor::scenes::game::level2
