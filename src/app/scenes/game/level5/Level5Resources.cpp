/*
 * Loads what the shop level draws and plays, and cuts its atlas into sprites. The constructor
 * tells the base class which sounds, atlases and armatures to fetch and where to put them. When
 * the level atlas is in, makeSprites fills the sprite members from it; initLoaded then joins each
 * character's armature to its part table and sets the ready flag. The part tables at the top say
 * how a character's pictures are divided into frames, and both steps need atlasData1 to be filled
 * first.
 */
#include "app/scenes/game/level5/Level5Resources.h"

#include <string>
#include <vector>

#include "app/scenes/game/common/CatParts.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"

namespace com::velk::quillmoor::scenes::game::level5 {

using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;

namespace {

using Part = game::common::SLevelResources::PartCut;

// Part tables, by image name. The cats are the common ones, but for the shopping list in Varod's paw.
const std::vector<Part> VAROD_PARTS = game::common::varodParts({}, {"varod_paper"});
const std::vector<Part> ZUVU_PARTS = game::common::zuvuParts(true);
// The mouths are three whole frames (closed, half, open).
const std::vector<Part> CASHIER_PARTS = {
    {.name = "cashier_body"},      {.name = "cashier_mouth", .rows = 3}, {.name = "cashier_eye", .eyeSheet = true},
    {.name = "cashier_eye_point"}, {.name = "cashier_hand"},             {.name = "cashier_head"},
};
// Body and hand: frame 0 without, frame 1 with the printed t-shirt.
const std::vector<Part> PIG_PARTS = {
    {.name = "pig_body", .cols = 2}, {.name = "pig_mouth", .rows = 3}, {.name = "pig_eye", .eyeSheet = true},
    {.name = "pig_eye_point"},       {.name = "pig_hand", .rows = 2},  {.name = "pig_hat"},
    {.name = "pig_bag"},             {.name = "pig_head"},             {.name = "pig_leg"},
    {.name = "pig_tail"},
};

} // namespace

// The base constructor runs before atlasData1 and the two loaders are constructed, so it may only
// keep their addresses, not read or write through them. The same goes for the lambda: makeSprites
// assigns to members of this class and must not run until construction is over. The order of the
// two armatures matters as well, because initLoaded pairs armatures with part tables by index.
Level5Resources::Level5Resources(managers::ResourcesManager* resources)
    : LevelFrameResources(resources, SOUNDS_URL, 5, MINI_GAMES_ATLAS,
                          {{LEVEL_ATLAS, &atlasData1, [this] { makeSprites(); }}},
                          {{&cashierAnimationLoader, CASHIER_ARMATURE}, {&pigAnimationLoader, PIG_ARMATURE}}) {}

// Defined here rather than in the header because destroying the unique_ptr members needs the
// complete sprite and loader types, which the includes above bring in.
Level5Resources::~Level5Resources() = default;

// Each member gets the picture of the same name, so a new picture needs a member in the header and
// a line here. The string has to match the image name in the atlas exactly, spelling included. A
// second run would replace the sprites and destroy the old ones, leaving raw pointers to them
// dangling.
void Level5Resources::makeSprites() {
    // The arguments are columns, then rows, of the grid of frames in the picture; 1, 1 is a
    // picture with a single frame.
    auto cut = [this](const std::string& name, int cols, int rows) {
        return std::make_unique<SimpleSprite>(atlasData1, name, cols, rows);
    };
    // Shared rather than unique, unlike the sprites made by cut; 9 columns by 3 rows give 27
    // frames.
    inventory = std::make_shared<SimpleSprite>(atlasData1, "level5_inventory", 9, 3);
    for (int i = 0; i < CART_ITEMS; ++i) {
        // Image names count from 1 and the array from 0: cart_item1 goes to index 0 and
        // cart_item12 to index 11.
        cart_items[static_cast<std::size_t>(i)] = cut("cart_item" + std::to_string(i + 1), 1, 1);
    }
    // Written out instead of looped because the third picture has three frames and the first two
    // have one.
    nuts[0] = cut("nuts1", 1, 1);
    nuts[1] = cut("nuts2", 1, 1);
    nuts[2] = cut("nuts3", 3, 1);
    for (std::size_t i = 0; i < nuts_inside.size(); ++i) {
        // Five frames one below the other, for each of nuts_inside1 to nuts_inside3.
        nuts_inside[i] = cut("nuts_inside" + std::to_string(i + 1), 1, 5);
    }
    dd_items = cut("level5_dd_items", 4, 2);
    background = cut("background", 1, 1);
    bag = cut("bag", 1, 1);
    cart_base = cut("cart_base", 1, 1);
    cart_shadow = cut("cart_shadow", 1, 1);
    cart_wheel = cut("cart_wheel", 1, 1);
    cashier_register = cut("cashier_register", 1, 1);
    cashier_cover = cut("cashier_cover", 1, 1);
    cashier_trombone = cut("cashier_trombone", 1, 1);
    cashier_bolt = cut("cashier_bolt", 1, 1);
    cashier_table = cut("cashier_table", 1, 1);
    catcher_base = cut("catcher_base", 1, 1);
    catcher_items = cut("catcher_items", 1, 2);
    catcher_coin = cut("catcher_coin", 1, 1);
    catcher_flute = cut("catcher_flute", 1, 1);
    catcher_hook = cut("catcher_hook", 1, 1);
    catcher_overlay = cut("catcher_overlay", 1, 1);
    catcher_stick = cut("catcher_stick", 1, 1);
    coin = cut("coin", 1, 1);
    varod_paper = cut("varod_paper", 1, 1);
    dressroom = cut("dressroom", 1, 1);
    dressroom_curtain = cut("dressroom_curtain", 1, 1);
    dressroom_ring = cut("dressroom_ring", 1, 1);
    dress_bag1 = cut("dress_bag1", 1, 1);
    dress_bag2 = cut("dress_bag2", 1, 1);
    dress_bar = cut("dress_bar", 1, 1);
    dress_box = cut("dress_box", 1, 1);
    dress_tshirt = cut("dress_tshirt", 4, 1);
    dress_box_item = cut("dress_box_item", 1, 1);
    dress_hat1 = cut("dress_hat1", 1, 1);
    dress_hat2 = cut("dress_hat2", 1, 1);
    dress_hook = cut("dress_hook", 1, 1);
    dress_shelf1 = cut("dress_shelf1", 1, 1);
    dress_shelf2 = cut("dress_shelf2", 1, 1);
    dress_brick = cut("dress_brick", 1, 1);
    fridge_base = cut("fridge_base", 1, 1);
    fridge_cheese = cut("fridge_cheese", 1, 1);
    fridge_door = cut("fridge_door", 1, 1);
    fridge_eggs = cut("fridge_eggs", 6, 1);
    fridge_lock = cut("fridge_lock", 2, 1);
    fridge_meat = cut("fridge_meat", 1, 1);
    // One column by two rows: these frames are stacked, while those of fridge_lock lie side by
    // side. Swapping the numbers would cut the picture across both frames.
    fridge_milk = cut("fridge_milk", 1, 2);
    fridge_sosage = cut("fridge_sosage", 1, 1);
    fridge_yogurt = cut("fridge_yogurt", 1, 1);
    fridge_egg = cut("fridge_egg", 2, 1);
    fridge_egg_shell = cut("fridge_egg_shell", 2, 1);
    fruits_banannas = cut("fruits_banannas", 1, 1);
    fruits_box = cut("fruits_box", 1, 1);
    fruits_box_door = cut("fruits_box_door", 1, 1);
    fruits_carrots = cut("fruits_carrots", 1, 1);
    fruits_grapes = cut("fruits_grapes", 1, 1);
    fruits_lemons = cut("fruits_lemons", 1, 1);
    fruits_mandarines = cut("fruits_mandarines", 1, 1);
    fruits_potatoes = cut("fruits_potatoes", 1, 1);
    fruits_dd = cut("fruits_dd", 7, 1);
    music_base = cut("music_base", 1, 1);
    music_bottom = cut("music_bottom", 1, 1);
    music_guitar = cut("music_guitar", 1, 1);
    music_item1 = cut("music_item1", 1, 1);
    music_item2 = cut("music_item2", 1, 1);
    music_item3 = cut("music_item3", 1, 1);
    music_item4 = cut("music_item4", 1, 1);
    music_item5 = cut("music_item5", 1, 1);
    nuts_banks = cut("nuts_banks", 3, 1);
    nuts_back = cut("nuts_back", 1, 1);
    nuts_bag = cut("nuts_bag", 2, 1);
    plane_base = cut("plane_base", 1, 1);
    plane_propeller = cut("plane_propeller", 1, 1);
    plane_rope = cut("plane_rope", 1, 1);
    printer_base = cut("printer_base", 1, 1);
    printer_door = cut("printer_door", 2, 1);
    printer_lamp = cut("printer_lamp", 2, 1);
    // Four frames, the same count as dress_tshirt and printer_screen_tshirt.
    printer_tshirt = cut("printer_tshirt", 4, 1);
    printer_screen = cut("printer_screen", 1, 1);
    printer_screen_tshirt = cut("printer_screen_tshirt", 4, 1);
    pig_balloon1 = cut("pig_balloon1", 1, 1);
    pig_balloon2 = cut("pig_balloon2", 1, 1);
    pig_balloon3 = cut("pig_balloon3", 1, 1);
    pig_dress = cut("pig_dress", 1, 1);
    sport_ball = cut("sport_ball", 1, 1);
    sport_ball_shadow = cut("sport_ball_shadow", 1, 1);
    sport_box = cut("sport_box", 1, 1);
    sport_box_door = cut("sport_box_door", 2, 1);
    sport_item1 = cut("sport_item1", 1, 1);
    sport_item2 = cut("sport_item2", 1, 1);
    sport_item3 = cut("sport_item3", 1, 1);
    sport_item4 = cut("sport_item4", 1, 1);
    sport_punch_gloves = cut("sport_punch_gloves", 1, 1);
    sport_punching_bag = cut("sport_punching_bag", 2, 1);
    sport_punching_bag_rope = cut("sport_punching_bag_rope", 1, 1);
    sport_punching_bag_particles = cut("sport_punching_bag_particles", 2, 1);
    sport_rings = cut("sport_rings", 1, 1);
    toys_box = cut("toys_box", 1, 1);
    toys_bricks = cut("toys_bricks", 2, 1);
    toys_color_bricks = cut("toys_color_bricks", 4, 1);
    toys_item1 = cut("toys_item1", 1, 1);
    toys_item2 = cut("toys_item2", 1, 1);
    toys_item3 = cut("toys_item3", 1, 1);
    toys_table = cut("toys_table", 1, 1);
    gloves_hook = cut("gloves_hook", 1, 1);
    gloves = cut("gloves", 1, 1);
}

bool Level5Resources::initLoaded() {
    // Table i belongs to armature i. The cashier and the pig are at 2 and 3, in the order the
    // constructor lists them, after the two cats. Changing one order without the other would give
    // a character someone else's pictures.
    const std::vector<Part>* tables[4] = {&VAROD_PARTS, &ZUVU_PARTS, &CASHIER_PARTS, &PIG_PARTS};
    for (int i = 0; i < 4; ++i) {
        // Data that does not parse has been logged by its loader; that character then stays empty
        // and the rest of the shop still plays.
        (*armatures[i].loader)->init("", 1.0f, makePartsTable(*tables[i], atlasData1, commonAtlas));
    }
    // Set after the loop, so whoever sees ready as true finds each armature already initialised.
    // The result is true even if a character's data failed to parse.
    ready = true;
    return true;
}

} // namespace com::velk::quillmoor::scenes::game::level5
