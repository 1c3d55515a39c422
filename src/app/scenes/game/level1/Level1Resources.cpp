/*
 * Cuts the room's own atlas into sprites and gives the three armatures the parts they are drawn
 * from. The constructor tells the base class what to load and where to put it, and passes
 * makeSprites along as the callback tied to the level atlas. initLoaded then covers the armatures
 * and the ready flag. Both steps read atlasData1, so that pointer has to be filled before either
 * of them runs.
 */
#include "app/scenes/game/level1/Level1Resources.h"

#include <initializer_list>
#include <vector>

#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/common/CatParts.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesProvider.h"
#include "core/sounds/SoundsProvider.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level1 {

using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;

// The base constructor runs before this class's members exist, so the two member addresses and the
// lambda may only be stored there; a value written through them that early would be lost when the
// members are initialised. The lambda holds a bare this and must not be called once the object is
// gone.
Level1Resources::Level1Resources(managers::ResourcesManager* resources)
    : LevelFrameResources(resources, SOUNDS_URL, 1, MINI_GAMES_ATLAS,
                          {{LEVEL_ATLAS, &atlasData1, [this] { makeSprites(); }}},
                          {{&mouseAnimationLoader, MOUSE_ARMATURE}}) {}

// Defined here rather than in the header because unique_ptr needs the complete types of
// SimpleSprite and ArmatureLoader to destroy them.
Level1Resources::~Level1Resources() = default;

