/*
 * Declares one scene element that holds several puzzles at once: it takes taps, advances its own
 * animation, draws itself and gives positions by name through the four overridden methods.
 * Progress sits in pairs of searched and taken flags, which the getters expose read-only. The
 * puzzle models are held as plain pointers beside the game, level and resources, while the
 * drop-down items, interactive items and bubbles belong to the element and go with it.
 */
#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/Bubbles.h"
#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::managers {
class GameSounds;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
class ItemInteractive;
} // namespace com::velk::quillmoor::scenes::game::common
namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
class Level1Resources;
} // namespace com::velk::quillmoor::scenes::game::level1
namespace com::velk::quillmoor::scenes::game::level1::minigames {
class ModelFishing;
class ModelTableBox1;
class ModelTableBox2;
} // namespace com::velk::quillmoor::scenes::game::level1::minigames

namespace com::velk::quillmoor::scenes::game::level1::elements {

// The table: cheese, two puzzle boxes and an aquarium. Box 1 (the sliding balls) gives the scissors,
// box 2 (the maze) the key of lock 8, fishing in the aquarium the key of lock 3. What it shows of the
// puzzles is read from their models every frame.
class ElementTable : public common::SElement {
public:
    // These ids name the tappable parts; hitAreasList is what ties such an id to places on the
    // element, so each part needs its own value.
    static constexpr int HIT_AQUARIUM = 0;
    static constexpr int HIT_BOX1 = 1;
    static constexpr int HIT_BOX2 = 2;
    static constexpr int HIT_CHEESE = 3;

    ElementTable(Level1* level, int kind, int x, int y);
    // Has to be defined where ItemDropDown and ItemInteractive are complete types. They are only
    // forward-declared here, and a unique_ptr cannot delete an incomplete type.
    ~ElementTable() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    // A thing can be searched without being taken yet, so callers have to ask for the flag they
    // mean. The cheese has only the taken flag.
    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    bool isFishKeySearched() const { return fishKeySearched; }
    bool isFishKeyTaken() const { return fishKeyTaken; }
    bool isScissorsSearched() const { return scissorsSearched; }
    bool isScissorsTaken() const { return scissorsTaken; }
    bool isCheeseTaken() const { return cheeseTaken; }
    // The item getters dereference their unique_ptr without a check, so the items must exist
    // before one of them is called. The references last no longer than the element.
    const common::ItemDropDown& getItemKey() const { return *itemKey; }
    const common::ItemDropDown& getItemFishKey() const { return *itemFishKey; }
    const common::ItemDropDown& getItemScissors() const { return *itemScissors; }
    const common::ItemInteractive& getAquarium() const { return *itemAquarium; }
    const common::ItemInteractive& getBox1Top() const { return *itemBox1Top; }
    const common::ItemInteractive& getBox2Top() const { return *itemBox2Top; }
    float getFishX() const { return fishX; }

private:
    // Takes a pointer to a string field of GameSounds, so a caller picks the sound by field and
    // this header needs only the forward declaration of the class.
    void playSound(const std::string managers::GameSounds::*sound);
    // Stores a taken thing's slot and asks for the save.
    void storeTaken(int slot);
    void drawMain(core::graphics::GameCanvas& canvas, float dx, float dy);

    Game* game;
    Level1* level;
    Level1Resources* resources;
    common::HitAreasList hitAreasList;
    minigames::ModelTableBox1* modelBox1;
    minigames::ModelTableBox2* modelBox2;
    minigames::ModelFishing* modelFishing;
    core::misc::AnimatedElement waterAnimation{3};
    bool keySearched = false;
    bool keyTaken = false;
    bool fishKeySearched = false;
    bool fishKeyTaken = false;
    bool scissorsSearched = false;
    bool scissorsTaken = false;
    bool cheeseTaken = false;
    std::unique_ptr<common::Bubbles> bubbles;
    int bubbleTime = 1;
    int fishTime = 0;
    float fishDir = 1.0f;
    float fishX = 0.0f;
    std::unique_ptr<common::ItemDropDown> itemKey;
    std::unique_ptr<common::ItemDropDown> itemFishKey;
    std::unique_ptr<common::ItemDropDown> itemScissors;
    std::unique_ptr<common::ItemInteractive> itemBox1Top;
    std::unique_ptr<common::ItemInteractive> itemBox2Top;
    std::unique_ptr<common::ItemInteractive> itemAquarium;
};

} // namespace com::velk::quillmoor::scenes::game::level1::elements
