#pragma once

#include "app/scenes/game/common/ItemInteractive.h"

namespace com::velk::quillmoor::scenes::game::common {

// A door leaf or lid that opens by flipping around its hinge: it narrows to nothing at half way and
// widens again mirrored, showing its opened side.
class ItemDoor : public ItemInteractive {
public:
    static constexpr float DEFAULT_SPEED = 0.1f;

    // pivotOffset: the hinge as a fraction of the sprite width, from the left edge with leftAlign,
    // else from the right edge.
    ItemDoor(const core::graphics::SimpleSprite* sprite, bool leftAlign, bool opened, float pivotOffset);

    void open() { opened = true; }
    void close() { opened = false; }
    void update() override;
    using ItemInteractive::draw;
    // The hinge at (x, y) plus the shake and hop offset: frame while at most half open, else
    // frameOpened, moved right by openedDoorOffset.
    void draw(core::graphics::GameCanvas& canvas, float x, float y, int frame, int frameOpened);
    void draw(core::graphics::GameCanvas& canvas, float x, float y, int frame, int frameOpened, int openedDoorOffset);

    bool isLeftAlign() const { return leftAlign; }

    // 0 closed ... 1 open.
    float openK;
    float speed = DEFAULT_SPEED;
    float pivotOffset;
    float maxOpenK = 1.0f;

private:
    bool leftAlign;

public:
    // Where the leaf is heading.
    bool opened;
};

} // namespace com::velk::quillmoor::scenes::game::common
