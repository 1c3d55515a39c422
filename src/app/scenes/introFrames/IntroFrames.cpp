/*
 * Turns a strip of story pictures one release at a time, then picks the scene that follows. The
 * constructor fixes the kind and the level of the pictures; onInitialized reads the play time and
 * the prefix of the text keys. After that the frame number drives everything: releaseTouch raises
 * it or closes the scene, and redraw shows the picture and the caption that belong to it.
 */
#include "app/scenes/introFrames/IntroFrames.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/misc/MainControls.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/introFrames/SceneResources.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/DrawFont.h"

namespace com::velk::quillmoor::scenes::introFrames {

using core::misc::Common;
using core::misc::DrawFont;
using managers::SettingsManager;
using misc::MainControls;

IntroFrames::IntroFrames(ScenesManager* manager, int frameKind) : ShellScene(manager), kind(frameKind) {
    sceneResources = std::make_unique<SceneResources>(resourcesManager, settingsManager->activeLevel, kind);
    loadResources(*sceneResources);
}

IntroFrames::~IntroFrames() = default;

void IntroFrames::onInitialized() {
    SScene::onInitialized();
    makeControls({MainControls::NONE, MainControls::NONE, MainControls::NONE, MainControls::BUTTON_NEXT});
    // The constructor gave activeLevel to the resources; it is read again here, so it must not
    // change in between, or texts and pictures would tell different levels.
    const int level = settingsManager->activeLevel;
    gameTime = settingsManager->getState(level, SettingsManager::STATE_GAME_TIME);
    // Level 3 after play gives "level3_end_", and its third caption has the key "level3_end_2".
    // Being stored, the prefix stays with this level when releaseTouch moves activeLevel on.
    textsPrefix = "level" + std::to_string(level) + (kind == KIND_END ? "_end_" : "_intro_");
    frame = 0;
    startIntroMusic();
}

int IntroFrames::getFramesCount() const {
    return sceneResources->introFrames ? sceneResources->introFrames->getTotalFrames() : 0;
}

// The next button only shows its press: a release anywhere turns the picture, and so does the back key.
void IntroFrames::onBackPressed() {
    releaseTouch();
}

void IntroFrames::releaseTouch() {
    gameSounds->playSound(gameSounds->click, false);
    // With 5 pictures, frames 0 to 3 step on and a release on frame 4 leaves. Without a strip the
    // count is 0, and 0 < -1 fails, so the first release leaves.
    if (frame < getFramesCount() - 1) {
        ++frame;
        return;
    }
    if (kind == KIND_INTRO) {
        close(ScenesCodes::SCENE_GAME, false);
        return;
    }
    const int active = settingsManager->activeLevel;
    // The last level has no successor to make active, so this case must come before active + 1 is
    // looked up.
    if (active >= SettingsManager::LEVELS_COUNT - 1) {
        close(settingsManager->rated ? ScenesCodes::SCENE_MENU_CHAPTERS : ScenesCodes::SCENE_INTRO_RATE, false);
        return;
    }
    // Only a next level not yet started becomes the active one; after replaying an earlier chapter
    // the choice stays where it was.
    if (settingsManager->getState(active + 1, SettingsManager::STATE_LEVEL_STARTED) <= 0) {
        // Stored here, so the next chapter is remembered even if the player quits before the menu.
        settingsManager->activeLevel = active + 1;
        settingsManager->saveState();
    }
    close(ScenesCodes::SCENE_MENU_CHAPTERS, false);
}

void IntroFrames::update() {
    SScene::update();
    if (mainControls) {
        mainControls->update();
    }
}

int IntroFrames::captionWidth(int gameWidth) {
    // Both sides lose the room, as the text is centred: a width of 1000 gives 740, and from 1050
    // on the limit of 790 holds.
    return std::min(CAPTION_WIDTH, gameWidth - 2 * BUTTON_ROOM);
}

float IntroFrames::getCaptionY() const {
    // redraw puts the picture's top at 130; the other 45 are the gap between its height and the
    // caption.
    return static_cast<float>((sceneResources->introFrames ? sceneResources->introFrames->getHeight() : 0) + 175);
}

std::string IntroFrames::getCaption() const {
    // Whole minutes, rounded down but at least 1: 1000 frames give 1, 5400 give 3.
    const int minutes = std::max(1, gameTime / FRAMES_PER_MINUTE);
    return resourcesManager->getText(textsPrefix + std::to_string(frame), {"time", std::to_string(minutes)});
}

void IntroFrames::redraw(core::graphics::GameCanvas& canvas) {
    const SceneResources& res = *sceneResources;
    res.drawBackground(canvas);
    const int cx = GameManager::GAME_WIDTH / 2;
    const auto a = static_cast<float>(cx - res.border->getWidth() / 2);
    // The picture lies 30 inside the border's corner and is drawn first, so the border covers its
    // edges.
    res.introFrames->draw(canvas, a + 30.0f, 130.0f, frame);
    res.border->draw(canvas, a, 100.0f, 0);
    // The fourth opening picture of levels 1 and 5 has a piece that starts at y = 30, above the
    // border's top at 100, so it is drawn last.
    if (kind == KIND_INTRO && frame == 3 && !res.topSprites.empty()) {
        if (res.level == 1) {
            res.topSprites[0]->draw(canvas, a + 165.0f, 30.0f, 0);
        } else if (res.level == 5) {
            res.topSprites[0]->draw(canvas, a + 230.0f, 30.0f, 0);
        }
    }
    const DrawFont* font = resourcesManager->defaultFont.get();
    if (font != nullptr) {
        font->textOut(&canvas, static_cast<float>(cx), getCaptionY(), getCaption(), CAPTION_LINE_DISTANCE,
                      captionWidth(GameManager::GAME_WIDTH), DrawFont::ALIGN_CENTER, CAPTION_SCALE);
        // The exact time is added under the last closing picture; at 30 frames a second, 5400
        // frames are passed on as 180 seconds.
        if (kind == KIND_END && frame == getFramesCount() - 1) {
            font->textOut(&canvas, static_cast<float>(cx), 570.0f,
                          resourcesManager->getText("level_time", {"time", Common::secToTime(gameTime / 30)}), 0.0f,
                          0, DrawFont::ALIGN_CENTER, 0.6f);
        }
    }
    mainControls->redraw(canvas);
    SScene::redraw(canvas);
}

} // namespace com::velk::quillmoor::scenes::introFrames
