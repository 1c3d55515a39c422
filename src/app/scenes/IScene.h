/*
 * Lets ScenesManager drive scenes without knowing their types: input, updates, drawing and rewards
 * reach a scene only while isInitialized() is true, whereas destroy() is called regardless.
 */
#pragma once

namespace com::velk::core::graphics {
class GameCanvas;
}
namespace com::velk::core::misc {
class GameAction;
}

namespace com::velk::quillmoor::scenes {

// What the scene holder drives.
class IScene {
public:
    virtual ~IScene() = default;
    virtual bool isInitialized() = 0;
    virtual void update() = 0;
    virtual void onRewarded(bool skipped) = 0;
    virtual void makeAction(core::misc::GameAction& action) = 0;
    virtual void redraw(core::graphics::GameCanvas& canvas) = 0;
    virtual void destroy() = 0;
};

} // namespace com::velk::quillmoor::scenes
