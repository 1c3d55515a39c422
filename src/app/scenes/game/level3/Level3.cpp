/*
 * Assembles the Egyptian level on top of LevelFrame, which the constructor sets loading.
 * buildParts creates the puzzle models first, then the element list, and fills that list from the
 * computed brick lines and the fixed placements. Each frame, update moves the maze before handing
 * over to the shared frame logic.
 */
#include "app/scenes/game/level3/Level3.h"

#include "app/scenes/game/common/LevelFrameImpl.h"
#include "app/scenes/game/level3/Level3Elements.h"
#include "app/scenes/game/level3/Level3Help.h"
#include "app/scenes/game/level3/Level3MiniGames.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/minigames/ModelAbacus.h"
#include "app/scenes/game/level3/minigames/ModelBook.h"
#include "app/scenes/game/level3/minigames/ModelBox1.h"
#include "app/scenes/game/level3/minigames/ModelBricks.h"
#include "app/scenes/game/level3/minigames/ModelChess.h"
#include "app/scenes/game/level3/minigames/ModelMaze.h"
#include "app/scenes/game/level3/minigames/ModelPlanets.h"
#include "app/scenes/game/level3/minigames/ModelStone.h"
#include "app/scenes/game/level3/minigames/ModelTableBox1.h"
#include "app/scenes/game/level3/minigames/ModelTableBox2.h"
#include "app/scenes/game/level3/minigames/ModelTorch.h"

namespace com::velk::quillmoor::scenes::game::level3 {

Level3::Level3(Game* owner) : LevelFrame(owner, &managers::GameSounds::musicEgypt) {
    startLoading();
}

// Defined here, where the included headers complete the model types that Level3.h only
// forward-declares; unique_ptr needs complete types to delete them. Members go in reverse order of
// declaration, so elementsList is dropped before the models.
Level3::~Level3() = default;

void Level3::buildParts() {
    // The puzzle models come next, each reading its stored state, so that the elements built after
    // them show it.
    modelAbacus = std::make_unique<minigames::ModelAbacus>(game);
    modelBox1 = std::make_unique<minigames::ModelBox1>(game);
    modelTableBox1 = std::make_unique<minigames::ModelTableBox1>(game);
    modelTableBox2 = std::make_unique<minigames::ModelTableBox2>(game);
    modelChess = std::make_unique<minigames::ModelChess>(game);
    modelPlanets = std::make_unique<minigames::ModelPlanets>(game);
    modelTorch = std::make_unique<minigames::ModelTorch>(game);
    modelBricks = std::make_unique<minigames::ModelBricks>(game);
    // The maze needs the level's atlas for its hit map.
    modelMaze = std::make_unique<minigames::ModelMaze>(this);
    modelStone = std::make_unique<minigames::ModelStone>(game);
    modelBook = std::make_unique<minigames::ModelBook>(game);
    elementsList = std::make_unique<Level3Elements>(this);
    // The brick lines are computed from their index and added ahead of the table's entries, which
    // follow in table order.
    for (int i = 0; i < Level3Elements::BRICK_LINES_COUNT; ++i) {
        const Level3Elements::Placement p = Level3Elements::brickLinePlace(i);
        elementsList->add(p.kind, p.x, p.y);
    }
    for (const Level3Elements::Placement& p : Level3Elements::PLACEMENTS) {
        elementsList->add(p.kind, p.x, p.y);
    }
}

void Level3::update() {
    // The maze ball rolls before the elements look at it.
    if (modelMaze) {
        modelMaze->update();
    }
    LevelFrame::update();
}

} // namespace com::velk::quillmoor::scenes::game::level3

namespace com::velk::quillmoor::scenes::game {
// Generates LevelFrame's members for this level from LevelFrameImpl.h, with the resource,
// mini-game and help types complete through the includes above. It stands outside namespace level3
// because an explicit instantiation must sit in a namespace that encloses the template's own.
template class common::LevelFrame<level3::Level3, level3::Level3Resources, level3::Level3MiniGames, level3::Level3Help>;
}
