/*
 * Declares the store of pictures and armatures that the shop's elements draw from. It owns its
 * sprites and loaders through unique_ptr, and elements such as the cart and the bag read the
 * members directly through a plain pointer to this object. The pointers start out null and are
 * filled in two stages: the sprites in makeSprites once the level atlas is there, and the
 * characters in initLoaded. The constants name what is to be loaded and are passed to the base
 * class by the constructor.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/common/LevelFrameResources.h"

namespace com::velk::quillmoor::scenes::game::level5 {

// The shop's atlases, its sound library, the four armatures (Varod, Zuvu, the cashier, the pig) and
// one sprite per picture of the shop's own atlas. Ready once all eight loads have arrived; a load that
// never arrives leaves it waiting.
class Level5Resources : public common::LevelFrameResources {
public:
    // The atlas that ends up in atlasData1, from which makeSprites cuts the sprites below.
    static constexpr const char* LEVEL_ATLAS = "level5_0/images";
    // Passed to the base class by name only; this class keeps no member for it.
    static constexpr const char* MINI_GAMES_ATLAS = "level5_miniGames/images";
    static constexpr const char* SOUNDS_URL = "Sounds/level5";
    // Paired in the constructor with cashierAnimationLoader, as PIG_ARMATURE is with
    // pigAnimationLoader.
    static constexpr const char* CASHIER_ARMATURE = "level5Cashier_ske";
    static constexpr const char* PIG_ARMATURE = "level5Pig_ske";
    // Sizes cart_items and bounds the loop that fills it, so raising it also calls for a further
    // cart_item picture. The cart draws the guitar at a place of its own and has 11 positions for
    // the other goods, which makes 12 together.
    static constexpr int CART_ITEMS = 12;

    // Passes the manager on to the base class together with the lists of what to load.
    explicit Level5Resources(managers::ResourcesManager* resourcesManager);
    // The body is in the source file, where the types held by the unique_ptr members are complete.
    ~Level5Resources() override;

    // Has to be filled before makeSprites or initLoaded runs, since both take pictures from it.
    std::shared_ptr<core::graphics::TexturesAtlas> atlasData1;
    // The base class is given the address of this pointer, not its value, so the loader can be put
    // in place after construction. The same holds for pigAnimationLoader.
    std::unique_ptr<core::graphics::ArmatureLoader> cashierAnimationLoader;
    std::unique_ptr<core::graphics::ArmatureLoader> pigAnimationLoader;

    // Index = cart item id - 1.
    std::array<std::unique_ptr<core::graphics::SimpleSprite>, CART_ITEMS> cart_items;
    // The first two have one frame each, the third has three side by side.
    std::array<std::unique_ptr<core::graphics::SimpleSprite>, 3> nuts;
    // Index 0 holds nuts_inside1; each has five frames, one below the other.
    std::array<std::unique_ptr<core::graphics::SimpleSprite>, 3> nuts_inside;
    // From here on there is one member per picture, named after its image in the atlas. All are
    // null until makeSprites has run, so code that may draw earlier has to check, as ElementCart
    // does for the wheel and the goods.
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> bag;
    std::unique_ptr<core::graphics::SimpleSprite> cart_base;
    // Drawn apart from the cart so that it stays on the floor while the cart hops.
    std::unique_ptr<core::graphics::SimpleSprite> cart_shadow;
    // One picture for both wheels: ElementCart draws it twice, at the same angle.
    std::unique_ptr<core::graphics::SimpleSprite> cart_wheel;
    std::unique_ptr<core::graphics::SimpleSprite> cashier_register;
    std::unique_ptr<core::graphics::SimpleSprite> cashier_cover;
    std::unique_ptr<core::graphics::SimpleSprite> cashier_trombone;
    std::unique_ptr<core::graphics::SimpleSprite> cashier_bolt;
    std::unique_ptr<core::graphics::SimpleSprite> cashier_table;
    std::unique_ptr<core::graphics::SimpleSprite> catcher_base;
    // Two frames, one below the other.
    std::unique_ptr<core::graphics::SimpleSprite> catcher_items;
    std::unique_ptr<core::graphics::SimpleSprite> catcher_coin;
    std::unique_ptr<core::graphics::SimpleSprite> catcher_flute;
    std::unique_ptr<core::graphics::SimpleSprite> catcher_hook;
    std::unique_ptr<core::graphics::SimpleSprite> catcher_overlay;
    std::unique_ptr<core::graphics::SimpleSprite> catcher_stick;
    std::unique_ptr<core::graphics::SimpleSprite> coin;
    // The same image is also named in Varod's part table, where it goes into his paw; this is the
    // separate sprite.
    std::unique_ptr<core::graphics::SimpleSprite> varod_paper;
    std::unique_ptr<core::graphics::SimpleSprite> dressroom;
    std::unique_ptr<core::graphics::SimpleSprite> dressroom_curtain;
    std::unique_ptr<core::graphics::SimpleSprite> dressroom_ring;
    std::unique_ptr<core::graphics::SimpleSprite> dress_bag1;
    std::unique_ptr<core::graphics::SimpleSprite> dress_bag2;
    std::unique_ptr<core::graphics::SimpleSprite> dress_bar;
    std::unique_ptr<core::graphics::SimpleSprite> dress_box;
    // Four frames side by side, like printer_tshirt and printer_screen_tshirt.
    std::unique_ptr<core::graphics::SimpleSprite> dress_tshirt;
    std::unique_ptr<core::graphics::SimpleSprite> dress_box_item;
    std::unique_ptr<core::graphics::SimpleSprite> dress_hat1;
    std::unique_ptr<core::graphics::SimpleSprite> dress_hat2;
    std::unique_ptr<core::graphics::SimpleSprite> dress_hook;
    std::unique_ptr<core::graphics::SimpleSprite> dress_shelf1;
    std::unique_ptr<core::graphics::SimpleSprite> dress_shelf2;
    std::unique_ptr<core::graphics::SimpleSprite> dress_brick;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_base;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_cheese;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_door;
    // Six frames, while the single fridge_egg and its shell have two each.
    std::unique_ptr<core::graphics::SimpleSprite> fridge_eggs;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_lock;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_meat;
    // Its two frames are stacked in one column, unlike the other fridge pictures with several
    // frames, which are cut in one row.
    std::unique_ptr<core::graphics::SimpleSprite> fridge_milk;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_sosage;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_yogurt;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_egg;
    std::unique_ptr<core::graphics::SimpleSprite> fridge_egg_shell;
    std::unique_ptr<core::graphics::SimpleSprite> fruits_banannas;
    std::unique_ptr<core::graphics::SimpleSprite> fruits_box;
    std::unique_ptr<core::graphics::SimpleSprite> fruits_box_door;
    std::unique_ptr<core::graphics::SimpleSprite> fruits_carrots;
    std::unique_ptr<core::graphics::SimpleSprite> fruits_grapes;
    std::unique_ptr<core::graphics::SimpleSprite> fruits_lemons;
    std::unique_ptr<core::graphics::SimpleSprite> fruits_mandarines;
    std::unique_ptr<core::graphics::SimpleSprite> fruits_potatoes;
    // Seven frames in one row, one picture for them all rather than a sprite each.
    std::unique_ptr<core::graphics::SimpleSprite> fruits_dd;
    std::unique_ptr<core::graphics::SimpleSprite> music_base;
    std::unique_ptr<core::graphics::SimpleSprite> music_bottom;
    std::unique_ptr<core::graphics::SimpleSprite> music_guitar;
    std::unique_ptr<core::graphics::SimpleSprite> music_item1;
    std::unique_ptr<core::graphics::SimpleSprite> music_item2;
    std::unique_ptr<core::graphics::SimpleSprite> music_item3;
    std::unique_ptr<core::graphics::SimpleSprite> music_item4;
    std::unique_ptr<core::graphics::SimpleSprite> music_item5;
    std::unique_ptr<core::graphics::SimpleSprite> nuts_banks;
    std::unique_ptr<core::graphics::SimpleSprite> nuts_back;
    std::unique_ptr<core::graphics::SimpleSprite> nuts_bag;
    std::unique_ptr<core::graphics::SimpleSprite> plane_base;
    std::unique_ptr<core::graphics::SimpleSprite> plane_propeller;
    std::unique_ptr<core::graphics::SimpleSprite> plane_rope;
    std::unique_ptr<core::graphics::SimpleSprite> printer_base;
    std::unique_ptr<core::graphics::SimpleSprite> printer_door;
    std::unique_ptr<core::graphics::SimpleSprite> printer_lamp;
    std::unique_ptr<core::graphics::SimpleSprite> printer_tshirt;
    std::unique_ptr<core::graphics::SimpleSprite> printer_screen;
    std::unique_ptr<core::graphics::SimpleSprite> printer_screen_tshirt;
    std::unique_ptr<core::graphics::SimpleSprite> pig_balloon1;
    std::unique_ptr<core::graphics::SimpleSprite> pig_balloon2;
    std::unique_ptr<core::graphics::SimpleSprite> pig_balloon3;
    std::unique_ptr<core::graphics::SimpleSprite> pig_dress;
    std::unique_ptr<core::graphics::SimpleSprite> sport_ball;
    std::unique_ptr<core::graphics::SimpleSprite> sport_ball_shadow;
    std::unique_ptr<core::graphics::SimpleSprite> sport_box;
    std::unique_ptr<core::graphics::SimpleSprite> sport_box_door;
    std::unique_ptr<core::graphics::SimpleSprite> sport_item1;
    std::unique_ptr<core::graphics::SimpleSprite> sport_item2;
    std::unique_ptr<core::graphics::SimpleSprite> sport_item3;
    std::unique_ptr<core::graphics::SimpleSprite> sport_item4;
    std::unique_ptr<core::graphics::SimpleSprite> sport_punch_gloves;
    std::unique_ptr<core::graphics::SimpleSprite> sport_punching_bag;
    std::unique_ptr<core::graphics::SimpleSprite> sport_punching_bag_rope;
    std::unique_ptr<core::graphics::SimpleSprite> sport_punching_bag_particles;
    std::unique_ptr<core::graphics::SimpleSprite> sport_rings;
    std::unique_ptr<core::graphics::SimpleSprite> toys_box;
    std::unique_ptr<core::graphics::SimpleSprite> toys_bricks;
    // Four frames, against two in toys_bricks.
    std::unique_ptr<core::graphics::SimpleSprite> toys_color_bricks;
    std::unique_ptr<core::graphics::SimpleSprite> toys_item1;
    std::unique_ptr<core::graphics::SimpleSprite> toys_item2;
    std::unique_ptr<core::graphics::SimpleSprite> toys_item3;
    std::unique_ptr<core::graphics::SimpleSprite> toys_table;
    std::unique_ptr<core::graphics::SimpleSprite> gloves_hook;
    std::unique_ptr<core::graphics::SimpleSprite> gloves;

protected:
    // Binds the part tables to the armatures and sets ready. It returns true even when a
    // character's data could not be parsed.
    bool initLoaded() override;
    // Runs as the callback given with LEVEL_ATLAS in the constructor.
    void makeSprites() override;
};

} // namespace com::velk::quillmoor::scenes::game::level5
