#pragma once

#include <memory>

#include "app/scenes/game/level2/elements/ElementPuzzle.h"

namespace com::velk::quillmoor::scenes::game::common {
class ItemInteractive;
}
namespace com::velk::core::graphics {
class SimpleSprite;
}

namespace com::velk::quillmoor::scenes::game::level2::elements {

// A prop of the circus holding a puzzle (the big ball, the chests): once the puzzle is won its body
// (the ball, a chest's lid) stirs and lets the key out, and a tap only makes it hop.
class ElementPuzzleProp : public ElementPuzzle {
public:
    // How the body lets the key out: the ball shakes, a lid jumps.
    enum class Release { SHAKE, JUMP };

    ElementPuzzleProp(Level2* level, minigames::ModelCompleted* model, const core::graphics::SimpleSprite* body,
                      Release release, Setup setup, int kind, int x, int y);
    ~ElementPuzzleProp() override;

    const ::com::velk::quillmoor::scenes::game::common::ItemInteractive& getBody() const { return *itemBody; }

protected:
    void answerSolved() override;
    void releaseKey() override;
    void updateBody() override;

    Release release;
    std::unique_ptr<::com::velk::quillmoor::scenes::game::common::ItemInteractive> itemBody;
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
