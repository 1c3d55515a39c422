#pragma once

namespace com::velk::platform::skeleton {

class Animation;
class Armature;

// The game-side object an armature is built into (it draws and receives the events).
class IArmatureProxy {
public:
    virtual ~IArmatureProxy() = default;
    virtual Armature* armature() const = 0;
    virtual Animation& animation() = 0;
};

} // namespace com::velk::platform::skeleton
