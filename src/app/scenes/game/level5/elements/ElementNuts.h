#pragma once

#include <memory>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::core::misc {
class Fountain;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemInteractive;
}
namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
class Level5Resources;
} // namespace com::velk::quillmoor::scenes::game::level5

namespace com::velk::quillmoor::scenes::game::level5::elements {

// A dispenser jar of nuts, one of three. Tapped with the paper bag selected it pours its nuts into
// the bag; once all three are empty the bag is the full one.
class ElementNuts : public common::SElement {
public:
    static constexpr int HIT_BANK = 0;
    static constexpr int JARS = 3;
    static constexpr int POUR_TIME = 60;
    // The pouring is stored as done when this many frames are left of it.
    static constexpr int STORED_AT = 10;
    static constexpr int NUT_LAYERS = 5;
    static constexpr float JAR_BOTTOM = 315.0f;

    ElementNuts(Level5* level, int kind, int x, int y, int bankIndex);
    ~ElementNuts() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isEmptied() const { return isCollected; }
    int getAnimationTime() const { return animationTime; }
    bool isBagFull() const { return bagField; }
    float getNutsY() const { return nutsY; }

private:
    Game* game;
    Level5Resources* resources;
    common::HitAreasList hitAreasList;
    bool isCollected = false;
    bool bagField = false;
    int bankIndex;
    int animationTime = 0;
    float bagY = 0.0f;
    float nutsY = 0.0f;
    std::unique_ptr<common::ItemInteractive> itemBank;
    std::unique_ptr<core::misc::Fountain> nutsFountain;
};

} // namespace com::velk::quillmoor::scenes::game::level5::elements
