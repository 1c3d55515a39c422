#pragma once

#include <memory>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
class ItemInteractive;
} // namespace com::velk::quillmoor::scenes::game::common
namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
class Level5Resources;
namespace minigames {
class ModelCatcher;
}
} // namespace com::velk::quillmoor::scenes::game::level5

namespace com::velk::quillmoor::scenes::game::level5::elements {

// The claw-machine cabinet: the coin goes into its slot, then a tap opens the claw game; once the
// game is won a toy falls out. The flute on top can be taken at any time.
class ElementCatcher : public common::SElement {
public:
    static constexpr int HIT_COIN = 0;
    static constexpr int HIT_GAME = 1;
    static constexpr int HIT_FLUTE = 2;

    ElementCatcher(Level5* level, int kind, int x, int y);
    ~ElementCatcher() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isCoinPlaced() const { return coinPlaced; }
    bool isFluteTaken() const { return fluteTaken; }
    const common::ItemDropDown& getToy() const { return *itemToy; }
    bool isHookShaken() const;

private:
    Game* game;
    Level5* level;
    Level5Resources* resources;
    minigames::ModelCatcher* model;
    common::HitAreasList hitAreasList;
    bool coinPlaced = false;
    bool fluteTaken = false;
    bool toySearched = false;
    bool toyTaken = false;
    std::unique_ptr<common::ItemDropDown> itemToy;
    std::unique_ptr<common::ItemInteractive> itemHook;
};

} // namespace com::velk::quillmoor::scenes::game::level5::elements
