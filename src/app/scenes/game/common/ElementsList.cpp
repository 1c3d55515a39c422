/*
 * Keeps the level's elements in a fixed row of slots and passes calls on to them. Slots fill from
 * the front and are emptied only all together, by clear, so slot order is add order. Where several
 * elements share a kind, lookups give the first.
 */
#include "app/scenes/game/common/ElementsList.h"

#include "app/scenes/game/common/DrawOwner.h"
#include "app/scenes/game/common/SElement.h"
#include "core/graphics/GameCanvas.h"

namespace com::velk::quillmoor::scenes::game::common {

ElementsList::ElementsList() {
    clear();
}

ElementsList::~ElementsList() = default;

void ElementsList::clear() {
    std::vector<std::unique_ptr<SElement>> slots(MAX_ELEMENTS_COUNT);
    // The old elements are destroyed with slots when the function ends, once the list already
    // holds its new empty slots.
    elementsList.swap(slots);
}

std::unique_ptr<SElement> ElementsList::createElement(int, int, int) {
    return nullptr;
}

void ElementsList::add(int kind, int x, int y) {
    std::unique_ptr<SElement> element = createElement(kind, x, y);
    if (!element) {
        return;
    }
    for (auto& slot : elementsList) {
        if (!slot) {
            slot = std::move(element);
            return;
        }
    }
}

void ElementsList::update() {
    for (auto& element : elementsList) {
        if (element) {
            element->update();
        }
    }
}

bool ElementsList::hitTest(int hitX, int hitY) {
    // Later elements are drawn over earlier ones, so they get the tap first, and the one that
    // takes it keeps it from the rest.
    for (auto it = elementsList.rbegin(); it != elementsList.rend(); ++it) {
        if (*it && (*it)->hitTest(hitX, hitY)) {
            return true;
        }
    }
    return false;
}

core::misc::Vector2 ElementsList::getElementPosition(int kind, const std::string& positionId) {
    SElement* element = findElement(kind);
    return element != nullptr ? element->getPosition(positionId) : core::misc::Vector2{0.0f, 0.0f};
}

bool ElementsList::isElementPositionShown(int kind, const std::string& positionId) {
    SElement* element = findElement(kind);
    // A missing element counts as shown, even though getElementPosition gives (0, 0) for it.
    return element == nullptr || element->isPositionShown(positionId);
}

void ElementsList::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    for (auto& element : elementsList) {
        if (element) {
            canvas.setDrawOwner(element->kind);
            element->redraw(canvas, layerId);
        }
    }
    // Without this, whatever is drawn next would still be counted as the last element's.
    canvas.setDrawOwner(DrawOwner::LEVEL);
}

SElement* ElementsList::findElement(int kind) const {
    for (const auto& element : elementsList) {
        if (element && element->kind == kind) {
            return element.get();
        }
    }
    return nullptr;
}

} // namespace com::velk::quillmoor::scenes::game::common
