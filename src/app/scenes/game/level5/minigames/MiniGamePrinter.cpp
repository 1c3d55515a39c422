/*
 * Scores a finger drawing against a list of template points and finishes the puzzle when the match
 * is close enough. hitTest starts lines and handles the two buttons, update adds points while the
 * finger moves, and redraw joins them with a stretched line picture. Letting go on print makes
 * calcQuality set targetQuality; update then raises printQuality to it, counts calcTime down and
 * only after that decides between success and failure. Stored points have x relative to the canvas
 * middle, so input subtracts half the canvas width and drawing adds it back.
 */
#include "app/scenes/game/level5/minigames/MiniGamePrinter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/minigames/ModelPrinter.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/DrawFont.h"
#include "core/misc/GameAction.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level5::minigames {

using common::ElementParts;
using core::graphics::SimpleSprite;
using core::misc::Common;
using core::misc::DrawFont;
using core::misc::Vector2;

namespace {
constexpr float BUTTON_Y = 580.0f;
constexpr float CLEAR_X = -47.0f;
constexpr float PRINT_X = 63.0f;
constexpr int BUTTON_RADIUS = 50;
constexpr float PRESSED_SCALE = 0.9f;
constexpr float LINE_PIVOT_X = 0.05f;
// The line picture's rounded ends overlap by this much.
constexpr float LINE_END = 5.0f;
constexpr float TEXT_SCALE = 0.55f;
// Larger than any distance inside the drawing area, whose diagonal is about 538, so with no points
// to compare against the result counts as a miss.
constexpr float NO_POINT_SEARCH = 999.0f;

// (0, 0) can mark an unused place because stored points have y of at least AREA_TOP, 165.
bool isEmptyPoint(Vector2 p) {
    return p.x == 0.0f && p.y == 0.0f;
}
} // namespace

const MiniGamePrinter::Points MiniGamePrinter::POINTS1 = {
    {-152, 196}, {-117, 194}, {-83, 196},  {-50, 196},  {-17, 201},  {16, 201},   {48, 196},   {79, 191},
    {111, 187},  {147, 187},  {174, 201},  {184, 230},  {184, 260},  {178, 287},  {156, 298},  {131, 307},
    {127, 335},  {129, 362},  {134, 390},  {136, 419},  {136, 446},  {131, 478},  {111, 498},  {79, 505},
    {48, 505},   {13, 505},   {-17, 505},  {-47, 505},  {-78, 503},  {-107, 496}, {-124, 473}, {-127, 444},
    {-127, 416}, {-129, 390}, {-127, 362}, {-124, 340}, {-122, 315}, {-145, 307}, {-167, 295}, {-177, 271},
    {-177, 243}, {-170, 216}};
const MiniGamePrinter::Points MiniGamePrinter::POINTS2 = {
    {-12, 407}, {19, 295},  {33, 877},  {59, 323},  {86, 331},  {72, 351},  {55, 370},  {58, 395},
    {55, 424},  {32, 416},  {10, 404},  {1, 271},   {-30, 416}, {-50, 416}, {-47, 395}, {-41, 373},
    {-58, 358}, {-78, 340}, {-67, 327}, {-44, 320}, {-24, 311}, {-12, 291}};
const MiniGamePrinter::Points MiniGamePrinter::POINTS3 = {
    {-72, 294}, {-42, 298}, {-37, 323}, {-58, 337}, {-81, 320}, {-17, 275}, {7, 263},   {28, 280},
    {23, 306},  {-4, 314},  {-20, 298}, {62, 294},  {48, 314},  {62, 335},  {85, 334},  {96, 315},
    {85, 295},  {5, 337},   {28, 342},  {48, 357},  {53, 382},  {48, 405},  {33, 422},  {13, 433},
    {-11, 433}, {-31, 422}, {-42, 402}, {-42, 377}, {-34, 355}, {-17, 342}};

