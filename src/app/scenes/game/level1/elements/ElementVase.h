#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::core::misc {
class Fountain;
}
namespace com::velk::quillmoor::managers {
class GameSounds;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemInteractive;
}
namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
class Level1Resources;
} // namespace com::velk::quillmoor::scenes::game::level1

namespace com::velk::quillmoor::scenes::game::level1::elements {

// A vase on a column. Four hammer blows break it from the top down; the key of lock 7 then lies in
// the shards. A broken-off part no longer reacts: the top after the first blow, the middle after the
// third.
class ElementVase : public common::SElement {
public:
    static constexpr int HIT_VASE1 = 0;
    static constexpr int HIT_VASE2 = 1;
    static constexpr int HIT_VASE3 = 2;
    static constexpr int HITS_COUNT = 4;
    static constexpr int HAMMER_TIME = 40;
    // hammerTime at which the swung hammer reaches the vase.
    static constexpr int BLOW_TIME = 35;
    // Whole, one frame per blow, broken with the key gone.
    static constexpr int VASE_FRAMES = 6;

    ElementVase(Level1* level, int kind, int x, int y);
    ~ElementVase() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getHitsCount() const { return hitsCount; }
    bool isKeyTaken() const { return keyTaken; }
    int getHammerTime() const { return hammerTime; }
    int getVaseFrame() const { return vaseFrame; }

    // Where blows 1 to 4 land.
    const std::array<core::misc::Vector2, HITS_COUNT> HIT_POINTS;

private:
    void playSound(const std::string managers::GameSounds::*sound);

    Game* game;
    Level1* level;
    Level1Resources* resources;
    common::HitAreasList hitAreasList;
    int hitsCount = 0;
    bool keyTaken = false;
    int hammerTime = 0;
    float hammerAngle = 0.0f;
    std::unique_ptr<core::misc::Fountain> vaseParticles;
    int vaseFrame = 0;
    std::unique_ptr<common::ItemInteractive> itemVase;
};

} // namespace com::velk::quillmoor::scenes::game::level1::elements
