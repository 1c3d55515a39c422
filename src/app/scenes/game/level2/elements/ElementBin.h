#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
class ItemInteractive;
} // namespace com::velk::quillmoor::scenes::game::common
namespace com::velk::quillmoor::scenes::game::level2 {
namespace gc = ::com::velk::quillmoor::scenes::game::common;
class Level2;
class Level2Resources;
} // namespace com::velk::quillmoor::scenes::game::level2

namespace com::velk::quillmoor::scenes::game::level2::elements {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

// A rubbish bin: each tap makes it jump and throw something out, three pieces of rubbish and then the
// scissors. The rubbish only hops when tapped; the scissors are picked up.
class ElementBin : public gc::SElement {
public:
    static constexpr int HIT_BIN = 0;
    // Taps that throw something out.
    static constexpr int MAX_HITS = 4;
    static constexpr int SCISSORS = MAX_HITS - 1;

    ElementBin(Level2* level, int kind, int x, int y);
    ~ElementBin() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getHitsCount() const { return hitsCount; }
    bool isScissorsTaken() const { return scissorsTaken; }
    // Thing 0-2 the rubbish, 3 the scissors.
    const gc::ItemDropDown& getThing(int index) const { return *itemsStuff[static_cast<std::size_t>(index)]; }
    const gc::ItemInteractive& getBin() const { return *itemBin; }

private:
    Game* game;
    Level2Resources* resources;
    gc::HitAreasList hitAreasList;
    int hitsCount = 0;
    bool scissorsTaken = false;
    std::array<std::unique_ptr<gc::ItemDropDown>, MAX_HITS> itemsStuff;
    std::array<int, MAX_HITS> frames{};
    std::unique_ptr<gc::ItemInteractive> itemBin;
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
