/*
 * Moves a placed skeletal animation forward and paints it part by part with sprites from a name
 * table. The update method advances the armature, whose events come back through the handlers that
 * initialize subscribed. The draw method refreshes the transforms and then walks the slots,
 * sending image parts to drawSprite and mesh triangles to drawPoly, both of which a subclass may
 * override. The updating and destroyed flags let a handler end the component without the armature
 * vanishing beneath the running call.
 */
#include "core/graphics/ArmatureComponent.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::core::graphics {

namespace sk = platform::skeleton;

namespace {
constexpr misc::Color DEBUG_RED{1.0f, 0.0f, 0.0f, 1.0f};
constexpr misc::Color DEBUG_GREEN{0.0f, 1.0f, 0.0f, 1.0f};
constexpr misc::Color DEBUG_BLUE{0.0f, 0.0f, 1.0f, 1.0f};
} // namespace

ArmatureComponent::ArmatureComponent() = default;

ArmatureComponent::~ArmatureComponent() = default;

// Once destroyed is set the detached controller is returned, even while the armature itself still
// exists until update ends, so callers get a valid reference in either case.
sk::Animation& ArmatureComponent::animation() {
    return armatureObject && !destroyed ? armatureObject->animation() : detachedAnimation;
}

void ArmatureComponent::initialize() {
    // The loader calls initialize after each build, so without this guard a rebuilt component
    // would handle every event twice.
    if (subscribed) {
        return;
    }
    subscribed = true;
    addEventListener(EventObject::START, [this](const std::string& t, const EventObject& e) { onStart(t, e); });
    addEventListener(EventObject::COMPLETE, [this](const std::string& t, const EventObject& e) { onComplete(t, e); });
    addEventListener(EventObject::LOOP_COMPLETE,
                     [this](const std::string& t, const EventObject& e) { onLoopComplete(t, e); });
    addEventListener(EventObject::FRAME_EVENT,
                     [this](const std::string& t, const EventObject& e) { onFrameEvent(t, e); });
}

void ArmatureComponent::update() {
    if (!armatureObject || destroyed) {
        return;
    }
    const float seconds = activity ? activity->deltaTime() : 1.0f / platform::Host::FRAMES_PER_SECOND;
    updating = true;
    if (runtimeInstance) {
        runtimeInstance->advanceTime(seconds);
    }
    armatureObject->advanceTime(seconds);
    updating = false;
    // A handler may have called destroy during the advance; the armature was kept alive for the
    // rest of that call and is released now.
    if (destroyed) {
        armatureObject.reset();
    }
}

void ArmatureComponent::destroy() {
    destroyed = true;
    if (!updating) {
        armatureObject.reset();
    }
}

// Searches every display of every slot, shown or not, and takes the first match in slot order.
// With scale (2, 2) and a slot at (10, -5) the result starts with 20 and -10.
misc::Vector3 ArmatureComponent::getPosition(const std::string& spriteName, misc::Vector2 scale) {
    if (!armatureObject || destroyed) {
        return {};
    }
    armatureObject->updateTransforms();
    for (const sk::Slot* slot : armatureObject->slots()) {
        for (const auto& display : slot->displayList()) {
            if (display.name == spriteName) {
                const sk::Matrix& m = slot->globalMatrix();
                return {scale.x * m.tx, scale.y * m.ty, m.rotationDegrees()};
            }
        }
    }
    return {};
}

// Null means either no table or no entry for the name; draw treats both as a part without a
// picture.
SimpleSprite* ArmatureComponent::spriteFor(const std::string& partName) const {
    if (!sprites) {
        return nullptr;
    }
    auto it = sprites->find(partName);
    return it == sprites->end() ? nullptr : it->second;
}

void ArmatureComponent::drawDebugDisc(GameCanvas& canvas, misc::Vector2 position, misc::Vector2 scale) {
    // The absolute value keeps the radius positive for a mirrored component: scale.x of -0.5 gives
    // 10.
    canvas.drawColorCircle(DEBUG_RED, position, 20.0f * std::fabs(scale.x));
}

