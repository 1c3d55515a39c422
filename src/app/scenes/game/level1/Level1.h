#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/ILevel.h"
#include "core/misc/Event.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level1 {

class Level1Elements;
class Level1MiniGames;
class Level1Resources;
namespace minigames {
class ModelFishing;
class ModelMirrorBox;
class ModelShelfBox;
class ModelTableBox1;
class ModelTableBox2;
} // namespace minigames

// The room: a 3780-unit panorama that wraps around, with the fridge and its twelve locks as the goal.
// Built in two steps: the constructor starts the loads, and once they have all arrived the level
// builds its parts and tells the game scene it is ready.
class Level1 : public common::ILevel {
public:
    static constexpr int START_OFFSET = 500;
    static constexpr int TOTAL_LENGTH = 3780;

    explicit Level1(Game* game);
    ~Level1() override;
    Level1(const Level1&) = delete;
    Level1& operator=(const Level1&) = delete;

    void playMusic() override;
    bool touchElements(int x, int y) override;
    void update() override;
    core::misc::Vector2 getElementPosition(int elementId, const std::string& positionId) override;
    void redraw(core::graphics::GameCanvas& canvas) override;
    void destroy() override;

    // One horizontally repeating strip covering the whole canvas at any scroll position; parralax 1
    // moves it exactly with the elements.
    void drawTiledBg(core::graphics::GameCanvas& canvas, const core::graphics::SimpleSprite* sprite, float y,
                     float parralax);

    Game* game;
    // Declared first so that it goes last: the elements draw with its sprites and armature data.
    std::unique_ptr<Level1Resources> levelResources;
    std::unique_ptr<Level1MiniGames> miniGames;
    // Puzzle boards, built before the elements that show them and dropped after them.
    std::unique_ptr<minigames::ModelShelfBox> modelShelfBox;
    std::unique_ptr<minigames::ModelMirrorBox> modelMirrorBox;
    std::unique_ptr<minigames::ModelTableBox1> modelTableBox1;
    std::unique_ptr<minigames::ModelTableBox2> modelTableBox2;
    std::unique_ptr<minigames::ModelFishing> modelFishing;
    std::unique_ptr<Level1Elements> elementsList;

private:
    void onLevelResourcesLoaded();

    core::misc::Event<>::Handle resourcesHandle = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level1
