/*
 * Turns the circus's loaded atlases into sprites and into the tables of parts its armatures are
 * drawn from. The constructor only tells the base class what to load and where to put it.
 * makeSprites then cuts the level atlas into one sprite per member, and initLoaded hands each
 * armature loader its table. Both lean on atlasData1 being filled first, and initLoaded also needs
 * the common and mini-game atlases and the loaders themselves. The ready flag goes up last, when
 * no table is left to build.
 */
#include "app/scenes/game/level2/Level2Resources.h"

#include <initializer_list>
#include <vector>

#include "app/scenes/game/common/CatParts.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"

namespace com::velk::quillmoor::scenes::game::level2 {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

using core::graphics::ArmatureComponent;
using core::graphics::ArmatureLoader;
using core::graphics::TexturesAtlas;
using core::graphics::SimpleSprite;

// The base is constructed before this class's own members, so during its constructor the addresses
// and the lambda can only be kept for later. Anything written through them that early would be
// lost when the members are initialised to null. They point into this very object, so they hold
// only as long as it lives. Each loader is paired here with its armature name; a new armature
// needs a member, a name, a pair here and an init call in initLoaded.
Level2Resources::Level2Resources(managers::ResourcesManager* resources)
    : LevelFrameResources(resources, SOUNDS_URL, 2, MINI_GAMES_ATLAS,
                          {{LEVEL_ATLAS, &atlasData1, [this] { makeSprites(); }}},
                          {{&clownAnimationLoader, CLOWN_ARMATURE},
                           {&elephantAnimationLoader, ELEPHANT_ARMATURE},
                           {&elephantMgAnimationLoader, ELEPHANT_MG_ARMATURE},
                           {&lionAnimationLoader, LION_ARMATURE},
                           {&monkey1AnimationLoader, MONKEY1_ARMATURE},
                           {&monkey2AnimationLoader, MONKEY2_ARMATURE},
                           {&monkey2TopAnimationLoader, MONKEY2_TOP_ARMATURE}}) {}

// Defaulted here, where ArmatureLoader and SimpleSprite are complete types, because unique_ptr
// must see the whole type to delete it.
Level2Resources::~Level2Resources() = default;

// Each assignment replaces the former sprite, so a second run would leave dangling the raw
// pointers others took, such as the rope that ElementAerostat passes to its spring. The texts are
// the names of pictures in the atlas and must match it letter for letter.
void Level2Resources::makeSprites() {
    // Reads atlasData1 at each call, so the atlas has to be in place before the first cut. Columns
    // come before rows: 3, 1 is a strip of three frames side by side, 1, 3 is three frames
    // stacked.
    auto cut = [this](const char* name, int cols, int rows) {
        return std::make_unique<SimpleSprite>(atlasData1, name, cols, rows);
    };
    // A grid of 6 by 4 gives 24 cells. This sprite is made with make_shared, unlike the rest,
    // because its member is a shared_ptr; like dd_items it is inherited, not declared in this
    // class.
    inventory = std::make_shared<SimpleSprite>(atlasData1, "level2_inventory", 6, 4);
    dd_items = cut("level2_dd_items", 6, 3);
    aerostat_bag1 = cut("aerostat_bag1", 1, 1);
    aerostat_bag2 = cut("aerostat_bag2", 1, 1);
    aerostat_bag3 = cut("aerostat_bag3", 1, 1);
    aerostat_base = cut("aerostat_base", 1, 1);
    aerostat_hand = cut("aerostat_hand", 1, 1);
    // Three frames stacked; ElementAerostat chooses among them with its mouth animation's current
    // frame.
    aerostat_mouth = cut("aerostat_mouth", 1, 3);
    aerostat_key = cut("aerostat_key", 1, 1);
    aerostat_rope = cut("aerostat_rope", 1, 1);
    background = cut("background", 1, 1);
    balance_ball = cut("balance_ball", 1, 1);
    balance_bottom = cut("balance_bottom", 1, 1);
    bin = cut("bin", 1, 1);
    bin_shadow = cut("bin_shadow", 1, 1);
    ball = cut("ball", 1, 1);
    balloon = cut("balloon", 1, 1);
    balloon_pop = cut("balloon_pop", 3, 1);
    balloon_eye = cut("balloon_eye", 1, 1);
    balloon_mouth = cut("balloon_mouth", 2, 1);
    balloon_nose = cut("balloon_nose", 1, 1);
    balloon_rope = cut("balloon_rope", 1, 1);
    ball_shadow = cut("ball_shadow", 1, 1);
    balloons_balls = cut("balloons_balls", 7, 1);
    balloons_base = cut("balloons_base", 1, 1);
    balloons_stone = cut("balloons_stone", 1, 1);
    balloons_lamp = cut("balloons_lamp", 2, 1);
    balloons_darts = cut("balloons_darts", 1, 1);
    bg_bush = cut("bg_bush", 1, 1);
    bg_ground = cut("bg_ground", 1, 1);
    box1 = cut("box1", 1, 1);
    box1_top = cut("box1_top", 1, 1);
    box1_part = cut("box1_part", 1, 1);
    box2 = cut("box2", 1, 1);
    box2_top = cut("box2_top", 1, 1);
    box2_balls = cut("box2_balls", 4, 1);
    cage_bag = cut("cage_bag", 1, 1);
    cage_base = cut("cage_base", 1, 1);
    cage_chain1 = cut("cage_chain1", 1, 1);
    cage_chain2 = cut("cage_chain2", 1, 1);
    cage_door = cut("cage_door", 1, 1);
    cage_grass = cut("cage_grass", 1, 1);
    cage_hand = cut("cage_hand", 1, 1);
    cage_sign = cut("cage_sign", 1, 1);
    cage_stick = cut("cage_stick", 1, 1);
    cage_stick1 = cut("cage_stick1", 1, 1);
    cage_stick2 = cut("cage_stick2", 1, 1);
    cage_screwdriver = cut("cage_screwdriver", 1, 1);
    cloud = cut("cloud", 1, 1);
    clown_hat = cut("clown_hat", 1, 1);
    clown_tear = cut("clown_tear", 1, 1);
    clown_fire = cut("clown_fire", 1, 3);
    varod_shadow = cut("varod_shadow", 1, 1);
    gun_wheel = cut("gun_wheel", 1, 1);
    gun = cut("gun", 1, 1);
    gun_particles = cut("gun_particles", 6, 1);
    gun_fire = cut("gun_fire", 1, 1);
    gun_fuse = cut("gun_fuse", 1, 1);
    // The locks stand in text order, with lock10 to lock12 before lock2. Each goes to the member
    // of its own name, so the order has no effect.
    lock1 = cut("lock1", 2, 1);
    lock10 = cut("lock10", 2, 1);
    lock11 = cut("lock11", 2, 1);
    lock12 = cut("lock12", 2, 1);
    lock2 = cut("lock2", 2, 1);
    lock3 = cut("lock3", 2, 1);
    lock4 = cut("lock4", 2, 1);
    lock5 = cut("lock5", 2, 1);
    lock6 = cut("lock6", 2, 1);
    lock7 = cut("lock7", 2, 1);
    lock8 = cut("lock8", 2, 1);
    lock9 = cut("lock9", 2, 1);
    ring = cut("ring", 1, 1);
    ring_rope = cut("ring_rope", 1, 1);
    ring_fire = cut("ring_fire", 3, 1);
    ring_stick = cut("ring_stick", 1, 1);
    swing = cut("swing", 1, 1);
    swing_base = cut("swing_base", 1, 1);
    swing_stone = cut("swing_stone", 1, 1);
    ticket_base = cut("ticket_base", 1, 1);
    ticket_paper = cut("ticket_paper", 1, 2);
    ticket_wheel = cut("ticket_wheel", 1, 1);
    tree1 = cut("tree1", 1, 1);
    tree1_bolt = cut("tree1_bolt", 2, 1);
    tree1_paper = cut("tree1_paper", 1, 1);
    tree2 = cut("tree2", 1, 1);
    tree2_bag1 = cut("tree2_bag1", 1, 1);
    tree2_bag2 = cut("tree2_bag2", 1, 1);
    tree2_darts = cut("tree2_darts", 1, 1);
    tree2_pump = cut("tree2_pump", 1, 1);
    pump = cut("pump", 1, 1);
    pump_stick = cut("pump_stick", 1, 1);
    scissors = cut("scissors", 1, 1);
    scissors_rope_particle = cut("scissors_rope_particle", 1, 1);
}

// Runs once the atlases and loaders exist, since it calls init through the loader pointers without
// a check. It has no failing path and always returns true. The two pets' loaders are inherited;
// the other seven belong to this class.
bool Level2Resources::initLoaded() {
    // The pets' bodies are those of every level; their shadows are the circus's own.
    varodAnimationLoader->init(
        "", 1.0f, makePartsTable(game::common::varodParts({"varod_shadow"}), atlasData1, commonAtlas));
    zuvuAnimationLoader->init(
        "", 1.0f, makePartsTable(game::common::zuvuParts(true, {"zuvu_shadow"}), atlasData1, commonAtlas));

    // AnimationClown recognises parts by pieces of their names, such as _eye_point, _mouth, _key
    // and _hat, so a part renamed here has to be renamed there too.
    auto clown = partsByName({"clown_body", "clown_eye_point", "clown_hand", "clown_hat", "clown_head", "clown_leg",
                        "clown_key", "clown_shadow"},
                       {"clown_eye", "clown_mouth"}, false);
    // Added by hand because it has two columns: AnimationClown draws frame 0 while the nose is
    // missing and frame 1 once it is placed.
    clown.push_back({.name = "clown_nose", .cols = 2});
    ArmatureComponent::SpritesTable clownTable = makePartsTable(clown, atlasData1, commonAtlas);
    // The second pupil's display has a name of its own and the same picture.
    clownTable["clown_eye_point1"] = clownTable["clown_eye_point"];
    // The table is moved away here, so the entry for the second pupil must be in it before this
    // call and clownTable must not be read after it.
    clownAnimationLoader->init("", 1.0f, std::move(clownTable));

    elephantAnimationLoader->init(
        "", 1.0f,
        makePartsTable(partsByName({"elephant_body", "elephant_eye_point", "elephant_head", "elephant_leg1", "elephant_leg2",
                              "elephant_leg3", "elephant_leg4", "elephant_nose", "elephant_shadow", "elephant_tail"},
                             {"elephant_eye"}, false),
                       atlasData1, commonAtlas));
    // The one table cut from the mini-games atlas; its picture names begin with big_, so they do
    // not clash with those of the elephant in the level itself.
    elephantMgAnimationLoader->init(
        "", 1.0f,
        makePartsTable(partsByName({"big_elephant_body", "big_elephant_eye_point", "big_elephant_head", "big_elephant_nose"},
                             {"big_elephant_eye"}, false),
                       miniGamesAtlas, commonAtlas));
    lionAnimationLoader->init(
        "", 1.0f,
        makePartsTable(partsByName({"lion_body", "lion_eye_point", "lion_hand", "lion_head", "lion_leg", "lion_tail"},
                             {"lion_eye", "lion_mouth"}, false),
                       atlasData1, commonAtlas));
    // Both monkeys share the pupil and mouth pictures, named monkey_ without a number; the
    // remaining parts carry the monkey's own number.
    monkey1AnimationLoader->init(
        "", 1.0f,
        makePartsTable(partsByName({"monkey_eye_point", "monkey1_body", "monkey1_hand", "monkey1_hat", "monkey1_head",
                              "monkey1_leg", "monkey1_tail"},
                             {"monkey_mouth", "monkey1_eye"}, false),
                       atlasData1, commonAtlas));
    monkey2AnimationLoader->init(
        "", 1.0f,
        makePartsTable(partsByName({"monkey_eye_point", "monkey2_body", "monkey2_hand", "monkey2_hat", "monkey2_head",
                              "monkey2_leg", "monkey2_tail"},
                             {"monkey_mouth", "monkey2_eye"}, false),
                       atlasData1, commonAtlas));
    // Uses the same pictures as the lower monkey, but without the leg and with a key.
    // AnimationSwingMonkeyTop leaves out the part with _key in its name once the key is taken.
    monkey2TopAnimationLoader->init(
        "", 1.0f,
        makePartsTable(partsByName({"monkey_eye_point", "monkey2_body", "monkey2_hand", "monkey2_hat", "monkey2_head",
                              "monkey2_tail", "monkey2_key"},
                             {"monkey_mouth", "monkey2_eye"}, false),
                       atlasData1, commonAtlas));
    // Set after the last init, so code that sees the flag finds all the tables filled.
    ready = true;
    return true;
}

} // namespace com::velk::quillmoor::scenes::game::level2
