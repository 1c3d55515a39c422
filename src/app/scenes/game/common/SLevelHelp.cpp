/*
 * Leads the player through an ordered list of steps, with an arrow at the active one and a button
 * that plays a video for help. checkTouch() and triggerHelp() start the video, and onRewarded()
 * turns it into a newly shown step or a count towards skipping a puzzle. update() settles the
 * button's flags each frame and redraw() draws from them. activeHelp counts from 1, with 0 for no
 * step shown, and is stored in the slot given to initSettings(); puzzle counts have slots of their
 * own.
 */
#include "app/scenes/game/common/SLevelHelp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/GameManager.h"
#include "app/ad/VideoAdManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/RemoteSettingsManager.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/DrawOwner.h"
#include "app/scenes/game/common/Inventory.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/DrawFont.h"
#include "core/misc/Math.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::common {

using core::graphics::SimpleSprite;
using core::misc::Common;
using core::misc::Math;
using core::misc::Vector2;

namespace {

// Between the ink of two caption lines, in glyph units.
constexpr float CAPTION_LINE_GAP = 4.0f;
// Room between the caption and its cloud's outline, as a share of the cloud.
constexpr float CLOUD_MARGIN = 1.08f;
constexpr float MAX_CLOUD_WIDENING = 1.8f;
// Half the canvas height: an arrow pushed to a screen side moves towards it.
constexpr int MID_HEIGHT = 320;
constexpr int SCREEN_HEIGHT = 640;
// How far off the screen a target must be for its arrow to lie fully sideways at the edge.
constexpr float SIDE_FULL_DISTANCE = 200.0f;
// Two side arrows nearer than this in angle would cover each other.
constexpr float SAME_SIDE_ANGLE = 0.2f;
constexpr float ITEM_BEHIND_ARROW = 160.0f;
constexpr float ITEM_SCALE = 0.7f;

} // namespace

SLevelHelp::SLevelHelp(Game* owner) : game(owner) {
    std::shared_ptr<core::graphics::TexturesAtlas> atlas =
        game->resourcesManager != nullptr ? game->resourcesManager->commonAtlas : nullptr;
    arrow1Sprite = std::make_unique<SimpleSprite>(atlas, "help_arrow1", 1, 2);
    arrow2Sprite = std::make_unique<SimpleSprite>(atlas, "help_arrow2", 1, 1);
    buttonSprite = std::make_unique<SimpleSprite>(atlas, "help_button", 8, 1);
    buttonEffectSprite = std::make_unique<SimpleSprite>(atlas, "help_button_effect", 1, 1);
    cloudSprite = std::make_unique<SimpleSprite>(atlas, "help_cloud", 1, 1);
    helpList.clear();
    isAvailable = false;
    buttonScale = 1.0f;
    if (game->videoAdManager != nullptr) {
        game->videoAdManager->checkReload(true);
    }
}

SLevelHelp::~SLevelHelp() = default;

// Steps are tried in the order they are added. The returned reference stays good while the list
// grows, since each item is allocated on its own.
HelpItem& SLevelHelp::addItem(int kind, int elementId, const std::string& positionId, int arrowLocation) {
    helpList.push_back(std::make_unique<HelpItem>(kind, elementId, positionId, arrowLocation));
    return *helpList.back();
}

HelpItem& SLevelHelp::addStep(const StepRow& row) {
    HelpItem& item = addItem(row.kind, row.element, row.position, row.arrow);
    if (row.custom != nullptr) {
        item.setCustomCondition(row.custom);
    } else {
        item.setStateCondition(row.slot, row.value);
    }
    if (row.icon >= 0) {
        item.setInventory(row.icon);
    }
    if (row.skip >= 0) {
        item.setSkipPuzzleSettings(row.skip, row.skipSteps);
    }
    return item;
}

void SLevelHelp::initSettings(int settingsId) {
    activeHelpSettingsId = settingsId;
    activeHelp = game->getState(settingsId);
}

// Without a slot (a negative id) the active step is not stored, but the game's state is still
// saved.
void SLevelHelp::saveState() {
    if (activeHelpSettingsId >= 0) {
        game->setState(activeHelpSettingsId, activeHelp);
    }
    game->saveState(false);
}

