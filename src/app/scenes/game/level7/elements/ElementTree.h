#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
class Level7Resources;
} // namespace com::velk::quillmoor::scenes::game::level7

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The dead tree with a spider hanging from a branch. Held down, the spider swells; at full size it
// bursts into little spiders and the spider key drops. Let go too early, it shrinks back slowly.
class ElementTree : public game::common::SElement {
public:
    static constexpr int SPIDERS_COUNT = 10;
    static constexpr int HIT_SPIDER = 0;
    static constexpr float REST_SCALE = 0.2f;
    static constexpr float FULL_SCALE = 1.0f;
    static constexpr float GROW = 0.01f;
    static constexpr float SWAY_SPEED = 0.02f;

    ElementTree(Level7* level, int kind, int x, int y);
    ~ElementTree() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    float getSpiderScale() const { return spiderScale; }
    bool isPushed() const { return pushed; }
    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    const game::common::ItemDropDown& getKey() const { return *itemKey; }
    int activeSpiders() const;

private:
    void burst();

    Game* game;
    const Level7Resources* resources;
    game::common::HitAreasList hitAreasList;
    std::unique_ptr<game::common::ItemDropDown> itemKey;
    std::array<core::misc::PhysicsObject, SPIDERS_COUNT> spiders{};
    core::misc::AnimatedElement spidersAnimation{3};
    bool keySearched;
    bool keyTaken;
    bool pushed = false;
    float spiderScale = REST_SCALE;
    float animationTime = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
