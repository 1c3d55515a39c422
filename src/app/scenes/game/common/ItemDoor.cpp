/*
 * Moves openK by speed per update towards maxOpenK or 0, whichever opened selects, and turns it
 * into a horizontal scale about the hinge when drawing. Reversing opened in mid-swing carries on
 * from the current openK.
 */
#include "app/scenes/game/common/ItemDoor.h"

#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::common {

ItemDoor::ItemDoor(const core::graphics::SimpleSprite* sprite, bool leftAlign, bool opened, float pivotOffset)
    : ItemInteractive(sprite), openK(opened ? 1.0f : 0.0f), pivotOffset(pivotOffset), leftAlign(leftAlign),
      opened(opened) {}

void ItemDoor::update() {
    ItemInteractive::update();
    // A step may overshoot the bound by less than a step; the next one lands on it.
    if (opened) {
        if (openK < maxOpenK) {
            openK += speed;
        } else {
            openK = maxOpenK;
        }
    } else {
        if (openK > 0.0f) {
            openK -= speed;
        } else {
            openK = 0.0f;
        }
    }
}

void ItemDoor::draw(core::graphics::GameCanvas& canvas, float x, float y, int frame, int frameOpened) {
    draw(canvas, x, y, frame, frameOpened, 0);
}

void ItemDoor::draw(core::graphics::GameCanvas& canvas, float x, float y, int frame, int frameOpened,
                    int openedDoorOffset) {
    if (sprite == nullptr) {
        return;
    }
    float drawX = x + xOffset;
    const float drawY = y + yOffset;
    int shown = frame;
    // At 0.5 the leaf has no width, so the change of frame is not seen.
    if (openK > 0.5f) {
        shown = frameOpened;
        drawX += static_cast<float>(openedDoorOffset);
    }
    const float pivotX = leftAlign ? pivotOffset : 1.0f - pivotOffset;
    // The scale runs from 1 at openK 0 through 0 at 0.5 to -1 at 1, where negative widths mirror
    // the leaf; 0.25 gives 0.5.
    sprite->draw(canvas, drawX, drawY, shown, {(0.5f - openK) * 2.0f, 1.0f}, 0.0f, {pivotX, 0.0f});
}

} // namespace com::velk::quillmoor::scenes::game::common