// True means the step is done. An inventory condition can wait for an item to be there or to be
// gone, since the answer is compared with inventoryTargetState; with no inventory the step is not
// done.
bool SLevelHelp::processHelpCondition(const HelpItem& item) {
    switch (item.conditionType) {
    case HelpItem::CONDITION_TYPE_STATE:
        return game->getState(item.state) == item.stateTargetValue;
    case HelpItem::CONDITION_TYPE_CUSTOM:
        return checkCustomCondition(item.customCondition);
    case HelpItem::CONDITION_TYPE_INVENTORY:
        return game->inventory != nullptr &&
               game->inventory->isInventoryItemExist(item.inventoryCondition) == item.inventoryTargetState;
    default:
        return false;
    }
}

bool SLevelHelp::checkCustomCondition(const std::string&) {
    return false;
}

void SLevelHelp::processUnlockPuzzle(int) {}

Vector2 SLevelHelp::getElementPosition(int, const std::string&) {
    return {0.0f, 0.0f};
}

bool SLevelHelp::isElementPositionShown(int elementId, const std::string& positionId) {
    ILevel* level = game != nullptr ? game->getLevel() : nullptr;
    return level == nullptr || level->isElementPositionShown(elementId, positionId);
}

// The index from 0 of the earliest step not done, or -1 when all are done or the list is empty.
// Later steps do not matter: done, open, done gives 1.
int SLevelHelp::firstOpenStep() {
    for (std::size_t i = 0; i < helpList.size(); ++i) {
        if (!processHelpCondition(*helpList[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Must run before activeHelp is used as an index. With 5 steps a stored 9 is out of range; if the
// first open index is 2 it becomes 3, and if no step is open -1 + 1 gives 0, no step.
void SLevelHelp::checkStoredState() {
    const int count = static_cast<int>(helpList.size());
    if (activeHelp < 0 || activeHelp > count) {
        platform::Log::line("SLevelHelp: stored active step " + std::to_string(activeHelp) + " is outside 0.." +
                            std::to_string(count) + ", showing the first open step");
        activeHelp = firstOpenStep() + 1;
        saveState();
    }
    for (const auto& item : helpList) {
        if (item->puzzleSettingsId >= 0 && game->getState(item->puzzleSettingsId) < 0) {
            platform::Log::line("SLevelHelp: stored skip count " +
                                std::to_string(game->getState(item->puzzleSettingsId)) + " of slot " +
                                std::to_string(item->puzzleSettingsId) + " is negative, read as 0");
            game->setState(item->puzzleSettingsId, 0);
            game->saveState(false);
        }
    }
}

void SLevelHelp::updateState() {
    checkStoredState();
    isAvailable = firstOpenStep() >= 0;
    // A finished step is only cleared, not followed by the next one: at 0 the button is offered
    // again if a step is open, and another reward brings that step up.
    if (activeHelp > 0 && processHelpCondition(*helpList[static_cast<std::size_t>(activeHelp - 1)])) {
        activeHelp = 0;
        saveState();
    }
}

void SLevelHelp::activateNextAvailable() {
    const int index = firstOpenStep();
    if (index < 0) {
        return;
    }
    activeHelp = index + 1;
    saveState();
}

// Null while a mini-game is open, which also keeps the arrows off the screen then.
const HelpItem* SLevelHelp::getActiveHelp() const {
    if (isMiniGameActive || activeHelp < 1 || activeHelp > static_cast<int>(helpList.size())) {
        return nullptr;
    }
    return helpList[static_cast<std::size_t>(activeHelp - 1)].get();
}

const HelpItem* SLevelHelp::getPuzzleHelpItem(int settingsId) const {
    // -1 is also what steps without a puzzle carry, so searching for it could return an unrelated
    // step.
    if (settingsId == -1) {
        return nullptr;
    }
    for (const auto& item : helpList) {
        if (item->puzzleSettingsId == settingsId) {
            return item.get();
        }
    }
    return nullptr;
}

int SLevelHelp::getPuzzleStep(int settingsId) const {
    return std::max(0, game->getState(settingsId));
}

// In a mini-game the puzzle is found by its slot, whichever step is active; on the level only the
// active step counts, and only if it has a puzzle.
const HelpItem* SLevelHelp::currentPuzzleItem() const {
    if (isMiniGameActive) {
        return getPuzzleHelpItem(activeMiniGameSettingsId);
    }
    const HelpItem* active = getActiveHelp();
    return active != nullptr && active->puzzleSettingsId != -1 ? active : nullptr;
}

// Counts one reward. With puzzleSkipSteps 3 and 2 stored, 3 is saved first and then
// processUnlockPuzzle() runs; further calls return early until the count is reset. With 0 the
// count just grows and nothing is unlocked.
void SLevelHelp::makePuzzleStep(int settingsId) {
    // One rule for the puzzle's settings: the same step the button and its caption read.
    const HelpItem* item = getPuzzleHelpItem(settingsId);
    if (item == nullptr) {
        return;
    }
    const int skipSteps = item->puzzleSkipSteps;
    const int done = getPuzzleStep(settingsId);
    if (skipSteps > 0 && done >= skipSteps) {
        // Skipped already: counting on would grant nothing.
        return;
    }
    const int count = done + 1;
    game->setState(settingsId, count);
    game->saveState(true);
    if (skipSteps > 0 && count == skipSteps) {
        processUnlockPuzzle(settingsId);
    }
}

void SLevelHelp::resetPuzzleStep() {
    if (!isMiniGameActive || activeMiniGameSettingsId == -1) {
        return;
    }
    if (game->getState(activeMiniGameSettingsId) > 0) {
        game->setState(activeMiniGameSettingsId, 0);
        game->saveState(true);
    }
}

void SLevelHelp::checkTouch(bool inTouchDistance, float touchX, float touchY) {
    // A hidden button must not swallow the touches of whatever lies under it.
    const float buttonX = static_cast<float>(GameManager::GAME_WIDTH) - BUTTON_RIGHT_OFFSET;
    buttonClicked =
        !buttonHidden && inTouchDistance && Common::distance(touchX, touchY, buttonX, BUTTON_Y) < BUTTON_TOUCH_RADIUS;
}

void SLevelHelp::triggerHelp() {
    if (buttonEnabled && !buttonHidden) {
        if (game->gameSounds != nullptr) {
            game->gameSounds->playSound(game->gameSounds->click, false);
        }
        if (game->videoAdManager != nullptr) {
            if (game->videoAdManager->isVideoLoaded(true)) {
                // Set before showVideo(), so a reward that arrives during that call is already
                // expected.
                helpTriggered = true;
                game->videoAdManager->showVideo(true);
            } else {
                game->videoAdManager->checkReload(true);
            }
        }
    }
    buttonClicked = false;
}

// Rewards this button did not ask for are ignored, and each request is used up by one reward. On
// the level, an active step without a puzzle gains nothing.
void SLevelHelp::onRewarded() {
    if (!helpTriggered) {
        return;
    }
    helpTriggered = false;
    if (isMiniGameActive) {
        if (activeMiniGameSettingsId != -1) {
            makePuzzleStep(activeMiniGameSettingsId);
        }
    } else if (activeHelp < 1) {
        activateNextAvailable();
    } else if (const HelpItem* active = getActiveHelp(); active != nullptr && active->puzzleSettingsId != -1) {
        makePuzzleStep(active->puzzleSettingsId);
    }
}

void SLevelHelp::setMiniGameActive(bool active, int settingsId) {
    isMiniGameActive = active;
    activeMiniGameSettingsId = settingsId;
}

void SLevelHelp::update() {
    buttonSkipPuzzle = false;
    ++arrowTime;
    ++buttonBlinkTime;
    adAvailable = game->videoAdManager != nullptr && game->videoAdManager->isVideoLoaded(true);

    const bool adsAvailable = game->remoteSettingsManager == nullptr || game->remoteSettingsManager->adsAvailable;
    if (!adsAvailable) {
        buttonHidden = true;
        buttonEnabled = false;
    } else {
        const HelpItem* puzzle = currentPuzzleItem();
        if (puzzle == nullptr) {
            if (isMiniGameActive) {
                buttonHidden = true;
            } else {
                buttonHidden = !isAvailable;
                // While a step is shown the button stays visible but off, until updateState()
                // finds the step done.
                buttonEnabled = isAvailable && activeHelp == 0;
            }
        } else {
            const int done = getPuzzleStep(puzzle->puzzleSettingsId);
            const int skipSteps = puzzle->puzzleSkipSteps;
            if (isMiniGameActive) {
                buttonSkipPuzzle = true;
                // 0 skip steps marks a puzzle whose video gives a hint, so one reward is enough;
                // otherwise the button stays on until the count is reached.
                buttonEnabled = skipSteps != 0 || done <= 0;
                buttonHidden = false;
                // Inside a solved or fully skipped puzzle another video would grant nothing.
                if ((skipSteps >= 1 && done >= skipSteps) || processHelpCondition(*puzzle)) {
                    buttonHidden = true;
                    buttonEnabled = false;
                }
            } else {
                buttonSkipPuzzle = skipSteps > 0;
                buttonEnabled = done < skipSteps;
                // A skipped puzzle hides the button until its step counts as done.
                buttonHidden = skipSteps >= 1 && done >= skipSteps;
            }
        }
    }

    float target = 1.0f;
    if (buttonEnabled && !buttonHidden) {
        if (buttonClicked) {
            target = 0.9f;
        } else if ((buttonBlinkTime / 5) % 10 < 2) {
            // A cycle of 50 frames: the button grows for the first 10 and rests for 40.
            target = 1.1f;
        }
    }
    // Each frame covers 30% of what is left: from 1.0 towards 1.1 it goes 1.03, 1.051, so redraw()
    // shows the glow from the second frame.
    buttonScale += (target - buttonScale) * 0.3f;
}

// Works out where an arrow stands and which way it points, in radians. A target off the screen
// gets an arrow at its side edge, turned more and more sideways the farther away it is.
SLevelHelp::ArrowPosition SLevelHelp::getArrowPosition(Vector2 target, int arrowLocation) const {
    const int width = GameManager::GAME_WIDTH;
    // At least 1, since it is the divisor of the wrap below even before a level has set its
    // length.
    const int length = std::max(1, game->totalLength);
    ArrowPosition at;
    // The shorter way round the looping panorama: with length 6000, levelX 100 and a target at
    // 5900, 8800 wraps to 2800 and gives -200, just left of the screen instead of far to the
    // right.
    const int tx =
        Common::mod(static_cast<int>(target.x - game->levelX + static_cast<float>(length / 2)), length) - length / 2;
    const float ty = target.y;
    at.beyond = std::max(0, std::abs(width / 2 - tx) - width / 2);
    const float k = static_cast<float>(std::min(at.beyond, 200)) / SIDE_FULL_DISTANCE;

    // -1 forces an arrow from the top edge and 0 picks the edge farther from the target; other
    // values come from the bottom.
    const bool fromAbove = arrowLocation == -1 || (arrowLocation == 0 && ty > static_cast<float>(MID_HEIGHT));
    const float edgeY = fromAbove ? 0.0f : static_cast<float>(SCREEN_HEIGHT);
    at.angle = Math::atan2(ty - edgeY, static_cast<float>(tx - width / 2));

    const float sideY = tx > width / 2 && buttonSkipPuzzle ? BELOW_CAPTION_Y : static_cast<float>(MID_HEIGHT);
    // k slides the arrow from the target's height to the side height: 100 units off the screen k
    // is 0.5, so a target at 120 with a side height of 320 puts it at 220.
    at.y = ty + k * (sideY - ty);

    if (tx < ARROW_SIDE_DIST) {
        at.x = static_cast<float>(ARROW_SIDE_DIST);
        // On the left the angle is nearer PI when coming from above and nearer -PI from below, so
        // blending to the matching sign keeps the arrow from swinging the long way round.
        const float side = fromAbove ? Math::PI : -Math::PI;
        at.angle += k * (side - at.angle);
    } else if (tx > width - ARROW_SIDE_DIST) {
        at.x = static_cast<float>(width - ARROW_SIDE_DIST);
        at.angle += k * (0.0f - at.angle);
    } else {
        at.x = static_cast<float>(tx);
    }
    return at;
}

std::string SLevelHelp::text(const std::string& key, const std::vector<std::string>& params) const {
    return game->resourcesManager != nullptr ? game->resourcesManager->getText(key, params) : key;
}

// Fits the cloud round the caption. Only the right half of the ellipse is measured, because the
// lines are centred and both sides are alike.
SLevelHelp::CaptionPlace SLevelHelp::placeCaption(const core::misc::DrawFont& font, const std::string& caption,
                                                  float gameWidth, Vector2 cloudSize) {
    CaptionPlace place;
    // Lines as far apart as the glyphs of the font, and of the glyph font it links, reach above and below.
    const Vector2 ink = font.getLineInk();
    // With the character height added back this is the ink height plus the gap, the same step that
    // pitch scales.
    place.lineDistance = ink.y - ink.x - static_cast<float>(font.getCharHeight()) + CAPTION_LINE_GAP;
    const float pitch = CAPTION_SCALE * (ink.y - ink.x + CAPTION_LINE_GAP);
    const std::vector<float> lines = font.lineWidths(caption, CAPTION_WIDTH, CAPTION_SCALE);
    const float height = pitch * static_cast<float>(lines.size()) - CAPTION_SCALE * CAPTION_LINE_GAP;
    // The cloud's scale: as tall as the ink needs (up to the side arrow's place), then as wide as needed for
    // the ellipse, shrunk by a margin, to hold every corner of every line's ink.
    const float a = cloudSize.x / 2.0f;
    const float b = cloudSize.y / 2.0f;
    const float inside = 1.0f / (CLOUD_MARGIN * CLOUD_MARGIN);
    std::vector<Vector2> corners; // from the middle, in the unscaled cloud's half-axes
    for (std::size_t n = 0; n < lines.size() && a > 0.0f && b > 0.0f; ++n) { // a cloud without a picture keeps 1
        for (float y : {pitch * static_cast<float>(n), pitch * static_cast<float>(n) + CAPTION_SCALE * (ink.y - ink.x)}) {
            corners.push_back({lines[n] / 2.0f / a, (y - height / 2.0f) / b});
        }
    }
    float tall = 1.0f;
    for (const Vector2& c : corners) {
        // The even scale at which this corner lies on the shrunk ellipse: (0.9, 0.6) gives 1.08 *
        // sqrt(1.17), about 1.17.
        tall = std::max(tall, std::sqrt((c.x * c.x + c.y * c.y) / inside));
    }
    place.cloudScale.y = corners.empty() ? 1.0f : std::min(tall, (BELOW_CAPTION_Y - CLOUD_Y) / cloudSize.y);
    place.cloudScale.x = 1.0f;
    for (const Vector2& c : corners) {
        // The height is settled, so only the width can make room: with a height scale of 1, (0.9,
        // 0.6) leaves about 0.5 of room and needs a width scale of about 1.28. No room at all
        // means no width would do, and the cap is taken.
        const float dy = c.y / place.cloudScale.y;
        const float room = inside - dy * dy;
        place.cloudScale.x = std::max(place.cloudScale.x, room > 0.0f ? c.x / std::sqrt(room) : MAX_CLOUD_WIDENING);
    }
    place.cloudScale.x = std::min(place.cloudScale.x, MAX_CLOUD_WIDENING);
    // The right and top edges are fixed, so a larger cloud grows to the left and down.
    place.middle = {gameWidth - CLOUD_RIGHT_GAP - place.cloudScale.x * a, CLOUD_Y + place.cloudScale.y * b};
    // ink.x is where the ink starts relative to the line's own y, so it is taken off to put the
    // ink, not the line, at the top of the block.
    place.firstLineY = place.middle.y - height / 2.0f - CAPTION_SCALE * ink.x;
    return place;
}

SLevelHelp::ButtonLook SLevelHelp::getButtonLook() const {
    const std::string adLine = text(adAvailable ? "help_ad" : "help_no_ad");
    const HelpItem* puzzle = currentPuzzleItem();
    // Checked first because update() sets buttonSkipPuzzle for this kind of puzzle too.
    if (isMiniGameActive && puzzle != nullptr && puzzle->puzzleSkipSteps == 0) {
        // A puzzle whose video grants a hint inside it rather than a skip.
        if (getPuzzleStep(puzzle->puzzleSettingsId) > 0) {
            return {6, ""};
        }
        return {buttonEnabled ? 5 : 7, text("help_hint") + "\n" + adLine};
    }
    if (buttonSkipPuzzle) {
        const int frame = buttonEnabled ? 3 : 4;
        const std::string lines = text("help_skip") + "\n" + adLine;
        if (puzzle == nullptr) {
            return {frame, lines};
        }
        const int count = getPuzzleStep(puzzle->puzzleSettingsId);
        const int total = puzzle->puzzleSkipSteps;
        if (count >= total) {
            return {frame, ""};
        }
        if (!adAvailable) {
            return {frame, lines};
        }
        const int left = total - count;
        const std::vector<std::string> params = {"count", std::to_string(count), "total", std::to_string(total),
                                                 "left",  std::to_string(left)};
        // Of 3 steps with 1 done, 2 are left and help_steps is used; with 2 done it is help_step.
        return {frame, lines + "\n" + text(left > 1 ? "help_steps" : "help_step", params)};
    }
    if (activeHelp > 0) {
        return {1, ""};
    }
    return {buttonEnabled ? 0 : 2, text("help_hint") + "\n" + adLine};
}

// distance runs along the arrow's angle from its place, so a negative one stands it back from the
// target. The sprite is turned about the middle of its right end.
void SLevelHelp::drawArrow(core::graphics::GameCanvas& canvas, const SimpleSprite& sprite, const ArrowPosition& at,
                           int frame, float distance) const {
    sprite.draw(canvas, at.x + distance * Math::cos(at.angle), at.y + distance * Math::sin(at.angle), frame,
                {1.0f, 1.0f}, at.angle * 180.0f / Math::PI, {1.0f, 0.5f});
}

void SLevelHelp::redraw(core::graphics::GameCanvas& canvas) {
    const float width = static_cast<float>(GameManager::GAME_WIDTH);
    const HelpItem* active = getActiveHelp();
    if (active != nullptr && isElementPositionShown(active->elementId, active->positionId)) {
        // Swings between 0 and 30, so distance runs from -10 to -40 and the arrow taps towards the
        // target.
        const float bob = Math::abs(30.0f * Math::cos(static_cast<float>(arrowTime) * 0.1f));
        const float distance = -10.0f - bob;
        const ArrowPosition main =
            getArrowPosition(getElementPosition(active->elementId, active->positionId), active->arrowLocation);
        const int frame = active->inventoryId >= 0 ? 1 : 0;
        // Extra arrows are drawn before the main one, which therefore lies on top. Comparing x
        // with == works because arrows held at the same side get the very same constant.
        for (const HelpExtraItem& extra : active->extraItems) {
            const ArrowPosition other =
                getArrowPosition(getElementPosition(extra.elementId, extra.positionId), extra.arrowLocation);
            // Both on the same screen side pointing nearly the same way: one arrow says it.
            if (other.x == main.x && other.beyond != 0 && main.beyond != 0 &&
                Common::getAnglesStep(other.angle, main.angle) <= SAME_SIDE_ANGLE) {
                continue;
            }
            // The extra sheet has a single frame, so a step with an item picture shows its main arrow only.
            drawArrow(canvas, *arrow2Sprite, other, frame, distance);
        }
        drawArrow(canvas, *arrow1Sprite, main, frame, distance);
        if (active->inventoryId >= 0 && inventorySprite) {
            const float back = distance - ITEM_BEHIND_ARROW;
            inventorySprite->draw(canvas, main.x + back * Math::cos(main.angle), main.y + back * Math::sin(main.angle),
                                  active->inventoryId, {ITEM_SCALE, ITEM_SCALE}, 0.0f, {0.5f, 0.5f});
        }
    }

    if (buttonHidden) {
        return;
    }
    canvas.setDrawOwner(DrawOwner::HELP_BUTTON);
    const ButtonLook look = getButtonLook();
    const core::misc::DrawFont* font =
        game->resourcesManager != nullptr ? game->resourcesManager->defaultFont.get() : nullptr;
    buttonSprite->draw(canvas, width - BUTTON_RIGHT_OFFSET, BUTTON_Y, look.frame, {buttonScale, buttonScale}, 0.0f,
                       {0.5f, 0.5f});
    // The glow goes with the blink alone: only its target of 1.1 takes the scale past 1.05.
    if (!buttonSkipPuzzle && buttonScale > 1.05f) {
        buttonEffectSprite->draw(canvas, width - 126.0f, 105.0f, 0);
    }
    if (!look.caption.empty()) {
        const Vector2 cloud{static_cast<float>(cloudSprite->getWidth()), static_cast<float>(cloudSprite->getHeight())};
        if (font == nullptr) {
            cloudSprite->draw(canvas, width - CLOUD_RIGHT_GAP - cloud.x, CLOUD_Y, 0);
            return;
        }
        const CaptionPlace place = placeCaption(*font, look.caption, width, cloud);
        cloudSprite->draw(canvas, place.middle.x - place.cloudScale.x * cloud.x / 2.0f, CLOUD_Y, 0, place.cloudScale,
                          0.0f, {0.0f, 0.0f});
        font->textOut(&canvas, place.middle.x, place.firstLineY, look.caption, place.lineDistance, CAPTION_WIDTH,
                      core::misc::DrawFont::ALIGN_CENTER, CAPTION_SCALE);
    }
}

} // namespace com::velk::quillmoor::scenes::game::common
