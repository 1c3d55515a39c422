#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
class ItemInteractive;
} // namespace com::velk::quillmoor::scenes::game::common
namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
class Level3Resources;
namespace minigames {
class ModelBook;
class ModelTableBox1;
class ModelTableBox2;
} // namespace minigames
} // namespace com::velk::quillmoor::scenes::game::level3

namespace com::velk::quillmoor::scenes::game::level3::elements {

// The table with the book, a heap of small things and two boxes whose lids show their puzzles in
// miniature. Each opens up close until solved: box 1 drops the key of lock 7, box 2 the scissors, and
// the solved book lights up with the key of lock 10 floating over it.
class ElementTable : public common::SElement {
public:
    static constexpr int HIT_BOOK = 0;
    static constexpr int HIT_BOX1 = 1;
    static constexpr int HIT_BOX2 = 2;
    static constexpr int HIT_ITEMS = 3;
    static constexpr int HIT_KEY = 4;

    ElementTable(Level3* level, int kind, int x, int y);
    ~ElementTable() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    // "HIT_BOOK", "HIT_BOX1", "HIT_BOX2", "HIT_KEY": the middle of that part; "itemKey" and
    // "itemScissors": the dropped prize raised by 20.
    core::misc::Vector2 getPosition(const std::string& id) override;

    const common::ItemDropDown& getItemKey() const { return *itemKey; }
    const common::ItemDropDown& getItemScissors() const { return *itemScissors; }
    const common::ItemInteractive& getBook() const { return *itemBook; }
    const common::ItemInteractive& getItems() const { return *itemItems; }
    const common::ItemInteractive& getBox1Top() const { return *itemBox1Top; }
    const common::ItemInteractive& getBox2Top() const { return *itemBox2Top; }
    bool isBookKeyFloating() const { return bookKeySearched && !bookKeyTaken; }

private:
    // Opens the puzzle, or makes its part hop once solved.
    void openOrJump(bool solved, common::ItemInteractive& part, int miniGame);
    void drawBox1Miniature(core::graphics::GameCanvas& canvas, float drawX);
    void drawBox2Miniature(core::graphics::GameCanvas& canvas, float drawX, float top);

    Game* game;
    Level3* level;
    Level3Resources* resources;
    common::HitAreasList hitAreasList;
    minigames::ModelTableBox1* modelTableBox1;
    minigames::ModelTableBox2* modelTableBox2;
    minigames::ModelBook* modelBook;
    bool keySearched = false;
    bool keyTaken = false;
    bool scissorsSearched = false;
    bool scissorsTaken = false;
    bool bookKeySearched = false;
    bool bookKeyTaken = false;
    float bookKeyAnimation = 0.0f;
    std::unique_ptr<common::ItemDropDown> itemKey;
    std::unique_ptr<common::ItemDropDown> itemScissors;
    std::unique_ptr<common::ItemInteractive> itemBox1Top;
    std::unique_ptr<common::ItemInteractive> itemBox2Top;
    std::unique_ptr<common::ItemInteractive> itemItems;
    std::unique_ptr<common::ItemInteractive> itemBook;
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