// A second run would replace each sprite and free the old one, leaving bare pointers such as those
// ElementBush takes from bush_pot_dirt and dd_items dangling.
void Level1Resources::makeSprites() {
    // The two numbers are the frame grid, columns first: 4 by 1 is four frames side by side, 1 by
    // 1 a single picture.
    auto cut = [this](const char* name, int cols, int rows) {
        return std::make_unique<SimpleSprite>(atlasData1, name, cols, rows);
    };
    // An inherited member, built with make_shared instead of cut, so another holder can keep it
    // alive beyond this object. Its grid of 7 by 3 gives 21 cells.
    inventory = std::make_shared<SimpleSprite>(atlasData1, "level1_inventory", 7, 3);
    // Twelve cells for the items that drop down; the elements pick theirs by a DD_ constant, such
    // as DD_KEY_BUSH.
    dd_items = cut("level1_dd_items", 6, 2);
    background = cut("background", 1, 1);
    bush_dirt = cut("bush_dirt", 1, 1);
    bush_leafs = cut("bush_leafs", 1, 1);
    bush_pot = cut("bush_pot", 1, 1);
    bush_pot_dirt = cut("bush_pot_dirt", 1, 1);
    bush_stick = cut("bush_stick", 1, 1);
    chair_ball = cut("chair_ball", 1, 1);
    chair_base = cut("chair_base", 1, 1);
    // The index runs one behind the number in the picture's name. ElementChair passes the whole
    // array to drawPatches, so the order here has to agree with its PATCHES table.
    chair_patch[0] = cut("chair_patch1", 1, 1);
    chair_patch[1] = cut("chair_patch2", 1, 1);
    chair_patch[2] = cut("chair_patch3", 1, 1);
    chair_single = cut("chair_single", 1, 1);
    chair_single_shadow = cut("chair_single_shadow", 1, 1);
    chair_spring = cut("chair_spring", 4, 1);
    varod_balloon1 = cut("varod_balloon1", 1, 1);
    varod_balloon2 = cut("varod_balloon2", 1, 1);
    varod_balloon3 = cut("varod_balloon3", 1, 1);
    fridge_base = cut("fridge_base", 1, 1);
    fridge_chain1 = cut("fridge_chain1", 1, 1);
    fridge_chain2 = cut("fridge_chain2", 1, 1);
    fridge_door1 = cut("fridge_door1", 2, 1);
    fridge_door2 = cut("fridge_door2", 2, 1);
    fridge_item1 = cut("fridge_item1", 1, 1);
    fridge_item2 = cut("fridge_item2", 1, 1);
    fridge_item3 = cut("fridge_item3", 1, 1);
    fridge_item4 = cut("fridge_item4", 1, 1);
    fridge_item5 = cut("fridge_item5", 1, 1);
    fridge_item6 = cut("fridge_item6", 1, 1);
    fridge_key = cut("fridge_key", 1, 1);
    fridge_stick = cut("fridge_stick", 1, 1);
    lamp = cut("lamp", 1, 1);
    lock1 = cut("lock1", 2, 1);
    // The locks stand in text order, so 10 to 12 come before 2. Each of the twelve has two frames.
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
    mirror = cut("mirror", 1, 1);
    mirror_bottle = cut("mirror_bottle", 1, 1);
    mirror_box = cut("mirror_box", 1, 1);
    mirror_box_top = cut("mirror_box_top", 1, 1);
    mirror_box_block = cut("mirror_box_block", 5, 1);
    mirror_items = cut("mirror_items", 1, 1);
    mirror_print = cut("mirror_print", 2, 1);
    mirror_spray = cut("mirror_spray", 1, 1);
    mirror_table = cut("mirror_table", 1, 1);
    mirror_table_box1 = cut("mirror_table_box1", 1, 1);
    mirror_table_box2 = cut("mirror_table_box2", 1, 1);
    mouse_cheese = cut("mouse_cheese", 1, 1);
    pic = cut("pic", 1, 1);
    pinball = cut("pinball", 1, 1);
    pinball_stick = cut("pinball_stick", 1, 1);
    pinball_rod = cut("pinball_rod", 1, 1);
    pinball_overlay = cut("pinball_overlay", 1, 1);
    pinball_overlay2 = cut("pinball_overlay2", 1, 1);
    pinball_ball = cut("pinball_ball", 1, 1);
    pinball_hit = cut("pinball_hit", 1, 1);
    pinball_lamps = cut("pinball_lamps", 2, 1);
    pinball_spring = cut("pinball_spring", 1, 1);
    pinball_ball_rope = cut("pinball_ball_rope", 1, 1);
    patch = cut("patch", 1, 1);
    shelf = cut("shelf", 1, 1);
    shelf_box = cut("shelf_box", 1, 1);
    shelf_box_top = cut("shelf_box_top", 1, 1);
    shelf_vase = cut("shelf_vase", 1, 1);
    sofa = cut("sofa", 1, 1);
    sofa_fox = cut("sofa_fox", 1, 1);
    sofa_key = cut("sofa_key", 1, 1);
    sofa_hammer = cut("sofa_hammer", 1, 1);
    // Shifted by one like the chair's patches: index 2 holds sofa_patch3.
    sofa_patch[0] = cut("sofa_patch1", 1, 1);
    sofa_patch[1] = cut("sofa_patch2", 1, 1);
    sofa_patch[2] = cut("sofa_patch3", 1, 1);
    sofa_pillow1 = cut("sofa_pillow1", 1, 1);
    sofa_pillow2 = cut("sofa_pillow2", 1, 1);
    sofa_pillow3 = cut("sofa_pillow3", 1, 1);
    scissors = cut("scissors", 1, 1);
    scissors_rope_particle = cut("scissors_rope_particle", 1, 1);
    spray = cut("spray", 1, 1);
    spray_balloon = cut("spray_balloon", 1, 1);
    spray_particle = cut("spray_particle", 1, 1);
    table = cut("table", 1, 1);
    table_aquarium = cut("table_aquarium", 1, 1);
    table_box1 = cut("table_box1", 1, 1);
    table_box1_cell = cut("table_box1_cell", 4, 1);
    table_box1_top = cut("table_box1_top", 1, 1);
    table_box2 = cut("table_box2", 1, 1);
    table_box2_top = cut("table_box2_top", 2, 1);
    table_bubble = cut("table_bubble", 2, 1);
    table_cheese = cut("table_cheese", 1, 1);
    table_fish = cut("table_fish", 1, 1);
    // Built directly because cut has no way to pass the four trailing arguments. The frames are
    // stacked here, one column by three rows.
    table_water = std::make_unique<SimpleSprite>(atlasData1, "table_water", 1, 3, 0, 1, 0, 2);
    table_fishing_item = cut("table_fishing_item", 1, 1);
    hammer = cut("hammer", 1, 1);
    vase = cut("vase", 6, 1);
    vase_column = cut("vase_column", 1, 1);
    vase_particles = cut("vase_particles", 1, 1);
}

// Uses the three loaders without a null check, so they must exist by the time this is called. It
// has no failure path of its own: reaching the end means true.
bool Level1Resources::initLoaded() {
    // The room's cats are drawn wholly from the common atlas.
    varodAnimationLoader->init("", 1.0f, makePartsTable(game::common::varodParts(), atlasData1, commonAtlas));
    zuvuAnimationLoader->init("", 1.0f, makePartsTable(game::common::zuvuParts(true), atlasData1, commonAtlas));
    // The mouse's head carries the mouth: three frames of the full height.
    mouseAnimationLoader->init(
        "", 1.0f,
        makePartsTable({{.name = "mouse_hand"},
                        {.name = "mouse_leg"},
                        {.name = "mouse_shadow"},
                        {.name = "mouse_body"},
                        {.name = "mouse_eye", .eyeSheet = true},
                        {.name = "mouse_door", .cols = 2},
                        {.name = "mouse_door_base", .cols = 2},
                        {.name = "mouse_head", .rows = 3}},
                       atlasData1, commonAtlas));
    // Set after the three init calls, so this function does not announce the room before its
    // armatures have their parts.
    ready = true;
    return true;
}

} // namespace com::velk::quillmoor::scenes::game::level1
