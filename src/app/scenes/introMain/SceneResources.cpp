/*
 * Loads the title screen's atlas and two armature files, then turns them into sprites and pet
 * data. load() starts the three requests, otherLoadsDone() reports when both armature loaders have
 * finished, and initLoaded() hands each loader the sprites for its pet. The sprites belong to this
 * object and the part tables hold only raw pointers to them, so parts must outlive any use of
 * those pointers.
 */
#include "app/scenes/introMain/SceneResources.h"

#include "app/managers/ResourcesManager.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::introMain {

using core::graphics::SimpleSprite;

SceneResources::SceneResources(managers::ResourcesManager* resources) : SceneResourcesBase(resources) {}

SceneResources::~SceneResources() {
    destroy();
}

void SceneResources::load() {
    // Both loaders exist before any request starts, since otherLoadsDone() counts a null loader as
    // not finished.
    varodAnimationLoader = makeAnimationLoader();
    zuvuAnimationLoader = makeAnimationLoader();
    requestAtlas(ATLAS_URL);
    varodAnimationLoader->load(VAROD_ANIMATION_URL);
    zuvuAnimationLoader->load(ZUVU_ANIMATION_URL);
}

void SceneResources::makeSprites() {
    // Comes from the shared atlas, while the other pictures are cut from this scene's own.
    background = std::make_unique<SimpleSprite>(resourcesManager->commonAtlas, "background", 1, 1);
    // Each language names its own title picture.
    title = std::make_unique<SimpleSprite>(atlasData, resourcesManager->getText(TITLE_TEXT_KEY), 1, 1);
    cloud = std::make_unique<SimpleSprite>(atlasData, "cloud", 1, 1);
    grass_back = std::make_unique<SimpleSprite>(atlasData, "grass_back", 1, 1);
    grass_front_1 = std::make_unique<SimpleSprite>(atlasData, "grass_front_1", 1, 1);
    grass_front_2 = std::make_unique<SimpleSprite>(atlasData, "grass_front_2", 1, 1);
    grass_green = std::make_unique<SimpleSprite>(atlasData, "grass_green", 1, 1);
    picnic = std::make_unique<SimpleSprite>(atlasData, "picnic", 1, 1);
    tree1 = std::make_unique<SimpleSprite>(atlasData, "tree1", 1, 1);
    tree2 = std::make_unique<SimpleSprite>(atlasData, "tree2", 1, 1);
}

bool SceneResources::otherLoadsDone() const {
    return varodAnimationLoader && varodAnimationLoader->finished && zuvuAnimationLoader && zuvuAnimationLoader->finished;
}

std::unordered_map<std::string, SimpleSprite*> SceneResources::makeParts(PartNames names) {
    std::unordered_map<std::string, SimpleSprite*> table;
    for (const char* name : names) {
        const std::string part(name);
        // An "_eye_point" part ends with neither suffix, so pupils stay single pictures while
        // "_eye" and "_mouth" get three frames.
        const bool sheet = part.ends_with("_eye") || part.ends_with("_mouth");
        auto& sprite = parts[part];
        // Assigning to an existing name frees its old sprite, so earlier pointers to it become
        // invalid.
        sprite = sheet ? std::make_unique<SimpleSprite>(atlasData, part, 1, 3, 0, 1, 0, 2)
                       : std::make_unique<SimpleSprite>(atlasData, part, 1, 1);
        table[part] = sprite.get();
    }
    return table;
}

bool SceneResources::initLoaded() {
    auto varodParts = makeParts({"varod_body", "varod_bottom", "varod_eye", "varod_eye_point", "varod_hand",
                                 "varod_head", "varod_mouth", "varod_tail"});
    auto zuvuParts = makeParts({"zuvu_body", "zuvu_eye", "zuvu_eye_point", "zuvu_hand", "zuvu_head", "zuvu_leg",
                                "zuvu_shadow", "zuvu_tail", "zuvu_mouth"});
    // The pets are decoration: one whose data is missing or broken is left out.
    varodReady = initDecoration(*varodAnimationLoader, std::move(varodParts));
    zuvuReady = initDecoration(*zuvuAnimationLoader, std::move(zuvuParts));
    // Succeeds even when a pet failed; varodReady and zuvuReady carry that result instead.
    return true;
}

void SceneResources::destroy() {
    // The loaders go first, as they were given pointers into parts, and the atlas is released
    // after the sprites cut from it.
    destroyAnimationLoader(varodAnimationLoader);
    destroyAnimationLoader(zuvuAnimationLoader);
    parts.clear();
    background.reset();
    cloud.reset();
    grass_back.reset();
    grass_front_1.reset();
    grass_front_2.reset();
    grass_green.reset();
    picnic.reset();
    title.reset();
    tree1.reset();
    tree2.reset();
    releaseAtlas();
}

} // namespace com::velk::quillmoor::scenes::introMain
