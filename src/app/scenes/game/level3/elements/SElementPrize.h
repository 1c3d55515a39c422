#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class GameCanvas;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
}
namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
class Level3Resources;
} // namespace com::velk::quillmoor::scenes::game::level3

namespace com::velk::quillmoor::scenes::game::level3::elements {

// A puzzle in the scene whose key drops out once the puzzle is solved: solved on an earlier visit with
// the key not taken, the key lies on the ground at once; otherwise it falls the first time the element
// sees the puzzle solved. A tap on the fallen key takes it.
class SElementPrize : public common::SElement {
public:
    ~SElementPrize() override;

    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    const common::ItemDropDown& getItemKey() const { return *itemKey; }

protected:
    struct Prize {
        // Where the key starts its fall, below the element's origin.
        float startY;
        int itemId;
        int takenSlot;
        int frame;
    };

    SElementPrize(Level3* level, int kind, int x, int y, const Prize& prize, bool solved);

    // The key taken by a tap on it.
    bool takePrize(int hitX, int hitY);
    // Releases the key the first time the puzzle is seen solved, and moves it.
    void updatePrize(bool solved);
    // The key, in front of everything.
    void drawPrize(core::graphics::GameCanvas& canvas);
    // "itemKey": where the key lies, raised by 20, as the help points at it.
    bool prizePoint(const std::string& id, core::misc::Vector2& point) const;
    // The key has just started to fall.
    virtual void onPrizeReleased() {}

    Game* game;
    Level3* level;
    Level3Resources* resources;
    common::HitAreasList hitAreasList;
    bool keySearched = false;
    bool keyTaken = false;
    std::unique_ptr<common::ItemDropDown> itemKey;

private:
    Prize prize;
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
