/*
 * Builds a complete armature scene on a headless 800 x 640 host for tests. The constructor stores
 * the JSON as a data file, starts the host and cuts an atlas into one sprite per part, and the
 * table links part names to those sprites. A test calls build() to load the data and hang it on
 * its own component, then beginFrame() before drawing. The fixture owns the sprites the table
 * points at, so it has to outlive whatever draws through the table.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/graphics/ArmatureComponent.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/HeadlessTexture.h"

namespace com::velk::testing {

// A pet with a rotated head, a tail, a mesh cape and a few animations, at 10 frames a second.
inline const char* ARMATURE_PET_JSON = R"({
  "name": "pet", "frameRate": 10,
  "armature": [{
    "name": "Armature",
    "bone": [{"name": "root"},
             {"name": "body", "parent": "root", "length": 30, "transform": {"x": 10, "y": -20}},
             {"name": "head", "parent": "body", "length": 12, "transform": {"y": -30, "skX": 30, "skY": 30}},
             {"name": "tail", "parent": "root", "transform": {"x": -15}}],
    "slot": [{"name": "tail", "parent": "tail"}, {"name": "body", "parent": "body"},
             {"name": "head", "parent": "head"}, {"name": "cape", "parent": "body"}],
    "skin": [{"name": "default", "slot": [
      {"name": "tail", "display": [{"name": "p_tail", "pivot": {"x": 1, "y": 0.5}}]},
      {"name": "body", "display": [{"name": "p_body", "pivot": {"x": 0.5, "y": 1}}]},
      {"name": "head", "display": [{"name": "p_head"}]},
      {"name": "cape", "display": [{"name": "p_cape", "type": "mesh", "vertices": [0, 0, 10, 0, 0, 10, 10, 10],
                                    "uvs": [0, 0, 1, 0, 0, 1, 1, 1], "triangles": [0, 1, 2, 1, 3, 2]}]}]}],
    "animation": [
      {"name": "idle", "duration": 1, "playTimes": 0,
       "bone": [{"name": "body", "translateFrame": [{"duration": 1, "tweenEasing": 0, "y": 0}, {"duration": 0, "y": -4}]}]},
      {"name": "action1", "duration": 2,
       "bone": [{"name": "body", "rotateFrame": [{"duration": 2, "rotate": 20}]}]},
      {"name": "hide", "duration": 2, "playTimes": 0,
       "slot": [{"name": "tail", "displayFrame": [{"duration": 2, "value": -1}]}]}
    ]}]})";

class IdleListener : public platform::HostListener {
public:
    void onLaunch() override {}
    void onFrame() override {}
    void onPostRender() override {}
    void onTeardown() override {}
};

// One region of the fixture's atlas, cut into cols x rows frames.
struct FixturePart {
    std::string name;
    int width = 16;
    int height = 16;
    int cols = 1;
    int rows = 1;
};

// The names repeat the display names in ARMATURE_PET_JSON. With the default sizes the regions
// start at x = 0, 16, 32 and 48 in a 64 x 16 image.
inline const std::vector<FixturePart> PET_PARTS = {{"p_tail"}, {"p_body"}, {"p_head"}, {"p_cape"}};

// A host, a canvas, an atlas with one region per part (side by side in one row), and a loader holding
// the data.
class ArmatureFixture {
public:
    // Custom json replaces the data but not the names: build() still loads pet_ske and asks for an
    // armature called Armature.
    explicit ArmatureFixture(const std::string& json = ARMATURE_PET_JSON,
                             const std::vector<FixturePart>& parts = PET_PARTS)
        : canvas(host, 800, 640), loader(host) {
        host.app.width = 800;
        host.app.height = 640;
        host.data.put("Animations/pet_ske.json", json);
        host.start(listener);
        atlas = std::make_shared<core::graphics::TexturesAtlas>("test");
        int x = 0;
        int height = 1;
        for (const auto& part : parts) {
            atlas->addTextureSettings(part.name, x, 0, part.width, part.height);
            x += part.width;
            height = std::max(height, part.height);
        }
        // Made after the loop, since only then are the row's width and its tallest part known.
        atlas->setTextureAtlas(std::make_shared<platform::headless::HeadlessTexture>(platform::PngImage{
            x, height, std::vector<std::uint8_t>(static_cast<std::size_t>(x) * height * 4, 255)}));
        // The table keeps plain pointers. Growing the vector moves the unique_ptrs but not the
        // sprites they own, so entries made earlier stay valid.
        for (const auto& part : parts) {
            sprites.push_back(std::make_unique<core::graphics::SimpleSprite>(atlas, part.name, part.cols, part.rows));
            table[part.name] = sprites.back().get();
        }
    }
    // Runs before the members are destroyed, so the host stops while its listener is still alive.
    ~ArmatureFixture() { host.stop(); }

    // Loads the data, registers it and builds it into the component.
    bool build(core::graphics::ArmatureComponent& component) {
        // Loading needs frames to finish, so the result is checked only after stepping. On failure
        // the component is left untouched.
        loader.load("pet_ske");
        host.step(2);
        if (!loader.loaded || !loader.init("", 1.0f, table)) {
            return false;
        }
        loader.initArmatureComponent(component, "Armature", "", "");
        return component.armature() != nullptr;
    }

    void beginFrame() {
        host.device.beginFrame(800, 640);
        canvas.beginDraw();
    }

    // Declared before canvas and loader because both are constructed from it; destruction runs in
    // reverse, so it outlives them too.
    platform::headless::HeadlessHost host;
    IdleListener listener;
    core::graphics::GameCanvas canvas;
    core::graphics::ArmatureLoader loader;
    std::shared_ptr<core::graphics::TexturesAtlas> atlas;
    std::vector<std::unique_ptr<core::graphics::SimpleSprite>> sprites;
    core::graphics::ArmatureComponent::SpritesTable table;
};

} // namespace com::velk::testing