// Any motif other than PRINT_ID_TSHIRT2 is treated as t-shirt 1, so the template and the picture
// drawn in redraw agree.
MiniGamePrinter::MiniGamePrinter(Level5* level, ModelPrinter* printer, int motif)
    : SMiniGame(level->game), model(printer), printId(motif == PRINT_ID_TSHIRT2 ? PRINT_ID_TSHIRT2 : PRINT_ID_TSHIRT1) {
    helpSettingsId = Level5Constants::HELP_PRINTER;
    templatePoints = templateFor(printId);
    const std::size_t given = POINTS1.size() + (printId == PRINT_ID_TSHIRT2 ? POINTS2.size() : POINTS3.size());
    if (templatePoints.size() != given) {
        // A point no finger can reach would count as missed in every drawing.
        platform::Log::line("Level 5: the printer leaves " + std::to_string(given - templatePoints.size()) +
                            " template points outside the drawing area out");
    }
    // The areas are stored relative to the canvas middle; buttonAt passes half the canvas width as
    // the offset to match.
    hitAreasList.add(HIT_BUTTON_1, {CLEAR_X, BUTTON_Y}, BUTTON_RADIUS);
    hitAreasList.add(HIT_BUTTON_2, {PRINT_X, BUTTON_Y}, BUTTON_RADIUS);
    const auto& atlas = level->levelResources->miniGamesAtlas;
    background = std::make_unique<SimpleSprite>(atlas, "big_print_bg", 1, 1);
    frameSprite = std::make_unique<SimpleSprite>(atlas, "big_print_frame", 1, 1);
    buttonSprite = std::make_unique<SimpleSprite>(atlas, "big_print_button", 2, 1);
    image1Sprite = std::make_unique<SimpleSprite>(atlas, "big_print_image1", 1, 1);
    image2Sprite = std::make_unique<SimpleSprite>(atlas, "big_print_image2", 1, 1);
    image3Sprite = std::make_unique<SimpleSprite>(atlas, "big_print_image3", 1, 1);
    iconsSprite = std::make_unique<SimpleSprite>(atlas, "big_print_icons", 2, 1);
    lineSprite = std::make_unique<SimpleSprite>(atlas, "big_print_line", 1, 1);
    resetGame();
}

// Must stay in this file, where SimpleSprite is a complete type for the unique_ptr members.
MiniGamePrinter::~MiniGamePrinter() = default;

bool MiniGamePrinter::isDrawable(Vector2 p) {
    return p.x >= AREA_LEFT && p.x <= AREA_RIGHT && p.y >= AREA_TOP && p.y <= AREA_BOTTOM;
}

// Keeps the outline first and then the motif, each filtered by isDrawable. For t-shirt 2 the 42
// outline and 22 motif points give 63, since (33, 877) lies below the bottom edge at 530.
MiniGamePrinter::Points MiniGamePrinter::templateFor(int motif) {
    Points result;
    for (const Points* list : {&POINTS1, motif == PRINT_ID_TSHIRT2 ? &POINTS2 : &POINTS3}) {
        std::copy_if(list->begin(), list->end(), std::back_inserter(result), isDrawable);
    }
    return result;
}

// Also cancels a running evaluation: with calcTime and targetQuality at zero, update reaches no
// verdict. dragged and activeLineLength are reset together with the lines, or update could index
// into an emptied vector.
void MiniGamePrinter::resetGame() {
    for (Points& line : points) {
        line.clear();
    }
    dragged = false;
    activeLineLength = 0;
    calcTime = 0;
    activeIcon = 0;
    printQuality = 0.0f;
    targetQuality = 0.0f;
}

int MiniGamePrinter::buttonAt(int hitX, int hitY) const {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, GameManager::GAME_WIDTH / 2, 0);
    if (ElementParts::isHit(hits, HIT_BUTTON_1)) {
        return BUTTON_CLEAR;
    }
    return ElementParts::isHit(hits, HIT_BUTTON_2) ? BUTTON_PRINT : -1;
}

