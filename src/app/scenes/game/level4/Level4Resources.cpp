/*
 * Names the data level 4 needs and turns each loaded atlas into sprites. The constructor hands the
 * shared base class a list of atlases, each with the member to fill and the step that cuts its
 * pictures, and a list of armature names with their loaders. The cutting steps need only their own
 * atlas, so they do not depend on each other. initLoaded comes last: it gives each armature loader
 * a parts table built from the tables below, then sets ready. Those tables are tied to the loaders
 * by position alone.
 */
#include "app/scenes/game/level4/Level4Resources.h"

#include <vector>

#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/common/CatParts.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"

namespace com::velk::quillmoor::scenes::game::level4 {

using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;

namespace {

using Part = game::common::SLevelResources::PartCut;

// Part tables, by image name. The cats' heads, eyes, pupils, mouths and tails are the common ones;
// their bodies, legs and shadows are the valley's own.
const std::vector<Part> VAROD_PARTS =
    game::common::varodParts({"varod_body", "varod_hand", "varod_leg", "varod_shadow"});
// Only the body and shadow are listed as the valley's own here, while the other cat also brings a
// hand and a leg.
const std::vector<Part> ZUVU_PARTS = game::common::zuvuParts(false, {"zuvu_body", "zuvu_shadow"});
// Fields left out of an entry keep the defaults of PartCut. The head needs its three rows because
// AnimationDino picks frame 2, the last of frames 0 to 2, for the burp face.
const std::vector<Part> DINO_PARTS = {
    {.name = "dino_body"},        {.name = "dino_eye", .eyeSheet = true}, {.name = "dino_eye_point"},
    {.name = "dino_head", .rows = 3}, {.name = "dino_leg1"},              {.name = "dino_leg2"},
    {.name = "dino_shadow"},      {.name = "dino_tail"},                  {.name = "dino_throat"},
};
const std::vector<Part> MAMMA_PARTS = {
    {.name = "mamma_body"}, {.name = "mamma_eye", .eyeSheet = true}, {.name = "mamma_eye_point"},
    {.name = "mamma_head"}, {.name = "mamma_leg1"},                  {.name = "mamma_leg2"},
    {.name = "mamma_shadow"},
};
// There is no eye entry: the three rows of the head are the frames AnimationKid chooses with the
// blink. The shadow is not a part either, it is cut as the separate sprite kid_shadow.
const std::vector<Part> KID_PARTS = {
    {.name = "kid_body", .cols = 2},
    {.name = "kid_head", .rows = 3},
    {.name = "kid_leg"},
};
// The two rows of the mouth are the frames AnimationRex switches between: 0 with the diamond, 1
// without it.
const std::vector<Part> REX_PARTS = {
    {.name = "rex_body"},  {.name = "rex_eye", .eyeSheet = true}, {.name = "rex_eye_point"},
    {.name = "rex_hand1"}, {.name = "rex_hand2"},                 {.name = "rex_leg1"},
    {.name = "rex_leg2"},  {.name = "rex_mouth", .rows = 2},      {.name = "rex_shadow"},
    {.name = "rex_tongue"},
};
// The head has two rows for the mouth shut and open. The front of the head is an entry of its own,
// which AnimationRunner leaves to the base drawing.
const std::vector<Part> RUNNER_PARTS = {
    {.name = "runner_body"},      {.name = "runner_eye", .eyeSheet = true}, {.name = "runner_eye_point"},
    {.name = "runner_hand"},      {.name = "runner_head", .rows = 2},       {.name = "runner_head_front"},
    {.name = "runner_leg1"},      {.name = "runner_leg2"},
};
// The two rows of the body are the woolly coat (frame 0) and the shaved one (frame 1) of
// AnimationMammoth.
const std::vector<Part> MAMMOTH_PARTS = {
    {.name = "mammoth_body", .rows = 2}, {.name = "mammoth_ear"},  {.name = "mammoth_eye", .eyeSheet = true},
    {.name = "mammoth_eye_point"},       {.name = "mammoth_head"}, {.name = "mammoth_leg1"},
    {.name = "mammoth_leg2"},            {.name = "mammoth_nose"}, {.name = "mammoth_shadow"},
    {.name = "mammoth_tail"},            {.name = "mammoth_tusks"},
};
const std::vector<Part> PTERO_PARTS = {
    {.name = "ptero_body"},           {.name = "ptero_eye", .eyeSheet = true}, {.name = "ptero_eye_point"},
    {.name = "ptero_head", .cols = 2}, {.name = "ptero_wing"},
};

} // namespace

// The base is constructed before the members of this class, so during its constructor it may only
// keep these addresses and callbacks; anything stored through them that early would be reset when
// the members themselves are constructed. The callbacks capture this, so they must not run after
// the object is gone. The order of the seven armatures matters too, since initLoaded matches parts
// tables to loaders by index.
Level4Resources::Level4Resources(managers::ResourcesManager* resources)
    : LevelFrameResources(resources, SOUNDS_URL, 4, MINI_GAMES_ATLAS,
                          {{LEVEL_ATLAS_1, &atlasData1, [this] { makeSprites1(); }},
                           {LEVEL_ATLAS_2, &atlasData2, [this] { makeSprites2(); }}},
                          {{&dinoAnimationLoader, DINO_ARMATURE},
                           {&mammaAnimationLoader, MAMMA_ARMATURE},
                           {&kidAnimationLoader, KID_ARMATURE},
                           {&rexAnimationLoader, REX_ARMATURE},
                           {&runnerAnimationLoader, RUNNER_ARMATURE},
                           {&mammothAnimationLoader, MAMMOTH_ARMATURE},
                           {&pteroAnimationLoader, PTERO_ARMATURE}}) {}

// Defined here, where the headers of ArmatureLoader and SimpleSprite are included, because
// unique_ptr needs the complete type to delete what it owns.
Level4Resources::~Level4Resources() = default;

// Reads atlasData1, so that member must be filled before this runs. A picture cut 1 by 1 stays
// whole; other numbers divide it into equal frames, so 4 by 2 gives the eight frames of
// boxcave_box_blocks. The names must match those in the atlas.
void Level4Resources::makeSprites1() {
    bg_bush = cut(atlasData1, "bg_bush", 1, 1);
    bg_cloud = cut(atlasData1, "bg_cloud", 1, 1);
    bg_ground = cut(atlasData1, "bg_ground", 1, 1);
    bg_moon = cut(atlasData1, "bg_moon", 1, 1);
    boxcave_box = cut(atlasData1, "boxcave_box", 2, 1);
    boxcave_box_top = cut(atlasData1, "boxcave_box_top", 2, 1);
    boxcave_box_blocks = cut(atlasData1, "boxcave_box_blocks", 4, 2);
    boxcave_fire = cut(atlasData1, "boxcave_fire", 3, 1);
    boxcave_fireplace = cut(atlasData1, "boxcave_fireplace", 1, 1);
    boxcave_fly = cut(atlasData1, "boxcave_fly", 2, 1);
    boxcave_stick = cut(atlasData1, "boxcave_stick", 1, 1);
    cave_stick = cut(atlasData1, "cave_stick", 1, 1);
    cave_torch = cut(atlasData1, "cave_torch", 2, 1);
    cave_torch_fire = cut(atlasData1, "cave_torch_fire", 4, 1);
    codestone = cut(atlasData1, "codestone", 1, 1);
    codestone_bush = cut(atlasData1, "codestone_bush", 1, 1);
    dionaea_bottom = cut(atlasData1, "dionaea_bottom", 1, 1);
    dionaea_top = cut(atlasData1, "dionaea_top", 1, 1);
    // Separate from the armature: DINO_PARTS has no neck entry.
    dino_neck = cut(atlasData1, "dino_neck", 1, 1);
    lock1 = cut(atlasData1, "lock1", 2, 1);
    // Unlike most locks this one has a single frame; the two frames belong to its ball. lock11 is
    // split the same way, with three frames for its diamonds.
    lock10 = cut(atlasData1, "lock10", 1, 1);
    lock10_ball = cut(atlasData1, "lock10_ball", 2, 1);
    lock11 = cut(atlasData1, "lock11", 1, 1);
    lock11_diamonds = cut(atlasData1, "lock11_diamonds", 3, 1);
    lock12 = cut(atlasData1, "lock12", 2, 1);
    lock2 = cut(atlasData1, "lock2", 2, 1);
    lock3 = cut(atlasData1, "lock3", 2, 1);
    lock4 = cut(atlasData1, "lock4", 2, 1);
    lock5 = cut(atlasData1, "lock5", 2, 1);
    lock6 = cut(atlasData1, "lock6", 2, 1);
    lock7 = cut(atlasData1, "lock7", 2, 1);
    lock8 = cut(atlasData1, "lock8", 2, 1);
    lock9 = cut(atlasData1, "lock9", 2, 1);
    mamma_nest = cut(atlasData1, "mamma_nest", 1, 1);
    mamma_nest_back = cut(atlasData1, "mamma_nest_back", 1, 1);
    mammoth_foam = cut(atlasData1, "mammoth_foam", 1, 1);
    mammoth_foam_bottle = cut(atlasData1, "mammoth_foam_bottle", 1, 1);
    mammoth_foam_spray = cut(atlasData1, "mammoth_foam_spray", 3, 1);
    mammoth_razor = cut(atlasData1, "mammoth_razor", 1, 1);
    pic_black = cut(atlasData1, "pic_black", 1, 1);
    pic_diamond = cut(atlasData1, "pic_diamond", 1, 1);
    // Five by five, so 25 frames in one picture.
    pic_drawing = cut(atlasData1, "pic_drawing", 5, 5);
    pic_foam = cut(atlasData1, "pic_foam", 1, 1);
    pic_stone = cut(atlasData1, "pic_stone", 1, 1);
    ptero_egg = cut(atlasData1, "ptero_egg", 1, 1);
    ptero_shell = cut(atlasData1, "ptero_shell", 2, 1);
    radish = cut(atlasData1, "radish", 1, 1);
    radish_overlay = cut(atlasData1, "radish_overlay", 1, 1);
    radish_leaves = cut(atlasData1, "radish_leaves", 1, 1);
    rex_diamond = cut(atlasData1, "rex_diamond", 1, 1);
    runner_shadow = cut(atlasData1, "runner_shadow", 1, 1);
    stone = cut(atlasData1, "stone", 1, 1);
    tree1 = cut(atlasData1, "tree1", 1, 1);
    tree1_egg1 = cut(atlasData1, "tree1_egg1", 1, 1);
    tree1_egg2 = cut(atlasData1, "tree1_egg2", 1, 1);
    tree1_egg3 = cut(atlasData1, "tree1_egg3", 1, 1);
    tree1_nest = cut(atlasData1, "tree1_nest", 1, 1);
    tree1_omelet = cut(atlasData1, "tree1_omelet", 1, 1);
    tree1_shell = cut(atlasData1, "tree1_shell", 2, 1);
    tree2 = cut(atlasData1, "tree2", 1, 1);
    tree2_diamond = cut(atlasData1, "tree2_diamond", 1, 1);
    tree2_razor = cut(atlasData1, "tree2_razor", 1, 1);
    volcano = cut(atlasData1, "volcano", 1, 1);
    volcano_smoke = cut(atlasData1, "volcano_smoke", 1, 1);
    volcano_stone = cut(atlasData1, "volcano_stone", 1, 1);
    volcano_particles = cut(atlasData1, "volcano_particles", 3, 1);
    wheel = cut(atlasData1, "wheel", 1, 1);
    wheel_inner = cut(atlasData1, "wheel_inner", 1, 1);
    wheel_base = cut(atlasData1, "wheel_base", 1, 1);
    wheel_lamp = cut(atlasData1, "wheel_lamp", 2, 1);
    kid_shadow = cut(atlasData1, "kid_shadow", 1, 1);
}

// The same step for the second atlas; it reads atlasData2 and nothing from the first, so either
// atlas may arrive before the other.
void Level4Resources::makeSprites2() {
    // Built directly as a shared_ptr rather than through cut, because the inventory sprite is held
    // by shared ownership.
    inventory = std::make_shared<SimpleSprite>(atlasData2, "level4_inventory", 8, 3);
    dd_items = cut(atlasData2, "level4_dd_items", 6, 2);
    background = cut(atlasData2, "background", 1, 1);
    boxcave_base = cut(atlasData2, "boxcave_base", 1, 1);
    cave = cut(atlasData2, "cave", 1, 1);
    cave_door = cut(atlasData2, "cave_door", 1, 1);
    pic_base = cut(atlasData2, "pic_base", 1, 1);
}

// Needs atlasData1 and commonAtlas in place, since every parts table is built from these two. A
// creature picture placed in the second atlas would not be among the pictures offered here.
bool Level4Resources::initLoaded() {
    // The order must equal that of armatures: the two cats, then the seven creatures as listed in
    // the constructor. Index 2 is DINO_PARTS, so armatures[2] has to be the dinosaur's loader; a
    // swap would still compile but give a creature another's pictures.
    const std::vector<Part>* tables[9] = {&VAROD_PARTS,  &ZUVU_PARTS,   &DINO_PARTS,
                                          &MAMMA_PARTS,  &KID_PARTS,    &REX_PARTS,
                                          &RUNNER_PARTS, &MAMMOTH_PARTS, &PTERO_PARTS};
    // A new creature needs its table added above and the 9 raised both here and in the array size.
    for (int i = 0; i < 9; ++i) {
        // Data that does not parse has been logged by its loader; that creature then stays empty and
        // the rest of the valley still plays.
        (*armatures[i].loader)->init("", 1.0f, makePartsTable(*tables[i], atlasData1, commonAtlas));
    }
    // Set only after all nine loaders have been given their parts, so code that waits for ready
    // does not meet an armature still without them.
    ready = true;
    return true;
}

} // namespace com::velk::quillmoor::scenes::game::level4
