#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level2 {
class Level2;
class Level2Resources;
namespace minigames {
class ModelCompleted;
}
} // namespace com::velk::quillmoor::scenes::game::level2

namespace com::velk::quillmoor::scenes::game::level2::elements {

// A thing of the circus that opens its puzzle when tapped; once the puzzle is won it drops its key,
// and a tap only gets its answer (a hop, a call).
class ElementPuzzle : public ::com::velk::quillmoor::scenes::game::common::SElement {
public:
    static constexpr int HIT_PUZZLE = 0;

    struct Setup {
        std::vector<std::pair<core::misc::Vector2, int>> circles;
        // The help's name of the circles.
        const char* hitName;
        core::misc::Vector2 keyStart;
        int keyFrame;
        int keyItem;
        int keyTakenState;
        int miniGameId;
        float keyXSpeed = 1.0f;
        float keyStartYSpeed = ::com::velk::quillmoor::scenes::game::common::ItemDropDown::DEFAULT_START_Y_SPEED;
    };

    ElementPuzzle(Level2* level, minigames::ModelCompleted* model, Setup setup, int kind, int x, int y);
    ~ElementPuzzle() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    const ::com::velk::quillmoor::scenes::game::common::ItemDropDown& getKey() const { return *itemKey; }

protected:
    // Whether a tap on the circles is taken now (a creature still calling out lets it pass).
    virtual bool takesTaps() const { return true; }
    // A tap on the circles once the puzzle is won.
    virtual void answerSolved() = 0;
    // The puzzle seen won for the first time: the key falls.
    virtual void releaseKey();
    // Every frame, before the key.
    virtual void updateBody() {}
    // The thing itself, on the main layer at its screen position.
    virtual void drawBody(core::graphics::GameCanvas& canvas, float dx, float dy) = 0;

    Game* game;
    Level2* level;
    Level2Resources* resources;
    ::com::velk::quillmoor::scenes::game::common::HitAreasList hitAreasList;
    minigames::ModelCompleted* model;
    Setup setup;
    bool keySearched = false;
    bool keyTaken = false;
    std::unique_ptr<::com::velk::quillmoor::scenes::game::common::ItemDropDown> itemKey;
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
