#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/scenes/game/level2/minigames/MiniGameBall.h"
#include "app/scenes/game/level2/minigames/MiniGameBox1.h"
#include "app/scenes/game/level2/minigames/MiniGameBox2.h"
#include "support/harness/MiniGamePlay.h"

// Ways through level 2's puzzles that a player finds on the board, played through the harness's
// input: the tests of the puzzles and the table of every puzzle won by play share them.
namespace com::velk::testing::level2::solutions {

using BallGame = quillmoor::scenes::game::level2::minigames::MiniGameBall;
using Box1Game = quillmoor::scenes::game::level2::minigames::MiniGameBox1;
using Box2Game = quillmoor::scenes::game::level2::minigames::MiniGameBox2;

// The shortest taps from one layout to another, found by searching from both ends at once: a layout is
// 16 colours of 2 bits; a button turns its block clockwise, so going back turns it three times.
class TurnSearch {
public:
    using Cells = std::array<int, 16>;

    static std::vector<int> solve(const Cells& from, const Cells& to) {
        using State = std::uint32_t;
        struct Step {
            State previous;
            int button;
        };
        std::unordered_map<State, Step> seenFrom{{encode(from), {0, -1}}};
        std::unordered_map<State, Step> seenTo{{encode(to), {0, -1}}};
        std::vector<State> frontFrom{encode(from)};
        std::vector<State> frontTo{encode(to)};
        if (frontFrom[0] == frontTo[0]) {
            return {};
        }
        while (!frontFrom.empty() && !frontTo.empty()) {
            const bool forward = frontFrom.size() <= frontTo.size();
            auto& front = forward ? frontFrom : frontTo;
            auto& seen = forward ? seenFrom : seenTo;
            auto& other = forward ? seenTo : seenFrom;
            std::vector<State> next;
            for (State s : front) {
                for (int b = 0; b < 9; ++b) {
                    const State t = turn(s, b, forward ? 1 : 3);
                    if (!seen.emplace(t, Step{s, b}).second) {
                        continue;
                    }
                    if (other.count(t) != 0) {
                        return path(seenFrom, seenTo, t);
                    }
                    next.push_back(t);
                }
            }
            front = std::move(next);
        }
        return {-1};
    }

    static std::uint32_t encode(const Cells& cells) {
        std::uint32_t s = 0;
        for (int i = 0; i < 16; ++i) {
            s |= static_cast<std::uint32_t>(cells[static_cast<std::size_t>(i)] - 1) << (2 * i);
        }
        return s;
    }

private:
    static int cell(std::uint32_t s, int i) { return static_cast<int>((s >> (2 * i)) & 3u); }
    static std::uint32_t withCell(std::uint32_t s, int i, int v) {
        return (s & ~(3u << (2 * i))) | (static_cast<std::uint32_t>(v) << (2 * i));
    }
    // Button b = 3 * column + row turns the block with that top-left cell.
    static std::uint32_t turn(std::uint32_t s, int b, int times) {
        const int tl = (b % 3) * 4 + b / 3;
        const int tr = tl + 1;
        const int bl = tl + 4;
        const int br = bl + 1;
        for (int k = 0; k < times; ++k) {
            const int a = cell(s, tl);
            const int bb = cell(s, tr);
            const int c = cell(s, br);
            const int d = cell(s, bl);
            s = withCell(withCell(withCell(withCell(s, tr, a), br, bb), bl, c), tl, d);
        }
        return s;
    }
    template <class Map>
    static std::vector<int> path(const Map& seenFrom, const Map& seenTo, std::uint32_t meet) {
        std::vector<int> taps;
        for (std::uint32_t s = meet; seenFrom.at(s).button >= 0; s = seenFrom.at(s).previous) {
            taps.push_back(seenFrom.at(s).button);
        }
        std::reverse(taps.begin(), taps.end());
        for (std::uint32_t s = meet; seenTo.at(s).button >= 0; s = seenTo.at(s).previous) {
            taps.push_back(seenTo.at(s).button);
        }
        return taps;
    }
};


// A tap on button (i, j) of the rotating balls, and the frames its glide takes.
inline void tapBox2Button(MiniGamePlay& play, int i, int j) {
    const auto b = Box2Game::getButtonPosition(i, j);
    play.tap(b.x, b.y, 5);
}

// The finger turns the wheel of parts by degrees, going round it 100 from its middle in small steps.
inline void turnBox1Wheel(MiniGamePlay& play, float degrees) {
    const int steps = std::max(2, static_cast<int>(std::abs(degrees) / 10.0f) + 1);
    auto at = [&](float d) {
        return core::misc::Vector2{100.0f * std::cos(d * 3.14159265f / 180.0f),
                                   Box1Game::CENTRE_Y + 100.0f * std::sin(d * 3.14159265f / 180.0f)};
    };
    core::misc::Vector2 p = at(0.0f);
    play.press(p.x, p.y);
    for (int i = 1; i <= steps; ++i) {
        p = at(degrees * static_cast<float>(i) / static_cast<float>(steps));
        play.moveTo(p.x, p.y);
    }
    play.release(p.x, p.y, 0);
}

// A tap on the part lying at the position, then the frames its slide or wobble takes.
inline void tapBox1Position(MiniGamePlay& play, int position) {
    const auto p = Box1Game::pointAt(Box1Game::positionAngle(position), Box1Game::PART_DISTANCE);
    play.tap(p.x - MiniGamePlay::canvasX(0.0f), p.y, 12);
}

inline int starsFloating(const BallGame& g) {
    int n = 0;
    for (int i = 0; i < BallGame::STARS; ++i) {
        n += g.getStar(i) != nullptr ? 1 : 0;
    }
    return n;
}

// A player juggling: the finger goes down under the falling ball a little to the side away from the
// star it aims at, follows the ball while it is pressed and lifts once the ball flies up; until only
// starsLeft stars float or the game has closed. Whether it got there within maxFrames.
inline bool juggle(MiniGamePlay& play, const BallGame& g, int maxFrames, int starsLeft) {
    constexpr float FINGER_Y = 500.0f;
    bool down = false;
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (!play.isOpen() || starsFloating(g) <= starsLeft) {
            if (down) {
                play.release(0.0f, FINGER_Y, 0);
            }
            return true;
        }
        const auto& ball = g.getBall();
        const float c = MiniGamePlay::canvasX(0.0f);
        // The nearest star still floating aims the push.
        float targetX = 0.0f;
        float best = 1e9f;
        for (int i = 0; i < BallGame::STARS; ++i) {
            if (const auto* star = g.getStar(i)) {
                const float d = std::abs(star->x - ball.x) + 0.3f * star->y;
                if (d < best) {
                    best = d;
                    targetX = star->x;
                }
            }
        }
        const float side = std::clamp((ball.x - targetX) * 0.25f, -45.0f, 45.0f);
        const float fingerX = std::clamp(c + ball.x + side, 20.0f, 2.0f * c - 100.0f) - c;
        if (!down && ball.ySpeed > 0.0f && ball.y > 400.0f) {
            play.press(fingerX, FINGER_Y);
            down = true;
        } else if (down && ball.ySpeed < -2.0f && ball.y < 470.0f) {
            play.release(fingerX, FINGER_Y, 0);
            down = false;
        } else if (down) {
            play.moveTo(fingerX, FINGER_Y);
        } else {
            play.wait(1);
        }
    }
    return play.fail("the stars were not collected in " + std::to_string(maxFrames) + " frames");
}

} // namespace com::velk::testing::level2::solutions
