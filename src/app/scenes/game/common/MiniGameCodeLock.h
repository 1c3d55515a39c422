#pragma once

#include <array>
#include <memory>

#include "app/scenes/game/common/SMiniGame.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}

namespace com::velk::quillmoor::scenes::game::common {

// The number lock with three rolling discs, each set by a vertical drag: one digit per 80 units,
// dragging down counts up. Every release after a drag stores the digits in an array state; the right
// combination sets the solved slot, and the lock closes itself on the 51st frame after solving.
//
// A level's lock brings its answer and slots in a Setup, built by its own static setupGame() in its
// constructor's initialiser list, so they are in place before the base reads the stored digits; its
// constructor body then sets helpSettingsId and cuts its pictures:
//
//   MiniGameCodeLock11(Level3* level) : MiniGameCodeLock(level->game, setupGame()) { ... }
class MiniGameCodeLock : public SMiniGame {
public:
    struct Setup {
        std::array<int, 3> targetCode;
        int settingsStateId;
        int settingsArrStateId;
    };
    // The base's own values (code 0 1 0, slots 0); every level's lock brings its own.
    static Setup setupGame();

    explicit MiniGameCodeLock(Game* game, const Setup& setup = setupGame());
    ~MiniGameCodeLock() override;

    // True when the point is on the board.
    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    bool isGameCompleted() const { return gameCompleted; }
    int getGameFinishTime() const { return gameFinishTime; }
    int getSelectedDisc() const { return selectedDisc; }
    // The digits shown; while unsolved this is the stored array state itself.
    const core::misc::IntArray& getCode() const { return code; }
    // 0 for a disc outside 0-2.
    float getDiscOffset(int disc) const;
    // Top of a disc's touch area and of its picture.
    static constexpr float DISC_TOP = 250.0f;

protected:
    bool gameCompleted = false;
    int gameFinishTime = 0;
    // Each is drawn only when set.
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> topSprite;
    std::unique_ptr<core::graphics::SimpleSprite> backSprite;
    std::unique_ptr<core::graphics::SimpleSprite> numberBgSprite;
    // The same for every lock, from the common atlas.
    std::unique_ptr<core::graphics::SimpleSprite> discSprite;
    int settingsStateId = 0;
    int settingsArrStateId = 0;
    std::array<int, 3> targetCode{0, 1, 0};
    int backgroundY = 0;
    int backgroundX = 0;
    float numScale = 1.2f;
    int numY = 0;

private:
    static constexpr int DISCS_COUNT = 3;
    static constexpr int DIGIT_STEP = 80;
    static constexpr int CLOSE_AFTER_FRAMES = 50;

    void checkGameCompleted();
    // Stores the digits of the disc being dragged and lets it go.
    void endDrag();
    int discAt(int hitX, int hitY) const;

    int selectedDisc = -1;
    int startDiscCode = 0;
    core::misc::IntArray code;
    std::array<float, DISCS_COUNT> discOffset{0.0f, 0.0f, 0.0f};
};

} // namespace com::velk::quillmoor::scenes::game::common
