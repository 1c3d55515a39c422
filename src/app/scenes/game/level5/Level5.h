#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/LevelFrame.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game::level5 {

class Level5Elements;
class Level5Help;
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
// holding all twelve goods of the shopping list, paid at the cashier.
class Level5 : public game::common::LevelFrame<Level5, Level5Resources, Level5MiniGames, Level5Help> {
public:
    static constexpr int START_OFFSET = 500;
    static constexpr int TOTAL_LENGTH = 5390;

    explicit Level5(Game* game);
    ~Level5() override;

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
    friend LevelFrame;
    // The puzzle models, then the elements.
    void buildParts();
};

} // namespace com::velk::quillmoor::scenes::game::level5