void ArmatureComponent::draw(GameCanvas& canvas, float x, float y, misc::Vector2 scale) {
    if (!armatureObject || destroyed) {
        return;
    }
    armatureObject->updateTransforms();
    // Mirroring on one axis reverses the direction of turning, while mirroring on both cancels
    // out. Scale (-1, 1) turns 30 degrees into -30; (-1, -1) leaves it at 30.
    const float sign = scale.x * scale.y > 0.0f ? 1.0f : -1.0f;
    for (const sk::Slot* slot : armatureObject->slots()) {
        const sk::Matrix& m = slot->globalMatrix();
        const misc::Vector2 pos{x + scale.x * m.tx, y + scale.y * m.ty};
        // Only the display the slot shows is drawn: the others are alternatives the animation swaps in.
        const sk::DisplayData* display = slot->currentDisplay();
        SimpleSprite* sprite = display ? spriteFor(display->name) : nullptr;
        if (!sprite) {
            // The disc marks a slot that has displays but shows none at the moment, or whose
            // current one has no sprite in the table.
            if (debugDraw && !slot->displayList().empty()) {
                drawDebugDisc(canvas, pos, scale);
            }
            continue;
        }
        if (display->type == sk::DisplayType::IMAGE) {
            // The part's own axes carry its scale; a mirroring matrix gives a negative vertical one.
            const misc::Vector2 partScale{scale.x * m.scaleX(), scale.y * m.scaleY()};
            drawSprite(canvas, slot->name(), display->name, *sprite, pos.x, pos.y, 0, partScale,
                       sign * m.rotationDegrees(), {display->pivot.x, display->pivot.y});
        } else if (display->type == sk::DisplayType::MESH) {
            const auto& vertices = slot->meshVertices();
            const auto& uvs = slot->meshUvs();
            const auto& triangles = slot->meshTriangles();
            // Three indices make one triangle, and an incomplete group at the end is ignored: 7
            // indices give two triangles.
            for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
                std::array<misc::Vector2, 3> tri{};
                std::array<misc::Vector2, 3> uv{};
                for (std::size_t k = 0; k < 3; ++k) {
                    // Both arrays are flat x, y pairs, so vertex 3 reads elements 6 and 7; each
                    // index must lie within both.
                    const auto i = static_cast<std::size_t>(triangles[t + k]);
                    tri[k] = {vertices[2 * i] * scale.x, vertices[2 * i + 1] * scale.y};
                    uv[k] = {uvs[2 * i], uvs[2 * i + 1]};
                }
                // Mesh vertices are used without the slot's matrix, so the armature origin is
                // passed here, not pos.
                drawPoly(canvas, slot->name(), display->name, *sprite, x, y, 0, tri, uv);
                if (debugDraw) {
                    // The first corner is repeated to close the outline, and the origin is added
                    // because the canvas takes these points as they are.
                    const std::array<misc::Vector2, 4> outline{
                        misc::Vector2{x + tri[0].x, y + tri[0].y}, misc::Vector2{x + tri[1].x, y + tri[1].y},
                        misc::Vector2{x + tri[2].x, y + tri[2].y}, misc::Vector2{x + tri[0].x, y + tri[0].y}};
                    canvas.drawColorLine(DEBUG_BLUE, outline);
                }
            }
        }
    }
    if (debugDraw) {
        for (const auto& bone : armatureObject->bones()) {
            const sk::Matrix& m = bone->globalMatrix();
            // A bone of zero length still gets a visible stub.
            const float length = std::max(bone->length(), 1.0f);
            const misc::Vector2 from{x + scale.x * m.tx, y + scale.y * m.ty};
            // The line follows the bone's own x axis (m.a, m.b): length 50, axis (1, 0) and
            // scale.x 2 end it 100 units to the right.
            const std::array<misc::Vector2, 2> line{
                from, misc::Vector2{from.x + scale.x * m.a * length, from.y + scale.y * m.b * length}};
            canvas.drawColorLine(DEBUG_GREEN, line);
        }
    }
}

void ArmatureComponent::drawSprite(GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                                   SimpleSprite& sprite, float x, float y, int frameIndex, misc::Vector2 scale,
                                   float rotationAngle, misc::Vector2 pivotPoint) {
    sprite.draw(canvas, x, y, 0, scale, rotationAngle, pivotPoint);
}

void ArmatureComponent::drawPoly(GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                                 SimpleSprite& sprite, float x, float y, int frameIndex,
                                 std::span<const misc::Vector2> vertices, std::span<const misc::Vector2> uv) {
    sprite.drawPoly(canvas, x, y, frameIndex, vertices, uv);
}

} // namespace com::velk::core::graphics
