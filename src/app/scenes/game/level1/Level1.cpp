/*
 * Builds the room level: the constructor hands the frame its music and starts loading, and
 * buildParts creates the puzzle models and then fills the elements list from the placement table.
 */
#include "app/scenes/game/level1/Level1.h"

#include "app/scenes/game/common/LevelFrameImpl.h"
#include "app/scenes/game/level1/Level1Help.h"
#include "app/scenes/game/level1/Level1Elements.h"
#include "app/scenes/game/level1/Level1MiniGames.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/level1/minigames/ModelMirrorBox.h"
#include "app/scenes/game/level1/minigames/ModelShelfBox.h"
#include "app/scenes/game/level1/minigames/ModelFishing.h"
#include "app/scenes/game/level1/minigames/ModelTableBox1.h"
#include "app/scenes/game/level1/minigames/ModelTableBox2.h"

namespace com::velk::quillmoor::scenes::game::level1 {

Level1::Level1(Game* owner) : LevelFrame(owner, &managers::GameSounds::musicRoom) {
    startLoading();
}

// Defined here because the header only forward-declares the classes its unique_ptr members own,
// and deleting them needs the full types.
Level1::~Level1() = default;

void Level1::buildParts() {
    modelShelfBox = std::make_unique<minigames::ModelShelfBox>(game);
    modelMirrorBox = std::make_unique<minigames::ModelMirrorBox>(game);
    modelTableBox1 = std::make_unique<minigames::ModelTableBox1>(game);
    modelTableBox2 = std::make_unique<minigames::ModelTableBox2>(game);
    modelFishing = std::make_unique<minigames::ModelFishing>(game);
    elementsList = std::make_unique<Level1Elements>(this);
    // The table order is kept as the add order; {KIND_FRIDGE, 480} becomes add(1, 480, 0).
    for (const Level1Elements::Placement& p : Level1Elements::PLACEMENTS) {
        elementsList->add(p.kind, p.x, 0);
    }
}

} // namespace com::velk::quillmoor::scenes::game::level1

namespace com::velk::quillmoor::scenes::game {
// Emits the frame's member code for this level. It stands in this namespace because an explicit
// instantiation must sit in one that encloses the template, and level1 does not enclose common.
template class common::LevelFrame<level1::Level1, level1::Level1Resources, level1::Level1MiniGames, level1::Level1Help>;
}
