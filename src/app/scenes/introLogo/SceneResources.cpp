/*
 * Brings together two loads, the atlas and the cat's animation data. load starts both, and
 * otherLoadsDone reports on the second. makeSprites cuts the scene's pictures, while initLoaded
 * needs both results: it cuts the cat's parts and hands them to the loader as a table by name.
 */
#include "app/scenes/introLogo/SceneResources.h"

#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::introLogo {

using core::graphics::ArmatureComponent;
using core::graphics::SimpleSprite;

namespace {
// Each name is both the region in the atlas and the key in the table given to the armature, so the
// two must stay the same.
const char* const CAT_PARTS[] = {"cat_body", "cat_eye_point", "cat_head", "cat_leg",
                                 "cat_mouth", "cat_shadow",    "cat_tail"};
} // namespace

SceneResources::SceneResources(managers::ResourcesManager* resources) : SceneResourcesBase(resources) {}

SceneResources::~SceneResources() {
    destroy();
}

void SceneResources::load() {
    catAnimationLoader = makeAnimationLoader();
    requestAtlas(ATLAS_URL);
    catAnimationLoader->load(CAT_ANIMATION_URL);
}

void SceneResources::makeSprites() {
    bant = std::make_unique<SimpleSprite>(atlasData, "bant", 1, 1);
    bg = std::make_unique<SimpleSprite>(atlasData, "bg", 1, 1);
    black_overlay = std::make_unique<SimpleSprite>(atlasData, "black_overlay", 1, 1);
    cloud1 = std::make_unique<SimpleSprite>(atlasData, "cloud1", 1, 1);
    cloud2 = std::make_unique<SimpleSprite>(atlasData, "cloud2", 1, 1);
    logo_text1 = std::make_unique<SimpleSprite>(atlasData, "logo_text1", 1, 1);
    logo_text2 = std::make_unique<SimpleSprite>(atlasData, "logo_text2", 1, 1);
    rope = std::make_unique<SimpleSprite>(atlasData, "rope", 1, 1);
}

// False too while load has not yet made the loader. Whether the cat can be shown is a separate
// matter, kept in catReady.
bool SceneResources::otherLoadsDone() const {
    return catAnimationLoader && catAnimationLoader->finished;
}

bool SceneResources::initLoaded() {
    ArmatureComponent::SpritesTable table;
    for (const char* name : CAT_PARTS) {
        // catParts owns the sprite and the table gets a bare pointer, which is good only until
        // catParts is cleared.
        auto& sprite = catParts[name];
        sprite = std::make_unique<SimpleSprite>(atlasData, name, 1, 1);
        table[name] = sprite.get();
    }
    // The cat is decoration: when its data is missing or broken the logo shows without it.
    catReady = initDecoration(*catAnimationLoader, std::move(table));
    // True whatever catReady says, so a failed cat does not hold up the logo.
    return true;
}

void SceneResources::destroy() {
    // The loader goes before the parts, as it was given pointers to them.
    destroyAnimationLoader(catAnimationLoader);
    catParts.clear();
    bant.reset();
    bg.reset();
    black_overlay.reset();
    cloud1.reset();
    cloud2.reset();
    logo_text1.reset();
    logo_text2.reset();
    rope.reset();
    releaseAtlas();
}

} // namespace com::velk::quillmoor::scenes::introLogo