bool MiniGamePrinter::hitTest(int hitX, int hitY, bool release, bool) {
    const int a = GameManager::GAME_WIDTH / 2;
    if (!model->gameCompleted) {
        const int button = buttonAt(hitX, hitY);
        if (release) {
            // A button acts only when the finger goes up on the same one it went down on; sliding
            // off before letting go cancels the press.
            if (button >= 0 && button == pressedButtonId) {
                ElementParts::playSound(*game, &managers::GameSounds::click);
                if (button == BUTTON_PRINT) {
                    ElementParts::playSound(*game, &managers::GameSounds::printer);
                    calcQuality();
                    calcTime = CALC_TIME;
                } else {
                    resetGame();
                }
            }
            dragged = false;
            pressedButtonId = -1;
        } else if (button >= 0) {
            pressedButtonId = button;
            // The button test comes before the drawing test, so a press on a button does not start
            // a line.
            ElementParts::playSound(*game, &managers::GameSounds::click);
        } else if (calcTime == 0 && hitX > a + AREA_LEFT && hitX < a + AREA_RIGHT && hitY > AREA_TOP &&
                   hitY < AREA_BOTTOM) {
            // Each press takes a fresh slot, so earlier lines stay. Once all MAX_LINES slots are
            // used, a press draws nothing until the player clears.
            const auto slot = std::find_if(points.begin(), points.end(), [](const Points& l) { return l.empty(); });
            if (slot != points.end()) {
                activeLine = static_cast<int>(slot - points.begin());
                // The full length is allocated at once, so update can write by index up to
                // MAX_POINTS - 1 without growing the line.
                slot->assign(MAX_POINTS, Vector2{0.0f, 0.0f});
                (*slot)[0] = {static_cast<float>(hitX - a), static_cast<float>(hitY)};
                activeLineLength = 1;
                dragged = true;
            }
        }
    }
    return hitX >= a - 300 && hitX < a + 300 && hitY >= 0 && hitY < 640;
}

// Includes the point that still follows the finger, which activeLineLength does not count yet.
MiniGamePrinter::Points MiniGamePrinter::drawnPoints() const {
    Points drawn;
    for (const Points& line : points) {
        std::copy_if(line.begin(), line.end(), std::back_inserter(drawn), [](Vector2 p) { return !isEmptyPoint(p); });
    }
    return drawn;
}

int MiniGamePrinter::linesCount() const {
    return static_cast<int>(std::count_if(points.begin(), points.end(), [](const Points& l) { return !l.empty(); }));
}

// Comparing both ways stops two shortcuts: a short accurate stroke leaves template points
// uncovered, and scribbling everywhere adds drawn points far from the template.
float MiniGamePrinter::quality(const Points& drawn, const Points& templ) {
    int hits = 0;
    int misses = 0;
    const auto nearest = [](Vector2 p, const Points& others) {
        float best = NO_POINT_SEARCH;
        for (Vector2 o : others) {
            best = std::min(best, Common::distance(p.x, p.y, o.x, o.y));
        }
        return best;
    };
    for (const Points* from : {&drawn, &templ}) {
        const Points& to = from == &drawn ? templ : drawn;
        for (Vector2 p : *from) {
            (nearest(p, to) < HIT_DISTANCE ? hits : misses) += 1;
        }
    }
    if (hits + misses == 0) {
        return MIN_QUALITY;
    }
    // Half hits or fewer end at MIN_QUALITY. Passing needs more than 97.5 % hits: 98 of 100 gives
    // 0.96 and passes, 97 of 100 gives 0.94 and fails.
    const float share = static_cast<float>(hits) / static_cast<float>(hits + misses);
    return std::max(MIN_QUALITY, (share - 0.5f) * 2.0f);
}

// Starts the gauge from zero again and swaps an earlier failure icon back to the percentage. The
// caller sets calcTime, without which update would give no verdict.
void MiniGamePrinter::calcQuality() {
    targetQuality = quality(drawnPoints(), templatePoints);
    activeIcon = 0;
    printQuality = 0.0f;
}

