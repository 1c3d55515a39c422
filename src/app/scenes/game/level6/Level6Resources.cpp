/*
 * Cuts the beach's pictures out of its two atlases and joins the pictures of the cats and
 * creatures to their armatures. The constructor registers the atlases, each with the method that
 * cuts it, and the creatures' loaders with the base class. initLoaded then builds a parts table
 * for each loader, matched by position, and marks the resources ready. It needs the first atlas to
 * be cut already, because the skeleton borrows a finished sprite.
 */
#include "app/scenes/game/level6/Level6Resources.h"

#include <vector>

#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/common/CatParts.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"

namespace com::velk::quillmoor::scenes::game::level6 {

using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;

namespace {

using Part = game::common::SLevelResources::PartCut;

// Part tables, by image name. The cats wear the beach's hats; Zuvu also has the beach's body, and
// both their shadows fall on sand. Backpacks, ropes and the bow are left out, so they are not drawn.
const std::vector<Part> VAROD_PARTS = game::common::varodParts({"varod_shadow"}, {"varod_hat"});
// zuvu_body and the two cats' shadows are not cut in makeSprites1, so these tables are the only
// place here that names them.
const std::vector<Part> ZUVU_PARTS =
    game::common::zuvuParts(false, {"zuvu_body", "zuvu_shadow"}, {"zuvu_hat"});
// The head's two columns agree with the 2 by 1 cut of bird_head in makeSprites1; change both
// together if the picture gets more frames.
const std::vector<Part> BIRD_PARTS = {
    {.name = "bird_body"}, {.name = "bird_head", .cols = 2}, {.name = "bird_wing"},
    {.name = "bird_leg"},  {.name = "bird_shadow"},
};
// The mouth carries the same eyeSheet flag as the eye, so both pictures are cut by one rule. The
// octopus below does the same.
const std::vector<Part> MONKEY_PARTS = {
    {.name = "monkey_body"}, {.name = "monkey_eye", .eyeSheet = true},   {.name = "monkey_eye_point"},
    {.name = "monkey_head"}, {.name = "monkey_mouth", .eyeSheet = true}, {.name = "monkey_hat"},
    {.name = "monkey_hand"},
};
const std::vector<Part> OCTOPUS_PARTS = {
    {.name = "octopus_head"}, {.name = "octopus_eye", .eyeSheet = true},   {.name = "octopus_eye_point"},
    {.name = "octopus_hat"},  {.name = "octopus_mouth", .eyeSheet = true}, {.name = "octopus_leg"},
};
const std::vector<Part> WHALE_PARTS = {
    {.name = "whale_base", .cols = 2},
    {.name = "whale_eye", .eyeSheet = true},
    {.name = "whale_eye_point"},
    {.name = "whale_tail"},
};

} // namespace

// The base is built before this class's own members, so it can only store these addresses and
// callbacks at this point and must run the callbacks later. They capture this, which ties them to
// the object's lifetime and address. The five creatures stand in the same order as in the tables
// of initLoaded, where the two cats come before them; reorder both lists together.
Level6Resources::Level6Resources(managers::ResourcesManager* resources)
    : LevelFrameResources(resources, SOUNDS_URL, 6, MINI_GAMES_ATLAS,
                          {{LEVEL_ATLAS_1, &atlasData1, [this] { makeSprites1(); }},
                           {LEVEL_ATLAS_2, &atlasData2, [this] { makeSprites2(); }}},
                          {{&birdAnimationLoader, BIRD_ARMATURE},
                           {&monkeyAnimationLoader, MONKEY_ARMATURE},
                           {&octopusAnimationLoader, OCTOPUS_ARMATURE},
                           {&skeletonAnimationLoader, SKELETON_ARMATURE},
                           {&whaleAnimationLoader, WHALE_ARMATURE}}) {}

// Defined here, where the sprite and loader types are complete, so that the header can make do
// with forward declarations.
Level6Resources::~Level6Resources() = default;

// The last two arguments of cut are the columns and rows of a sheet, and 1, 1 takes the picture
// whole. The background comes from the common atlas, so that one has to be loaded before this
// runs.
void Level6Resources::makeSprites1() {
    background = cut(resourcesManager->commonAtlas, "background", 1, 1);
    beacon_base = cut(atlasData1, "beacon_base", 1, 1);
    beacon_grass1 = cut(atlasData1, "beacon_grass1", 1, 1);
    beacon_grass2 = cut(atlasData1, "beacon_grass2", 1, 1);
    beacon_lamp = cut(atlasData1, "beacon_lamp", 1, 1);
    beacon_shovel = cut(atlasData1, "beacon_shovel", 1, 1);
    beacon_stick = cut(atlasData1, "beacon_stick", 1, 1);
    bg_cloud = cut(atlasData1, "bg_cloud", 1, 1);
    bg_item1 = cut(atlasData1, "bg_item1", 1, 1);
    bg_item2 = cut(atlasData1, "bg_item2", 1, 1);
    bg_item3 = cut(atlasData1, "bg_item3", 1, 1);
    bg_item4 = cut(atlasData1, "bg_item4", 1, 1);
    bg_item5 = cut(atlasData1, "bg_item5", 1, 1);
    // Level6Elements::addAll takes the widths of bg_sand1 and bg_sand2 to lay out the strip.
    // Level6::TOTAL_LENGTH is a constant and does not follow them, so a sand picture of another
    // width needs that number looked at too.
    bg_sand1 = cut(atlasData1, "bg_sand1", 1, 1);
    bg_sand2 = cut(atlasData1, "bg_sand2", 1, 1);
    bg_sand3 = cut(atlasData1, "bg_sand3", 1, 1);
    bg_water = cut(atlasData1, "bg_water", 1, 1);
    bird_body = cut(atlasData1, "bird_body", 1, 1);
    bird_head = cut(atlasData1, "bird_head", 2, 1);
    bird_leg = cut(atlasData1, "bird_leg", 1, 1);
    bird_shadow = cut(atlasData1, "bird_shadow", 1, 1);
    bird_stone = cut(atlasData1, "bird_stone", 1, 1);
    bird_wing = cut(atlasData1, "bird_wing", 1, 1);
    boat = cut(atlasData1, "boat", 1, 1);
    boat_box = cut(atlasData1, "boat_box", 1, 1);
    boat_box_top = cut(atlasData1, "boat_box_top", 1, 1);
    // Four frames side by side; the box's state array has 6 cells, so the frames do not stand for
    // the places in the box.
    boat_box_cells = cut(atlasData1, "boat_box_cells", 4, 1);
    bottle = cut(atlasData1, "bottle", 2, 1);
    varod_hat = cut(atlasData1, "varod_hat", 1, 1);
    explosion = cut(atlasData1, "explosion", 5, 1);
    zuvu_hat = cut(atlasData1, "zuvu_hat", 1, 1);
    // Each of the chest's thirteen locks has its own picture of two frames, and lock k goes with
    // state slot 4 + k.
    lock1 = cut(atlasData1, "lock1", 2, 1);
    lock2 = cut(atlasData1, "lock2", 2, 1);
    lock3 = cut(atlasData1, "lock3", 2, 1);
    lock4 = cut(atlasData1, "lock4", 2, 1);
    lock5 = cut(atlasData1, "lock5", 2, 1);
    lock6 = cut(atlasData1, "lock6", 2, 1);
    lock7 = cut(atlasData1, "lock7", 2, 1);
    lock8 = cut(atlasData1, "lock8", 2, 1);
    lock9 = cut(atlasData1, "lock9", 2, 1);
    lock10 = cut(atlasData1, "lock10", 2, 1);
    lock11 = cut(atlasData1, "lock11", 2, 1);
    lock12 = cut(atlasData1, "lock12", 2, 1);
    lock13 = cut(atlasData1, "lock13", 2, 1);
    mine_base = cut(atlasData1, "mine_base", 1, 1);
    // Two frames, as many as the values, 0 and 1, that a button's saved state can take.
    mine_button = cut(atlasData1, "mine_button", 2, 1);
    monkey_body = cut(atlasData1, "monkey_body", 1, 1);
    monkey_eye = cut(atlasData1, "monkey_eye", 1, 1);
    monkey_eye_point = cut(atlasData1, "monkey_eye_point", 1, 1);
    monkey_hand = cut(atlasData1, "monkey_hand", 1, 1);
    monkey_hat = cut(atlasData1, "monkey_hat", 1, 1);
    monkey_head = cut(atlasData1, "monkey_head", 1, 1);
    monkey_mouth = cut(atlasData1, "monkey_mouth", 1, 1);
    octopus_eye = cut(atlasData1, "octopus_eye", 1, 1);
    octopus_eye_point = cut(atlasData1, "octopus_eye_point", 1, 1);
    octopus_hat = cut(atlasData1, "octopus_hat", 1, 1);
    octopus_head = cut(atlasData1, "octopus_head", 1, 1);
    octopus_key = cut(atlasData1, "octopus_key", 1, 1);
    octopus_leg = cut(atlasData1, "octopus_leg", 1, 1);
    octopus_mouth = cut(atlasData1, "octopus_mouth", 1, 1);
    palm1 = cut(atlasData1, "palm1", 1, 1);
    palm1_sword = cut(atlasData1, "palm1_sword", 1, 1);
    palm2 = cut(atlasData1, "palm2", 1, 1);
    palm2_nut1 = cut(atlasData1, "palm2_nut1", 1, 1);
    palm2_nut2 = cut(atlasData1, "palm2_nut2", 1, 1);
    palm2_nut3 = cut(atlasData1, "palm2_nut3", 1, 1);
    palm2_nut_shell = cut(atlasData1, "palm2_nut_shell", 2, 1);
    rock_base = cut(atlasData1, "rock_base", 1, 1);
    rock_box = cut(atlasData1, "rock_box", 1, 1);
    // 2 columns by 6 rows give 12 frames, one for each of the 12 pieces in the skulls puzzle's
    // state array. That array is indexed 6 row + column, a grid six wide, so the sheet's rows and
    // columns are not those of the puzzle.
    rock_box_image = cut(atlasData1, "rock_box_image", 2, 6);
    rock_box_top = cut(atlasData1, "rock_box_top", 1, 1);
    rock_fade = cut(atlasData1, "rock_fade", 1, 1);
    rock_lamp = cut(atlasData1, "rock_lamp", 1, 1);
    rock_stone1 = cut(atlasData1, "rock_stone1", 1, 1);
    rock_stone1_grass = cut(atlasData1, "rock_stone1_grass", 1, 1);
    rock_stone1_shadow = cut(atlasData1, "rock_stone1_shadow", 1, 1);
    rock_stone2 = cut(atlasData1, "rock_stone2", 1, 1);
    rock_stone2_grass = cut(atlasData1, "rock_stone2_grass", 1, 1);
    rock_stone2_shadow = cut(atlasData1, "rock_stone2_shadow", 1, 1);
    rod_base = cut(atlasData1, "rod_base", 1, 1);
    rod_fish = cut(atlasData1, "rod_fish", 1, 1);
    rod_hook = cut(atlasData1, "rod_hook", 1, 1);
    rod_line = cut(atlasData1, "rod_line", 1, 1);
    rod_float = cut(atlasData1, "rod_float", 1, 1);
    sand_particle = cut(atlasData1, "sand_particle", 1, 1);
    ship_anchor = cut(atlasData1, "ship_anchor", 1, 1);
    ship_barrel1 = cut(atlasData1, "ship_barrel1", 1, 1);
    ship_barrel2 = cut(atlasData1, "ship_barrel2", 1, 1);
    ship_bomb = cut(atlasData1, "ship_bomb", 1, 1);
    ship_bombs_box = cut(atlasData1, "ship_bombs_box", 1, 1);
    // Three frames, the same number as the ship's caps and the digits of the disc lock's code.
    ship_cap = cut(atlasData1, "ship_cap", 3, 1);
    ship_cap_stick = cut(atlasData1, "ship_cap_stick", 1, 1);
    ship_flag = cut(atlasData1, "ship_flag", 3, 2);
    ship_mast2 = cut(atlasData1, "ship_mast2", 1, 1);
    ship_rod = cut(atlasData1, "ship_rod", 1, 1);
    ship_rod_line = cut(atlasData1, "ship_rod_line", 1, 1);
    ship_top = cut(atlasData1, "ship_top", 1, 1);
    ship_window = cut(atlasData1, "ship_window", 1, 1);
    ship_window_light = cut(atlasData1, "ship_window_light", 1, 1);
    ship_sword = cut(atlasData1, "ship_sword", 1, 1);
    skeleton_body = cut(atlasData1, "skeleton_body", 1, 1);
    // initLoaded lends this sprite to the skeleton's armature as a bare pointer, so replacing it
    // afterwards would leave the armature with a dead one.
    skeleton_bomb = cut(atlasData1, "skeleton_bomb", 1, 1);
    skeleton_bomb_fire = cut(atlasData1, "skeleton_bomb_fire", 1, 1);
    skeleton_bone = cut(atlasData1, "skeleton_bone", 1, 1);
    skeleton_bottom = cut(atlasData1, "skeleton_bottom", 1, 1);
    skeleton_box = cut(atlasData1, "skeleton_box", 1, 1);
    skeleton_box_top = cut(atlasData1, "skeleton_box_top", 2, 1);
    skeleton_feet = cut(atlasData1, "skeleton_feet", 1, 1);
    skeleton_hand = cut(atlasData1, "skeleton_hand", 1, 1);
    skeleton_head = cut(atlasData1, "skeleton_head", 1, 1);
    skeleton_mouth = cut(atlasData1, "skeleton_mouth", 1, 1);
    skeleton_pier = cut(atlasData1, "skeleton_pier", 1, 1);
    skeleton_stones = cut(atlasData1, "skeleton_stones", 1, 1);
    treasure_base = cut(atlasData1, "treasure_base", 1, 1);
    treasure_cross = cut(atlasData1, "treasure_cross", 1, 1);
    treasure_overlay = cut(atlasData1, "treasure_overlay", 1, 1);
    treasure_overlay_short = cut(atlasData1, "treasure_overlay_short", 1, 1);
    treasure_stick1 = cut(atlasData1, "treasure_stick1", 1, 1);
    treasure_stick2 = cut(atlasData1, "treasure_stick2", 1, 1);
    treasure_top = cut(atlasData1, "treasure_top", 1, 1);
    treasure_shovel = cut(atlasData1, "treasure_shovel", 1, 1);
    whale_base = cut(atlasData1, "whale_base", 1, 1);
    whale_drop = cut(atlasData1, "whale_drop", 1, 1);
    whale_eye = cut(atlasData1, "whale_eye", 1, 1);
    whale_eye_point = cut(atlasData1, "whale_eye_point", 1, 1);
    whale_fountain = cut(atlasData1, "whale_fountain", 3, 1);
    whale_key = cut(atlasData1, "whale_key", 1, 1);
    whale_tail = cut(atlasData1, "whale_tail", 1, 1);
}

// Takes pictures from the second atlas alone and uses nothing that makeSprites1 sets, so the two
// methods may run in either order.
void Level6Resources::makeSprites2() {
    // An item's id is its frame, so the sheet's size limits the ids: 7 by 3 gives frames 0 to 20,
    // and the beach uses 0 to 15. Level6Help picks this sprite up in its constructor, so it has to
    // be cut before the help is built.
    inventory = std::make_shared<SimpleSprite>(atlasData2, "level6_inventory", 7, 3);
    // 5 by 2 gives 10 frames, and the DD_ constants use 0 to 8 of them.
    dd_items = cut(atlasData2, "level6_dd_items", 5, 2);
    ship_base = cut(atlasData2, "ship_base", 1, 1);
    ship_mast1 = cut(atlasData2, "ship_mast1", 1, 1);
    ship_mast3 = cut(atlasData2, "ship_mast3", 1, 1);
    rock_eye1 = cut(atlasData2, "rock_eye1", 1, 1);
    rock_eye2 = cut(atlasData2, "rock_eye2", 1, 1);
    rock_mouth = cut(atlasData2, "rock_mouth", 1, 1);
    rock_nose = cut(atlasData2, "rock_nose", 1, 1);
}

// Call this once both the atlas data and the sprites of makeSprites1 are in place: the tables are
// cut from the former, and skeleton_bomb comes from the latter.
bool Level6Resources::initLoaded() {
    // The skeleton's hand point is a marker; the bomb picture is what the skeleton draws there.
    std::vector<Part> skeletonParts = {
        {.name = "skeleton_body"},   {.name = "skeleton_head"}, {.name = "skeleton_mouth"},
        {.name = "skeleton_bone"},   {.name = "skeleton_bottom"}, {.name = "skeleton_feet"},
        {.name = "skeleton_hand"},
    };
    // tables[i] belongs to armatures[i] by position alone. Two entries swapped still compile, but
    // each creature would then get the other's pictures. An entry left out becomes a null pointer
    // that the loop dereferences, so the list must be as long as LOADERS_COUNT. The address of the
    // local skeletonParts is used only inside this call.
    const std::vector<Part>* tables[LOADERS_COUNT] = {&VAROD_PARTS,   &ZUVU_PARTS,    &BIRD_PARTS, &MONKEY_PARTS,
                                                      &OCTOPUS_PARTS, &skeletonParts, &WHALE_PARTS};
    for (int i = 0; i < LOADERS_COUNT; ++i) {
        // The table is built anew for each loader and then moved into it, so the loaders share no
        // table. Both atlases are passed since the cats are dressed from the beach's pictures as
        // well as the common ones.
        auto table = makePartsTable(*tables[i], atlasData1, commonAtlas);
        // The skeleton is found by its loader's address and not by a fixed index, so this test
        // still holds if the order of the loaders changes. The table gets a pointer it does not
        // own, and the skeleton_bomb member must live as long as the armature draws with it.
        if (armatures[i].loader == &skeletonAnimationLoader) {
            table[SKELETON_HAND_POINT] = skeleton_bomb.get();
        }
        // Data that does not parse has been logged by its loader; that creature then stays empty and
        // the rest of the beach still plays.
        (*armatures[i].loader)->init("", 1.0f, std::move(table));
    }
    // Set after the whole loop, so nobody sees ready while some loaders still lack their tables.
    // The result of init is not looked at, which is why the answer is true even when a creature's
    // data failed.
    ready = true;
    return true;
}

} // namespace com::velk::quillmoor::scenes::game::level6
