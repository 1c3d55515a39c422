/*
 * Declares a tappable armchair built on SElementChair, overriding its hit test, update, drawing
 * and patch handling to add a ball and a key. Three flags hold the progress, and other code reads
 * them through const accessors.
 */
#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/level1/elements/SElementChair.h"

namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
}

namespace com::velk::quillmoor::scenes::game::level1::elements {

// The armchair: three patches, a ball lying on the seat and the key of fridge lock 5 under its
// second patch.
class ElementChair : public SElementChair {
public:
    static constexpr int HIT_BALL = 3;

    ElementChair(Level1* level, int kind, int x, int y);
    // Has to be defined where ItemDropDown is complete, because the unique_ptr deletes it and this
    // header only forward-declares the type.
    ~ElementChair() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;
    void setPatchesPosition() override;
    void processPatchRemove() override;

    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    bool isBallTaken() const { return ballTaken; }
    // Dereferences without a check, so itemKey must have been created first.
    const common::ItemDropDown& getKeyItem() const { return *itemKey; }

private:
    bool keySearched = false;
    bool keyTaken = false;
    bool ballTaken = false;
    std::unique_ptr<common::ItemDropDown> itemKey;
};

} // namespace com::velk::quillmoor::scenes::game::level1::elements
