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

namespace com::velk::quillmoor::scenes::game::level3 {

class Level3Elements;
class Level3MiniGames;
class Level3Resources;
namespace minigames {
class ModelAbacus;
class ModelBook;
class ModelBox1;
class ModelBricks;
class ModelChess;
class ModelMaze;
class ModelPlanets;
class ModelStone;
class ModelTableBox1;
class ModelTableBox2;
class ModelTorch;
} // namespace minigames

// The Egyptian scene: a 5090-unit panorama that wraps around, with the stone door and its twelve
// locks in four groups as the goal. Built in two steps: the constructor starts the loads, and once
// they have all arrived the level builds its models, its elements and its help and tells the game
// scene it is ready.
class Level3 : public common::ILevel {
public:
    static constexpr int START_OFFSET = 500;
    static constexpr int TOTAL_LENGTH = 5090;

    explicit Level3(Game* game);
    ~Level3() override;
    Level3(const Level3&) = delete;
    Level3& operator=(const Level3&) = delete;

    void playMusic() override;
    bool touchElements(int x, int y) override;
    void update() override;
    core::misc::Vector2 getElementPosition(int elementId, const std::string& positionId) override;
    void redraw(core::graphics::GameCanvas& canvas) override;
    void destroy() override;

    void drawTiledBg(core::graphics::GameCanvas& canvas, const core::graphics::SimpleSprite* sprite, float y,
                     float parralax);

    Game* game;
    // Declared first so that it goes last: the elements draw with its sprites and armature data.
    std::unique_ptr<Level3Resources> levelResources;
    std::unique_ptr<Level3MiniGames> miniGames;
    // Puzzle models, built before the elements that show them and dropped after them.
    std::unique_ptr<minigames::ModelAbacus> modelAbacus;
    std::unique_ptr<minigames::ModelBox1> modelBox1;
    std::unique_ptr<minigames::ModelTableBox1> modelTableBox1;
    std::unique_ptr<minigames::ModelTableBox2> modelTableBox2;
    std::unique_ptr<minigames::ModelChess> modelChess;
    std::unique_ptr<minigames::ModelPlanets> modelPlanets;
    std::unique_ptr<minigames::ModelTorch> modelTorch;
    std::unique_ptr<minigames::ModelBricks> modelBricks;
    std::unique_ptr<minigames::ModelMaze> modelMaze;
    std::unique_ptr<minigames::ModelStone> modelStone;
    std::unique_ptr<minigames::ModelBook> modelBook;
    std::unique_ptr<Level3Elements> elementsList;

private:
    void onLevelResourcesLoaded();

    core::misc::Event<>::Handle resourcesHandle = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level3
