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

namespace com::velk::quillmoor::scenes::game::level5 {

class Level5Elements;
class Level5MiniGames;
class Level5Resources;
namespace minigames {
class ModelBricks;
class ModelCart;
class ModelCatcher;
class ModelColorBricks;
class ModelCoin;
class ModelPig;
class ModelPrinter;
} // namespace minigames

// The shop: a 5390-unit panorama that wraps around. There is no lock gate: the goal is the cart
// holding all twelve goods of the shopping list, paid at the cashier. Built in two steps: the
// constructor starts the loads, and once all of them have arrived the level builds its parts and
// tells the game scene it is ready.
class Level5 : public common::ILevel {
public:
    static constexpr int START_OFFSET = 500;
    static constexpr int TOTAL_LENGTH = 5390;

    explicit Level5(Game* game);
    ~Level5() override;
    Level5(const Level5&) = delete;
    Level5& operator=(const Level5&) = delete;

    void playMusic() override;
    bool touchElements(int x, int y) override;
    void update() override;
    core::misc::Vector2 getElementPosition(int elementId, const std::string& positionId) override;
    void redraw(core::graphics::GameCanvas& canvas) override;
    void destroy() override;

    // The backdrop repeated across the canvas; parralax 1 moves it exactly with the elements.
    void drawTiledBg(core::graphics::GameCanvas& canvas, const core::graphics::SimpleSprite* sprite, float y,
                     float parralax);

    Game* game;
    // Declared first so that it goes last: the elements draw with its sprites and armature data.
    std::unique_ptr<Level5Resources> levelResources;
    std::unique_ptr<Level5MiniGames> miniGames;
    // Built before the elements that read them and dropped after them.
    std::unique_ptr<minigames::ModelCart> modelCart;
    std::unique_ptr<minigames::ModelCatcher> modelCatcher;
    std::unique_ptr<minigames::ModelCoin> modelCoin;
    std::unique_ptr<minigames::ModelPrinter> modelPrinter;
    std::unique_ptr<minigames::ModelPig> modelPig;
    std::unique_ptr<minigames::ModelBricks> modelBricks;
    std::unique_ptr<minigames::ModelColorBricks> modelColorBricks;
    std::unique_ptr<Level5Elements> elementsList;

private:
    void onLevelResourcesLoaded();

    core::misc::Event<>::Handle resourcesHandle = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level5
