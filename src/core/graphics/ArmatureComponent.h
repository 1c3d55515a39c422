#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "core/misc/Types.h"
#include "platform/Host.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/EventDispatcher.h"
#include "platform/skeleton/IArmatureProxy.h"
#include "platform/skeleton/RuntimeInstance.h"

namespace com::velk::core::graphics {

class ArmatureLoader;
class GameCanvas;
class SimpleSprite;

// One placed skeletal animation: advances its armature by the frame time, receives its animation
// events and draws every slot with the game's own sprites, looked up by part name.
class ArmatureComponent : public platform::skeleton::EventDispatcher, public platform::skeleton::IArmatureProxy {
public:
    // Part name -> sprite (owned by the scene's resources, which outlive their components). Shared by
    // every component of one loader.
    using SpritesTable = std::unordered_map<std::string, SimpleSprite*>;
    using EventObject = platform::skeleton::EventObject;

    ArmatureComponent();
    ~ArmatureComponent() override;
    ArmatureComponent(const ArmatureComponent&) = delete;
    ArmatureComponent& operator=(const ArmatureComponent&) = delete;

    // Slot markers, mesh outlines and bones over the armature.
    bool debugDraw = false;

    void setSprites(std::shared_ptr<const SpritesTable> table) { sprites = std::move(table); }

    // Null until the loader has built the armature (and after a failed build).
    platform::skeleton::Armature* armature() const override { return armatureObject.get(); }
    // The armature's controller; without an armature one that plays nothing.
    platform::skeleton::Animation& animation() override;
    // Subscribes onStart, onComplete, onLoopComplete and onFrameEvent. Overrides call it first.
    virtual void initialize();
    // Advances by the host's frame time; the animation events reach the handlers during this call.
    virtual void update();
    // A named part's place relative to the armature origin in canvas units, and its rotation in
    // degrees; (0, 0, 0) when no display has that name.
    virtual misc::Vector3 getPosition(const std::string& spriteName, misc::Vector2 scale);
    // Draws the armature with its origin at (x, y).
    virtual void draw(GameCanvas& canvas, float x, float y, misc::Vector2 scale);
    // One image part: frame 0 of the sprite, whatever frameIndex says. Subclasses choose frames.
    virtual void drawSprite(GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                            SimpleSprite& sprite, float x, float y, int frameIndex, misc::Vector2 scale,
                            float rotationAngle, misc::Vector2 pivotPoint);
    // One mesh triangle, vertices relative to (x, y).
    virtual void drawPoly(GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                          SimpleSprite& sprite, float x, float y, int frameIndex,
                          std::span<const misc::Vector2> vertices, std::span<const misc::Vector2> uv);
    virtual void onStart(const std::string& type, const EventObject& eventObject) {}
    virtual void onComplete(const std::string& type, const EventObject& eventObject) {}
    virtual void onLoopComplete(const std::string& type, const EventObject& eventObject) {}
    virtual void onFrameEvent(const std::string& type, const EventObject& eventObject) {}

    // Stops the animation for good; the armature is released once no code of it is running.
    void destroy();

private:
    friend class ArmatureLoader;
    void drawDebugDisc(GameCanvas& canvas, misc::Vector2 position, misc::Vector2 scale);
    SimpleSprite* spriteFor(const std::string& partName) const;

    platform::Host* activity = nullptr;
    std::shared_ptr<const SpritesTable> sprites;
    std::unique_ptr<platform::skeleton::RuntimeInstance> runtimeInstance;
    std::unique_ptr<platform::skeleton::Armature> armatureObject;
    platform::skeleton::Animation detachedAnimation;
    bool subscribed = false;
    bool updating = false;
    bool destroyed = false;
};

} // namespace com::velk::core::graphics
