/*
 * Loads the level's pictures and prepares the pets' armatures. The constructor tells the base
 * which atlases and sounds to fetch and which function to call for the level atlas; makeSprites
 * then cuts that atlas into named sprites. initLoaded builds the armatures from the level atlas
 * together with the shared one and marks the resources ready, so it needs both atlases in place.
 */
#include "app/scenes/game/level3/Level3Resources.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "app/scenes/game/common/CatParts.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"

namespace com::velk::quillmoor::scenes::game::level3 {

using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;

// The base is constructed before atlasData1 exists, so at that point it may only keep the address
// and the callback. Writing the atlas or calling makeSprites has to wait until construction is
// over. The lambda captures this, so the object must not be destroyed while the callback can still
// run.
Level3Resources::Level3Resources(managers::ResourcesManager* resources)
    : LevelFrameResources(resources, SOUNDS_URL, 3, MINI_GAMES_ATLAS,
                          {{LEVEL_ATLAS, &atlasData1, [this] { makeSprites(); }}},
                          {}) {}

// Defined here, where SimpleSprite is a complete type, because destroying the unique_ptr members
// needs its full definition.
Level3Resources::~Level3Resources() = default;

// Needs atlasData1 to be set, since every sprite is cut from it. A second run would replace the
// sprites and leave any plain pointers to the old ones dangling.
void Level3Resources::makeSprites() {
    // Cuts one named picture into a grid of cols by rows frames; 1, 1 means a single still
    // picture.
    auto cut = [this](const char* name, int cols, int rows) {
        return std::make_unique<SimpleSprite>(atlasData1, name, cols, rows);
    };
    // Shared rather than uniquely owned, unlike the sprites below, because the help takes this
    // sprite too.
    inventory = std::make_shared<SimpleSprite>(atlasData1, "level3_inventory", 7, 2);
    dd_items = cut("level3_dd_items", 6, 2);
    abacus_bg = cut("abacus_bg", 1, 1);
    // Two frames: ElementAbacus draws frame 0 while the puzzle is open and frame 1 once it is
    // solved.
    abacus_lights = cut("abacus_lights", 2, 1);
    // Four frames, chosen by bead row in ElementAbacus, so the abacus can have no more rows than
    // there are frames here.
    abacus_pawn = cut("abacus_pawn", 4, 1);
    background = cut("background", 1, 1);
    box1 = cut("box1", 1, 1);
    box1_top = cut("box1_top", 1, 1);
    box1_bag = cut("box1_bag", 1, 1);
    box1_ball = cut("box1_ball", 1, 1);
    brick_hole = cut("brick_hole", 2, 1);
    brick_lines = cut("brick_lines", 1, 1);
    chess_bg = cut("chess_bg", 1, 1);
    chess_pawn = cut("chess_pawn", 2, 1);
    code_rope = cut("code_rope", 1, 1);
    door_bg = cut("door_bg", 1, 1);
    door_blocker = cut("door_blocker", 1, 1);
    door_door = cut("door_door", 1, 1);
    door_frame = cut("door_frame", 1, 1);
    door_gear = cut("door_gear", 1, 1);
    door_chain = cut("door_chain", 1, 1);
    door_overlay = cut("door_overlay", 1, 1);
    door_stick = cut("door_stick", 1, 1);
    axe = cut("axe", 1, 1);
    axe_particles = cut("axe_particles", 1, 1);
    axe_item = cut("axe_item", 1, 1);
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
    maze_ball = cut("maze_ball", 1, 1);
    maze_bg = cut("maze_bg", 1, 1);
    maze_chain = cut("maze_chain", 1, 1);
    maze_gear = cut("maze_gear", 1, 1);
    mummy_body = cut("mummy_body", 1, 1);
    mummy_bottom = cut("mummy_bottom", 1, 1);
    mummy_fly1 = cut("mummy_fly1", 2, 1);
    mummy_fly2 = cut("mummy_fly2", 2, 1);
    mummy_head = cut("mummy_head", 1, 1);
    mummy_legs = cut("mummy_legs", 1, 1);
    mummy_particle = cut("mummy_particle", 1, 1);
    planets_1 = cut("planets_1", 1, 1);
    planets_2 = cut("planets_2", 1, 1);
    planets_3 = cut("planets_3", 1, 1);
    planets_bg = cut("planets_bg", 1, 1);
    planets_sun = cut("planets_sun", 1, 1);
    scissors = cut("scissors", 1, 1);
    stone = cut("stone", 1, 1);
    stone_arm = cut("stone_arm", 1, 1);
    stone_arm_base = cut("stone_arm_base", 1, 1);
    stone_button = cut("stone_button", 2, 1);
    stone_door = cut("stone_door", 1, 1);
    stone_key = cut("stone_key", 2, 1);
    stone_key_door = cut("stone_key_door", 1, 1);
    stone_shadow = cut("stone_shadow", 1, 1);
    table = cut("table", 1, 1);
    table_book = cut("table_book", 1, 1);
    table_book_light = cut("table_book_light", 1, 1);
    table_box1 = cut("table_box1", 1, 1);
    table_box1_balls = cut("table_box1_balls", 6, 1);
    table_box1_top = cut("table_box1_top", 1, 1);
    table_box2 = cut("table_box2", 1, 1);
    table_box2_top = cut("table_box2_top", 1, 1);
    table_box2_wheel = cut("table_box2_wheel", 1, 1);
    table_box2_wheel2 = cut("table_box2_wheel2", 1, 1);
    table_box2_ball = cut("table_box2_ball", 3, 1);
    table_items = cut("table_items", 1, 1);
    table_key = cut("table_key", 1, 1);
    torch = cut("torch", 1, 1);
    torch_fixer = cut("torch_fixer", 1, 1);
    torch_fire = cut("torch_fire", 4, 1);
    torch_light = cut("torch_light", 1, 1);
    vase1_base = cut("vase1_base", 1, 1);
    vase1_top = cut("vase1_top", 1, 1);
    vase2_base = cut("vase2_base", 1, 1);
    vase2_top = cut("vase2_top", 1, 1);
    vase3_base = cut("vase3_base", 1, 1);
    vase3_top = cut("vase3_top", 1, 1);
    for (int i = 0; i < BRICKS_COUNT; ++i) {
        // Index 0 gets "brick_1" and index 2 gets "brick_3". The temporary string lives to the end
        // of the statement, so the pointer is valid for the whole call to cut.
        brick[static_cast<std::size_t>(i)] = cut(("brick_" + std::to_string(i + 1)).c_str(), 1, 1);
    }
}

// Each parts table is made from two atlases, the level's own and the common one, so both must have
// arrived before this runs.
bool Level3Resources::initLoaded() {
    // The pets wear this level's hats and cast its shadows; the rest of them is shared by every level.
    varodAnimationLoader->init(
        "", 1.0f, makePartsTable(game::common::varodParts({"varod_shadow"}, {"varod_hat"}), atlasData1, commonAtlas));
    zuvuAnimationLoader->init(
        "", 1.0f,
        makePartsTable(game::common::zuvuParts(false, {"zuvu_shadow"}, {"zuvu_hat"}), atlasData1, commonAtlas));
    // Set after both armatures are initialised, so code that waits for ready does not meet a
    // half-prepared pet.
    ready = true;
    return true;
}

} // namespace com::velk::quillmoor::scenes::game::level3
