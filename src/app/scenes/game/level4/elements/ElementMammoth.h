#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level4 {
class Level4;
class Level4Resources;
namespace common {
class AnimationMammoth;
}
} // namespace com::velk::quillmoor::scenes::game::level4

namespace com::velk::quillmoor::scenes::game::level4::elements {

// The woolly mammoth: foam sprayed on its body shows as 37 blobs; the razor dragged over them shaves
// every blob it passes within 30 units, and when the last one goes the key of lock 7 drops and the
// razor leaves the inventory. A tap on its head, or on its body with anything but the foam, makes it
// trumpet and shake its head.
class ElementMammoth : public game::common::SElement {
public:
    static constexpr int HIT_HEAD = 0;
    static constexpr int HIT_BODY = 1;
    static constexpr int FOAM_COUNT = 37;
    static constexpr int FOAM_TIME = 60;
    static constexpr float SHAVE_DISTANCE = 30.0f;
    static constexpr float RAZOR_START_ANGLE = -2.0943952f;
    static const std::array<core::misc::Vector2, FOAM_COUNT> FOAM_POSITION;

    ElementMammoth(Level4* level, int kind, int x, int y);
    ~ElementMammoth() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isFoamUsed() const { return foamUsed; }
    bool isKeySearched() const { return keySearched; }
    bool isRazorDragged() const { return razorDragged; }
    bool isFoamShown(int i) const { return foamState[static_cast<std::size_t>(i)]; }
    int foamLeft() const;
    int getFoamAnimationTime() const { return foamAnimationTime; }
    const game::common::ItemDropDown& getKey() const { return itemKey; }
    const common::AnimationMammoth& getCharacter() const { return *characterAnimation; }

private:
    void readFoam();
    void storeFoam();
    void shake();

    Game* game;
    Level4Resources* resources;
    game::common::HitAreasList hitAreasList;
    bool foamUsed;
    bool keySearched;
    bool keyTaken;
    std::array<bool, FOAM_COUNT> foamState{};
    int foamAnimationTime = 0;
    int foamIndex = 0;
    bool razorDragged = false;
    float razorAngle = 0.0f;
    core::misc::Vector2 razorPosition{0.0f, 0.0f};
    game::common::ItemDropDown itemKey;
    std::unique_ptr<common::AnimationMammoth> characterAnimation;
    core::misc::AnimatedElement foamSprayAnimation{3};
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
