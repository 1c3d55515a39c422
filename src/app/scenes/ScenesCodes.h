/*
 * Numbers the scenes for ScenesManager: the codes run from 0 without gaps, and switchNow() uses
 * SCENE_GAME as the upper limit, so a code added above it needs that limit moved.
 */
#pragma once

namespace com::velk::quillmoor::scenes {

class ScenesCodes {
public:
    static constexpr int SCENE_INTRO_PRELOAD = 0;
    static constexpr int SCENE_INTRO_LOGO = 1;
    static constexpr int SCENE_INTRO_MAIN = 2;
    static constexpr int SCENE_INTRO_WELCOME = 3;
    static constexpr int SCENE_INTRO_END = 4;
    static constexpr int SCENE_INTRO_ABOUT = 5;
    static constexpr int SCENE_MENU_SETTINGS = 6;
    static constexpr int SCENE_MENU_CHAPTERS = 7;
    static constexpr int SCENE_INTRO_RATE = 8;
    static constexpr int SCENE_GAME = 9;
};

} // namespace com::velk::quillmoor::scenes