void MiniGamePrinter::update() {
    if (model->gameCompleted) {
        gameFinishTime += 1;
        // The window closes on the 31st update after completion, which leaves the success icon
        // visible meanwhile.
        if (gameFinishTime > CLOSE_TIME) {
            game->closeMiniGame();
            return;
        }
    }
    const int a = GameManager::GAME_WIDTH / 2;
    // The lower bound keeps the look back at the previous point valid, the upper bound keeps the
    // write inside the line.
    if (dragged && activeLineLength > 0 && activeLineLength < MAX_POINTS) {
        Points& line = points[static_cast<std::size_t>(activeLine)];
        const Vector2 touch = game->gameAction->currentPosition;
        const Vector2 p{std::clamp(touch.x - static_cast<float>(a), AREA_LEFT, AREA_RIGHT),
                        std::clamp(touch.y, AREA_TOP, AREA_BOTTOM)};
        // The next place is overwritten each frame and becomes fixed once it is more than
        // POINT_STEP from the last fixed point. With that point at x 0 and the same y, a finger at
        // 12 only moves the line's end, while at 25 the point is kept. On release the loose end
        // stays as part of the drawing.
        line[static_cast<std::size_t>(activeLineLength)] = p;
        const Vector2 last = line[static_cast<std::size_t>(activeLineLength - 1)];
        if (Common::distance(p.x, p.y, last.x, last.y) > POINT_STEP) {
            activeLineLength += 1;
            if (activeLineLength >= MAX_POINTS) {
                dragged = false;
            }
        }
    }
    for (int i = 0; i < 2; ++i) {
        float& s = buttonsScale[static_cast<std::size_t>(i)];
        // Halves the remaining gap each frame: a pressed button goes from 1.0 to 0.95, then 0.925,
        // towards 0.9. The button ids double as indices here.
        s += ((i == pressedButtonId ? PRESSED_SCALE : 1.0f) - s) * 0.5f;
    }
    // The countdown waits until the gauge has arrived. Towards a target of 1.0 the first step is
    // 0.031; the small constant keeps the last steps from fading out, and min lands exactly on the
    // target so that this test ends.
    if (printQuality < targetQuality) {
        printQuality = std::min(targetQuality, printQuality + (targetQuality - printQuality) * 0.03f + 0.001f);
        return;
    }
    if (calcTime > 0) {
        calcTime -= 1;
        if (calcTime == 0) {
            // On failure the lines are kept, so the player can add to them and print again.
            if (targetQuality > PASS_QUALITY) {
                ElementParts::playSound(*game, &managers::GameSounds::complete);
                model->setGameComplete();
                activeIcon = 2;
            } else {
                ElementParts::playSound(*game, &managers::GameSounds::errorVoice);
                activeIcon = 1;
            }
        }
    }
}

void MiniGamePrinter::redraw(core::graphics::GameCanvas& canvas) {
    const float a = static_cast<float>(GameManager::GAME_WIDTH / 2);
    background->draw(canvas, a - 221, 130, 0);
    image1Sprite->draw(canvas, a - 194, 174, 0);
    if (printId == PRINT_ID_TSHIRT2) {
        image2Sprite->draw(canvas, a - 95, 261, 0);
    } else {
        image3Sprite->draw(canvas, a - 97, 253, 0);
    }
    // A line picture too narrow for its ends cannot be stretched to a length.
    const float lineLength = static_cast<float>(lineSprite->getWidth()) - LINE_END;
    // Points fill a line from the front, so a drawn next point implies a drawn current one. A line
    // with a single point shows nothing.
    for (const Points& line : points) {
        for (std::size_t j = 0; lineLength > 0.0f && j + 1 < line.size(); ++j) {
            const Vector2 p = line[j];
            const Vector2 next = line[j + 1];
            if (isEmptyPoint(next)) {
                continue;
            }
            const float d = Common::distance(p.x, p.y, next.x, next.y);
            const float angle = std::atan2(next.y - p.y, next.x - p.x) * 180.0f / std::numbers::pi_v<float>;
            // Stretched along its length only, then turned about a pivot near its left end, so the
            // piece starts at p and reaches next.
            lineSprite->draw(canvas, p.x + a, p.y, 0, {d / lineLength, 1.0f}, angle, {LINE_PIVOT_X, 0.5f});
        }
    }
    // Drawn after the lines, so the frame lies over them.
    frameSprite->draw(canvas, a - 274, 42, 0);
    if (activeIcon == 0) {
        const DrawFont* font = game->resourcesManager != nullptr ? game->resourcesManager->defaultFont.get() : nullptr;
        if (font != nullptr) {
            // The cast cuts off the fraction: 0.949 shows as 94%.
            const int percent = static_cast<int>(printQuality * 100.0f);
            font->textOut(&canvas, a, 87, std::to_string(percent) + "%", 0.0f, 0, DrawFont::ALIGN_CENTER,
                          {TEXT_SCALE, TEXT_SCALE});
        }
    } else {
        iconsSprite->draw(canvas, a - 33, 78, activeIcon - 1);
    }
    buttonSprite->draw(canvas, a + CLEAR_X, BUTTON_Y, 1, {buttonsScale[0], buttonsScale[0]}, 0.0f, {0.5f, 0.5f});
    buttonSprite->draw(canvas, a + PRINT_X, BUTTON_Y, 0, {buttonsScale[1], buttonsScale[1]}, 0.0f, {0.5f, 0.5f});
}

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
