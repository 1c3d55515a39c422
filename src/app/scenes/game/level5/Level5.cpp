/*
 * Sets a level going in two steps: the constructor hands the music to the base class and starts
 * loading, while the puzzle models and scene elements wait for buildParts. That method is private
 * and open to the befriended LevelFrame; nothing here calls it.
 */
#include "app/scenes/game/level5/Level5.h"

#include "app/scenes/game/common/LevelFrameImpl.h"
#include "app/scenes/game/level5/Level5Elements.h"
#include "app/scenes/game/level5/Level5Help.h"
#include "app/scenes/game/level5/Level5MiniGames.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/minigames/ModelBricks.h"
#include "app/scenes/game/level5/minigames/ModelCart.h"
#include "app/scenes/game/level5/minigames/ModelCatcher.h"
#include "app/scenes/game/level5/minigames/ModelColorBricks.h"
#include "app/scenes/game/level5/minigames/ModelCoin.h"
#include "app/scenes/game/level5/minigames/ModelPig.h"
#include "app/scenes/game/level5/minigames/ModelPrinter.h"

namespace com::velk::quillmoor::scenes::game::level5 {

Level5::Level5(Game* owner) : LevelFrame(owner, &managers::GameSounds::musicRoom) {
    startLoading();
}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// forward-declares them.
Level5::~Level5() = default;

void Level5::buildParts() {
    modelCart = std::make_unique<minigames::ModelCart>(game);
    modelCatcher = std::make_unique<minigames::ModelCatcher>(game);
    // Takes a raw pointer to the catcher model, so that one must already exist.
    modelCoin = std::make_unique<minigames::ModelCoin>(game, modelCatcher.get());
    modelPrinter = std::make_unique<minigames::ModelPrinter>(game);
    modelPig = std::make_unique<minigames::ModelPig>(game);
    modelBricks = std::make_unique<minigames::ModelBricks>(game);
    modelColorBricks = std::make_unique<minigames::ModelColorBricks>(game);
    elementsList = std::make_unique<Level5Elements>(this);
    for (const Level5Elements::Placement& p : Level5Elements::PLACEMENTS) {
        elementsList->add(p.kind, p.x, 0);
    }
}

} // namespace com::velk::quillmoor::scenes::game::level5

namespace com::velk::quillmoor::scenes::game {
// Explicit instantiation: compiles the frame's members from LevelFrameImpl.h for this level, with
// all four argument types included above.
template class common::LevelFrame<level5::Level5, level5::Level5Resources, level5::Level5MiniGames, level5::Level5Help>;
}
