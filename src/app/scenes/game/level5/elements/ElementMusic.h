#pragma once

#include <array>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
class Level5Resources;
} // namespace com::velk::quillmoor::scenes::game::level5

namespace com::velk::quillmoor::scenes::game::level5::elements {

// The music shelf: five places, each for its own instrument (trumpet, tambourine, xylophone, flute,
// drum stick). When the fifth is in place the guitar slides down and can be taken.
class ElementMusic : public common::SElement {
public:
    static constexpr int HIT_GUITAR = 0;
    static constexpr int HIT_ITEM1 = 1;
    static constexpr int PLACES = 5;
    static constexpr float GUITAR_UP = -100.0f;
    static constexpr float GUITAR_STEP = 10.0f;

    ElementMusic(Level5* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isPlaced(int place) const { return placed[static_cast<std::size_t>(place)]; }
    bool isGuitarDown() const { return guitarSearched; }
    bool isGuitarTaken() const { return guitarTaken; }
    float getGuitarY() const { return guitarY; }

private:
    Game* game;
    Level5Resources* resources;
    common::HitAreasList hitAreasList;
    std::array<bool, PLACES> placed{};
    bool guitarSearched = false;
    bool guitarTaken = false;
    float guitarY = GUITAR_UP;
};

} // namespace com::velk::quillmoor::scenes::game::level5::elements
