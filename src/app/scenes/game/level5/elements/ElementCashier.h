#pragma once

#include <array>
#include <memory>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/PhysicsObject.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class CharacterAnimation;
}
namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
class Level5Resources;
namespace minigames {
class ModelCart;
class ModelCoin;
} // namespace minigames
} // namespace com::velk::quillmoor::scenes::game::level5

namespace com::velk::quillmoor::scenes::game::level5::elements {

// The cashier at her till. Tapped with the full cart beside her, she completes the level; otherwise
// she only speaks. Under her counter the trumpet lies behind a cover held by four bolts: each tap on
// the cover knocks a bolt off, the fifth the cover, the sixth takes the trumpet. The coin may lie on
// her counter.
class ElementCashier : public common::SElement {
public:
    static constexpr int HIT_REGISTER = 0;
    static constexpr int HIT_CASHIER = 1;
    static constexpr int HIT_COIN = 2;
    static constexpr int HIT_COVER = 3;
    static constexpr int BOLTS = 4;
    static constexpr int COVER_HITS = BOLTS + 1;
    static constexpr int MOUTH_TIME = 25;
    // The cart pays when it stands closer than this to her.
    static constexpr float PAY_DISTANCE = 200.0f;
    // Below this a knocked-off part has left the picture.
    static constexpr float FALLEN_Y = 700.0f;

    ElementCashier(Level5* level, int kind, int x, int y);
    ~ElementCashier() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getCoverHits() const { return coverHits; }
    bool isTrumpetTaken() const { return trumpetTaken; }
    bool isFinishTriggered() const { return finishTriggered; }
    const core::misc::PhysicsObject& getBolt(int index) const { return bolts[static_cast<std::size_t>(index)]; }
    const core::misc::PhysicsObject& getCover() const { return coverObj; }
    common::CharacterAnimation& getCharacter() { return *characterAnimation; }

private:
    // A knocked-off part flies and falls until it is out of the picture.
    static void fall(core::misc::PhysicsObject& part);

    Game* game;
    Level5Resources* resources;
    minigames::ModelCart* modelCart;
    minigames::ModelCoin* modelCoin;
    common::HitAreasList hitAreasList;
    int coverHits = 0;
    bool trumpetTaken = false;
    bool finishTriggered = false;
    std::unique_ptr<common::ItemInteractive> itemRegister;
    std::unique_ptr<common::CharacterAnimation> characterAnimation;
    std::array<core::misc::PhysicsObject, BOLTS> bolts{};
    core::misc::PhysicsObject coverObj;
};

} // namespace com::velk::quillmoor::scenes::game::level5::elements
