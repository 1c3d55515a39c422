#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Input.h"

namespace com::velk::platform::sdl {

// Scripted pointer input for tests and demos: "<frame> down|move|up <x> <y>" or "<frame> back", one a
// line, positions in canvas units, '#' starting a comment. The events are turned into mouse input in
// screen pixels, so they go through the same mapping as a real mouse.
class InputScript {
public:
    static constexpr int CANVAS_MIN_WIDTH = 800;
    static constexpr int CANVAS_HEIGHT = 640;

    enum class Action { Down, Move, Up, Back };

    struct Event {
        std::uint64_t frame = 0; // 1 is the first frame
        Action action = Action::Move;
        float x = 0;
        float y = 0;
        int line = 0;
    };

    // Nothing, with "line N: ..." in `error`, when a line is malformed. Events keep file order within
    // a frame.
    static std::optional<InputScript> parse(std::string_view text, std::string& error);

    // Screen pixels (origin bottom-left) of a canvas point on a sw x sh screen: the inverse of the
    // game's pointer mapping. Needs sw, sh > 0.
    static PointerPosition canvasToScreen(float x, float y, int sw, int sh);

    // The script file; nothing (with the reason, or the line, in `error`) when unreadable or malformed.
    static std::optional<InputScript> load(const std::string& path, std::string& error);

    // The events of `frame`, and any earlier ones not yet taken, in order.
    std::vector<Event> takeDue(std::uint64_t frame);

    const std::vector<Event>& events() const { return list; }

private:
    std::vector<Event> list;
    std::size_t next = 0;
};

} // namespace com::velk::platform::sdl
