#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/level1/elements/SElementChair.h"

namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
class ItemInteractive;
} // namespace com::velk::quillmoor::scenes::game::common

namespace com::velk::quillmoor::scenes::game::level1::elements {

// The sofa: three patches (the first, once cut, becomes a patch to take), a toy fox, three stacked
// pillows with the key of fridge lock 6 under the middle one, and a hammer beside it.
class ElementSofa : public SElementChair {
public:
    static constexpr int HIT_FOX = 3;
    static constexpr int HIT_HAMMER = 4;
    static constexpr int HIT_PILLOW1 = 5;
    static constexpr int HIT_PILLOW2 = 6;
    static constexpr int HIT_PILLOW3 = 7;

    ElementSofa(Level1* level, int kind, int x, int y);
    ~ElementSofa() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;
    void setPatchesPosition() override;
    void processPatchRemove() override;

    bool isHammerTaken() const { return hammerTaken; }
    bool isPatchSearched() const { return patchSearched; }
    bool isPatchTaken() const { return patchTaken; }
    bool isPillowKeyTaken() const { return pillowKeyTaken; }
    const common::ItemDropDown& getPatchItem() const { return *itemPatch; }
    const common::ItemInteractive& getPillow(int n) const;

private:
    bool hammerTaken = false;
    bool patchSearched = false;
    bool patchTaken = false;
    bool pillowKeyTaken = false;
    std::unique_ptr<common::ItemDropDown> itemPatch;
    std::unique_ptr<common::ItemInteractive> itemFox;
    std::unique_ptr<common::ItemInteractive> itemPillow1;
    std::unique_ptr<common::ItemInteractive> itemPillow2;
    std::unique_ptr<common::ItemInteractive> itemPillow3;
};

} // namespace com::velk::quillmoor::scenes::game::level1::elements
