#pragma once

#include "app/scenes/PlainScene.h"

namespace com::velk::quillmoor::scenes::game {

// The game scene as far as the shell needs it: hosts the active level's progress (started flag, play
// time, completion) until the levels themselves are in.
class Game : public PlainScene {
public:
    static constexpr int TARGET_COMPLETE = 0;
    static constexpr int COMPLETE_DELAY = 50;

    explicit Game(ScenesManager* scenesManager);
    void onInitialized() override;
    void update() override;
    void destroy() override;

    void setGameCompleted();
    int getLevel() const { return level; }
    int getGameTime() const { return gameTime; }

protected:
    void onTarget(int id) override;
    void onButton(int code) override;
    void onBack() override;

private:
    void leave();

    int level;
    int gameTime = 0;
    int frameCounter = 0;
    bool gameCompleted = false;
    int completeCounter = 0;
};

} // namespace com::velk::quillmoor::scenes::game
