#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class GameCanvas;
}

namespace com::velk::quillmoor::scenes::game::common {

class SElement;

// A level's elements in add order: drawn and updated in that order, offered taps in the reverse one.
// Each level fills it through its own createElement factory.
class ElementsList {
public:
    ElementsList();
    virtual ~ElementsList();
    ElementsList(const ElementsList&) = delete;
    ElementsList& operator=(const ElementsList&) = delete;

    void clear();
    // The element for a kind, or none for a kind the level does not know.
    virtual std::unique_ptr<SElement> createElement(int kind, int x, int y);
    // Stores the factory's element in the first empty slot; nothing when there is none or no slot is left.
    void add(int kind, int x, int y);
    void update();
    bool hitTest(int hitX, int hitY);
    core::misc::Vector2 getElementPosition(int kind, const std::string& positionId);
    bool isElementPositionShown(int kind, const std::string& positionId);
    void redraw(core::graphics::GameCanvas& canvas, int layerId);

    // The first element of that kind, or null.
    SElement* findElement(int kind) const;

private:
    static constexpr int MAX_ELEMENTS_COUNT = 60;

    std::vector<std::unique_ptr<SElement>> elementsList;
};

} // namespace com::velk::quillmoor::scenes::game::common
