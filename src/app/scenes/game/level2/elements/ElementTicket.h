#pragma once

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
}
namespace com::velk::quillmoor::scenes::game::level2 {
class Level2;
class Level2Resources;
namespace minigames {
class ModelTicket;
}
} // namespace com::velk::quillmoor::scenes::game::level2

namespace com::velk::quillmoor::scenes::game::level2::elements {

// The ticket machine: a crank wheel and a tape of 28 tickets curling on the ground. Its wheel opens the
// close-up until the key is taken or the puzzle skipped; a skip drops the key in the panorama.
class ElementTicket : public ::com::velk::quillmoor::scenes::game::common::SElement {
public:
    static constexpr int HIT_WHEEL = 0;

    ElementTicket(Level2* level, int kind, int x, int y);
    ~ElementTicket() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    // The first ticket of the tape still out (28 when it is wound in).
    int firstTicketOut() const;
    bool isKeySearched() const { return keySearched; }
    const ::com::velk::quillmoor::scenes::game::common::ItemDropDown& getKey() const { return *itemKey; }

private:
    Game* game;
    Level2* level;
    Level2Resources* resources;
    ::com::velk::quillmoor::scenes::game::common::HitAreasList hitAreasList;
    minigames::ModelTicket* model;
    bool keySearched = false;
    bool keyTaken = false;
    std::unique_ptr<::com::velk::quillmoor::scenes::game::common::ItemDropDown> itemKey;
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
