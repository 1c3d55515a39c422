#pragma once

#include <memory>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class CharacterAnimation;
}
namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
class Level1Resources;
} // namespace com::velk::quillmoor::scenes::game::level1

namespace com::velk::quillmoor::scenes::game::level1::elements {

// Zuvu: idles and acts on her own; a tap makes her speak. She stores nothing.
class ElementZuvu : public common::SElement {
public:
    static constexpr int HIT_CAT = 0;
    static constexpr int MOUTH_TIME = 25;

    ElementZuvu(Level1* level, int kind, int x, int y);
    ~ElementZuvu() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;

    const common::CharacterAnimation& getCharacter() const { return *characterAnimation; }

private:
    Game* game;
    Level1Resources* resources;
    common::HitAreasList hitAreasList;
    std::unique_ptr<common::CharacterAnimation> characterAnimation;
};

} // namespace com::velk::quillmoor::scenes::game::level1::elements
