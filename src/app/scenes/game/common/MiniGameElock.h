#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/game/common/SMiniGame.h"

namespace com::velk::core::graphics {
class SimpleSprite;
class TexturesAtlas;
}

namespace com::velk::quillmoor::scenes::game::common {

// The electronic lock: a 3 x 3 keypad (rows 1 2 3, 4 5 6, 7 8 9). A key pressed and released within
// touch distance types its digit; the entry keeps as many of its last digits as the code has, and a
// match sets the solved slot. The status light flickers open and the lock closes itself on the 51st
// frame after solving. The typed digits are not stored.
//
// A level's lock brings its code, slot and key frame in a Setup, built by its own static setupGame()
// in its constructor's initialiser list; its constructor body then sets helpSettingsId and cuts its
// pictures:
//
//   MiniGameElock12(Level1* level) : MiniGameElock(level->game, setupGame()) { ... }
class MiniGameElock : public SMiniGame {
public:
    struct Setup {
        std::string targetCode;
        int settingsStateId;
        int buttonsColor;
    };
    // The base's own values (no code, slot 0, colour 0); every level's lock brings its own.
    static Setup setupGame();

    explicit MiniGameElock(Game* game, const Setup& setup = setupGame());
    ~MiniGameElock() override;

    // True when the point is on the board.
    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    bool isGameCompleted() const { return gameCompleted; }
    int getGameFinishTime() const { return gameFinishTime; }
    int getSelectedButton() const { return selectedButton; }
    const std::string& getEnteredCode() const { return enteredCode; }
    // 0 for a key outside 0-8.
    float getButtonScale(int key) const;

protected:
    // Whether the digits typed so far open the lock (they are at most as many as the code has).
    virtual bool codeMatches() const;
    // One key at its centre, scaled as pressed or not.
    virtual void drawKey(core::graphics::GameCanvas& canvas, int key, float x, float y, float scale);

    // The keypad's four pictures as every level's mini-games atlas names them; the key picture may
    // hold several looks side by side (buttonsColor picks one).
    void cutSprites(const std::shared_ptr<core::graphics::TexturesAtlas>& atlas, int buttonFrames = 1);

    bool gameCompleted = false;
    // Each is drawn only when set. The light has two frames: 0 open, 1 locked.
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> lightsSprite;
    std::unique_ptr<core::graphics::SimpleSprite> lightsBgSprite;
    std::unique_ptr<core::graphics::SimpleSprite> buttonsSprite;
    // The frame of buttonsSprite drawn for every key.
    int buttonsColor = 0;
    int settingsStateId = 0;
    std::string targetCode;
    bool lightsEnabled = true;
    std::string enteredCode;

private:
    static constexpr int FIELD_SIZE = 3;
    static constexpr int KEYS_COUNT = FIELD_SIZE * FIELD_SIZE;
    static constexpr int KEY_STEP = 94;
    static constexpr int KEY_SIZE = 92;
    static constexpr float PRESSED_SCALE = 0.9f;
    static constexpr int CLOSE_AFTER_FRAMES = 50;

    int keyAt(int hitX, int hitY) const;
    // The pressed key comes up; with type, its digit is entered.
    void releaseKey(bool type);
    bool isOnBoard(int hitX, int hitY) const;
    int lightsFrame() const;

    int gameFinishTime = 0;
    std::array<float, KEYS_COUNT> buttonsScaleTarget{};
    std::array<float, KEYS_COUNT> buttonsScale{};
    int selectedButton = -1;
};

} // namespace com::velk::quillmoor::scenes::game::common
