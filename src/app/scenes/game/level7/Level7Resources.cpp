/*
 * Cuts the graveyard's pictures and prepares its animated characters. The constructor tells the
 * base what to load, into which members, and what to run for the level atlas. makeLevelSprites()
 * then fills the single sprites, while initLoaded() gives each armature its table of parts and
 * marks the resources ready. Both read atlasData1, so neither may run before that atlas is there.
 */
#include "app/scenes/game/level7/Level7Resources.h"

#include <vector>

#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/common/CatParts.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"

namespace com::velk::quillmoor::scenes::game::level7 {

using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;

namespace {

using Part = game::common::SLevelResources::PartCut;

// Part tables, by image name. In the graveyard the cats wear backpacks: bodies, hats and backpacks
// are the level's own, heads, eyes, mouths and tails (and Zuvu's hands and legs) the common ones.
const std::vector<Part> VAROD_PARTS = game::common::varodParts(
    {"varod_body", "varod_hand", "varod_leg", "varod_shadow"}, {"varod_hat", "varod_backpack", "varod_backpack_ropes"});
// Built during static initialisation by a function from another source file, like the Varod table
// above, so these helpers must not rely on globals that may not be initialised yet.
const std::vector<Part> ZUVU_PARTS = game::common::zuvuParts(
    false, {"zuvu_body", "zuvu_shadow"}, {"zuvu_hat", "zuvu_backpack", "zuvu_backpack_ropes"});
// The body's two frames are the shut and the open mouth.
const std::vector<Part> GHOST_PARTS = {
    {.name = "ghost_body", .rows = 2},
    {.name = "ghost_hand"},
    {.name = "ghost_eye", .eyeSheet = true},
};
// The second hand and its bone are not named here: initLoaded() adds them from skeleton_hand and
// skeleton_bone, so renaming either entry means changing that code too.
const std::vector<Part> SKELETON_PARTS = {
    {.name = "skeleton_body"}, {.name = "skeleton_body_overlay"}, {.name = "skeleton_head"},
    {.name = "skeleton_mouth"}, {.name = "skeleton_bone"},        {.name = "skeleton_bottom"},
    {.name = "skeleton_leg"},  {.name = "skeleton_hand"},         {.name = "skeleton_key"},
    {.name = "skeleton_shadow"},
};

} // namespace

// The base is constructed before this class's own members, so at this point atlasData1 and the two
// loaders do not exist yet. Their addresses may be taken and kept, but using them, or running the
// lambda that assigns the sprites, has to wait until construction is over. Ghost before skeleton
// is the order that initLoaded() counts on.
Level7Resources::Level7Resources(managers::ResourcesManager* resources)
    : LevelFrameResources(resources, SOUNDS_URL, 7, MINI_GAMES_ATLAS,
                          {{LEVEL_ATLAS, &atlasData1, [this] { makeLevelSprites(); }}},
                          {{&ghostAnimationLoader, GHOST_ARMATURE}, {&skeletonAnimationLoader, SKELETON_ARMATURE}}) {}

// Defaulted here rather than in the header because destroying the unique_ptr members needs the
// complete sprite and loader types, which this file includes.
Level7Resources::~Level7Resources() = default;

// Reached through the lambda given to the base in the constructor. Apart from the inventory and
// dd_items, each picture has the same name as its member, so a new picture needs a field in the
// header and a line here. A second run would replace the sprites and leave plain pointers to the
// old ones dangling.
void Level7Resources::makeLevelSprites() {
    // Made as a shared pointer instead of through cut(), and Level7Help takes it over from here,
    // whereas the sprites declared in this class have a single owner.
    inventory = std::make_shared<SimpleSprite>(atlasData1, "level7_inventory", 7, 3);
    dd_items = cut(atlasData1, "level7_dd_items", 7, 2);
    background = cut(atlasData1, "background", 1, 1);
    barrel = cut(atlasData1, "barrel", 1, 1);
    barrel_shadow = cut(atlasData1, "barrel_shadow", 1, 1);
    barrel_trash1 = cut(atlasData1, "barrel_trash1", 1, 1);
    bg_bush = cut(atlasData1, "bg_bush", 1, 1);
    bg_cloud = cut(atlasData1, "bg_cloud", 1, 1);
    bg_ground = cut(atlasData1, "bg_ground", 1, 1);
    bg_moon = cut(atlasData1, "bg_moon", 1, 1);
    boxes_box = cut(atlasData1, "boxes_box", 1, 1);
    boxes_controls = cut(atlasData1, "boxes_controls", 1, 1);
    boxes_hook = cut(atlasData1, "boxes_hook", 2, 1);
    boxes_key = cut(atlasData1, "boxes_key", 1, 1);
    boxes_line = cut(atlasData1, "boxes_line", 1, 1);
    boxes_red = cut(atlasData1, "boxes_red", 1, 1);
    boxes_rope = cut(atlasData1, "boxes_rope", 1, 1);
    boxes_shadow = cut(atlasData1, "boxes_shadow", 1, 1);
    boxes_wheel = cut(atlasData1, "boxes_wheel", 1, 1);
    boxes_wheel2 = cut(atlasData1, "boxes_wheel2", 1, 1);
    chandelier_base = cut(atlasData1, "chandelier_base", 1, 1);
    chandelier_candle = cut(atlasData1, "chandelier_candle", 1, 1);
    chandelier_top = cut(atlasData1, "chandelier_top", 1, 1);
    varod_backpack = cut(atlasData1, "varod_backpack", 1, 1);
    varod_backpack_ropes = cut(atlasData1, "varod_backpack_ropes", 1, 1);
    varod_body = cut(atlasData1, "varod_body", 1, 1);
    varod_hand = cut(atlasData1, "varod_hand", 1, 1);
    varod_hat = cut(atlasData1, "varod_hat", 1, 1);
    varod_leg = cut(atlasData1, "varod_leg", 1, 1);
    varod_shadow = cut(atlasData1, "varod_shadow", 1, 1);
    fence_base = cut(atlasData1, "fence_base", 1, 1);
    fence_skull = cut(atlasData1, "fence_skull", 1, 1);
    fire = cut(atlasData1, "fire", 3, 1);
    house_bg = cut(atlasData1, "house_bg", 1, 1);
    house_lamp = cut(atlasData1, "house_lamp", 1, 1);
    house_roof = cut(atlasData1, "house_roof", 1, 1);
    house_stairs = cut(atlasData1, "house_stairs", 1, 1);
    house_wall1 = cut(atlasData1, "house_wall1", 1, 1);
    house_wall2 = cut(atlasData1, "house_wall2", 1, 1);
    zuvu_backpack = cut(atlasData1, "zuvu_backpack", 1, 1);
    zuvu_backpack_ropes = cut(atlasData1, "zuvu_backpack_ropes", 1, 1);
    zuvu_body = cut(atlasData1, "zuvu_body", 1, 1);
    zuvu_hat = cut(atlasData1, "zuvu_hat", 1, 1);
    zuvu_shadow = cut(atlasData1, "zuvu_shadow", 1, 1);
    // The locks run in text order, 1, 10, 12, 2 and on to 9, and no lock11 is cut, so code that
    // goes through them by number has to allow for the gap.
    lock1 = cut(atlasData1, "lock1", 2, 1);
    lock10 = cut(atlasData1, "lock10", 2, 1);
    lock12 = cut(atlasData1, "lock12", 2, 1);
    lock2 = cut(atlasData1, "lock2", 2, 1);
    lock3 = cut(atlasData1, "lock3", 2, 1);
    lock4 = cut(atlasData1, "lock4", 2, 1);
    lock5 = cut(atlasData1, "lock5", 2, 1);
    lock6 = cut(atlasData1, "lock6", 2, 1);
    lock7 = cut(atlasData1, "lock7", 2, 1);
    lock8 = cut(atlasData1, "lock8", 2, 1);
    lock9 = cut(atlasData1, "lock9", 2, 1);
    paper1 = cut(atlasData1, "paper1", 4, 1);
    paper2 = cut(atlasData1, "paper2", 1, 1);
    paper3 = cut(atlasData1, "paper3", 1, 1);
    pipe1 = cut(atlasData1, "pipe1", 1, 1);
    pipe1_fix = cut(atlasData1, "pipe1_fix", 1, 1);
    pipe2 = cut(atlasData1, "pipe2", 1, 1);
    pipe2_fix = cut(atlasData1, "pipe2_fix", 1, 1);
    pipe3 = cut(atlasData1, "pipe3", 1, 1);
    pipe3_fix = cut(atlasData1, "pipe3_fix", 1, 1);
    // The only one of the four pipes without a matching _fix picture.
    pipe4 = cut(atlasData1, "pipe4", 1, 1);
    pipe_key = cut(atlasData1, "pipe_key", 1, 1);
    pipe_steam = cut(atlasData1, "pipe_steam", 3, 1);
    skeleton_body = cut(atlasData1, "skeleton_body", 1, 1);
    skeleton_body_overlay = cut(atlasData1, "skeleton_body_overlay", 1, 1);
    skeleton_bone = cut(atlasData1, "skeleton_bone", 1, 1);
    skeleton_bottom = cut(atlasData1, "skeleton_bottom", 1, 1);
    skeleton_hand = cut(atlasData1, "skeleton_hand", 1, 1);
    skeleton_head = cut(atlasData1, "skeleton_head", 1, 1);
    skeleton_key = cut(atlasData1, "skeleton_key", 1, 1);
    skeleton_leg = cut(atlasData1, "skeleton_leg", 1, 1);
    skeleton_mouth = cut(atlasData1, "skeleton_mouth", 1, 1);
    skeleton_shadow = cut(atlasData1, "skeleton_shadow", 1, 1);
    slime_barrel = cut(atlasData1, "slime_barrel", 1, 1);
    // Cut with 1, 3, where fire and small_ghost use 3, 1: the two numbers are not interchangeable.
    slime_body = cut(atlasData1, "slime_body", 1, 3);
    slime_drop = cut(atlasData1, "slime_drop", 1, 1);
    slime_eye = cut(atlasData1, "slime_eye", 1, 3);
    slime_jump = cut(atlasData1, "slime_jump", 1, 1);
    slime_kit = cut(atlasData1, "slime_kit", 1, 1);
    slime_outside = cut(atlasData1, "slime_outside", 1, 1);
    slime_shadow = cut(atlasData1, "slime_shadow", 1, 1);
    small_ghost = cut(atlasData1, "small_ghost", 3, 1);
    spider = cut(atlasData1, "spider", 3, 1);
    spider_body = cut(atlasData1, "spider_body", 1, 1);
    spider_head = cut(atlasData1, "spider_head", 1, 1);
    spider_rope = cut(atlasData1, "spider_rope", 1, 1);
    table = cut(atlasData1, "table", 1, 1);
    table_box1 = cut(atlasData1, "table_box1", 1, 1);
    table_box1_pawn = cut(atlasData1, "table_box1_pawn", 2, 1);
    table_box1_top = cut(atlasData1, "table_box1_top", 1, 1);
    table_box2 = cut(atlasData1, "table_box2", 1, 1);
    table_box2_apple = cut(atlasData1, "table_box2_apple", 1, 1);
    table_chicken = cut(atlasData1, "table_chicken", 1, 1);
    table_chicken_bones = cut(atlasData1, "table_chicken_bones", 1, 1);
    table_plate = cut(atlasData1, "table_plate", 1, 1);
    trap_base = cut(atlasData1, "trap_base", 1, 1);
    trap_cover = cut(atlasData1, "trap_cover", 1, 1);
    trap_light = cut(atlasData1, "trap_light", 2, 1);
    trap_light2 = cut(atlasData1, "trap_light2", 1, 1);
    trap_stick = cut(atlasData1, "trap_stick", 1, 1);
    trap_stick2 = cut(atlasData1, "trap_stick2", 1, 1);
    trap_toggler = cut(atlasData1, "trap_toggler", 1, 1);
    trap_red = cut(atlasData1, "trap_red", 1, 1);
    trap_progress = cut(atlasData1, "trap_progress", 1, 1);
    tree = cut(atlasData1, "tree", 1, 1);
    tree_hand1 = cut(atlasData1, "tree_hand1", 1, 1);
    tree_hand2 = cut(atlasData1, "tree_hand2", 3, 1);
    tree_rip1 = cut(atlasData1, "tree_rip1", 1, 1);
    tree_rip2 = cut(atlasData1, "tree_rip2", 1, 1);
    tree_rip_overlay = cut(atlasData1, "tree_rip_overlay", 1, 1);
    tree_rip_particle = cut(atlasData1, "tree_rip_particle", 1, 1);
    ttt_base = cut(atlasData1, "ttt_base", 1, 1);
    ttt_drop = cut(atlasData1, "ttt_drop", 1, 1);
    ttt_line = cut(atlasData1, "ttt_line", 1, 1);
    ttt_sign = cut(atlasData1, "ttt_sign", 2, 1);
    window_bg = cut(atlasData1, "window_bg", 1, 1);
    window_cloud = cut(atlasData1, "window_cloud", 1, 1);
    window_frame = cut(atlasData1, "window_frame", 1, 1);
    window_wolf = cut(atlasData1, "window_wolf", 1, 1);
    window_wolf_eye = cut(atlasData1, "window_wolf_eye", 1, 3);
}

// Needs both atlases and the armature loaders in place, since it reads atlasData1 and commonAtlas
// and calls init on each loader. It has no failure path of its own and returns true on every run.
bool Level7Resources::initLoaded() {
    // Paired with armatures by index, so the order must match on both sides: the two cats first,
    // then the ghost and the skeleton as listed in the constructor. A table in the wrong slot
    // would give a character another one's pictures.
    const std::vector<Part>* tables[4] = {&VAROD_PARTS, &ZUVU_PARTS, &GHOST_PARTS, &SKELETON_PARTS};
    for (int i = 0; i < 4; ++i) {
        auto table = makePartsTable(*tables[i], atlasData1, commonAtlas);
        // A fresh table for each character, moved into its loader at the end of the pass, so extra
        // names must go in before that. The test for 3 means the skeleton's slot in tables and has
        // to change if the order does.
        if (i == 3) {
            // The skeleton's second hand and its bone are the same pictures as the first.
            table["skeleton_hand2"] = table["skeleton_hand"];
            table["skeleton_hand2_bone"] = table["skeleton_bone"];
        }
        // Data that does not parse has been logged by its loader; that character then stays empty and
        // the rest of the level still plays.
        (*armatures[i].loader)->init("", 1.0f, std::move(table));
    }
    // Set last, after all four loaders have had their init call, so nobody who waits for this flag
    // finds a character without its parts.
    ready = true;
    return true;
}

} // namespace com::velk::quillmoor::scenes::game::level7
