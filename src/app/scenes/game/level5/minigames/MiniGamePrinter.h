#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
}

namespace com::velk::quillmoor::scenes::game::level5::minigames {

class ModelPrinter;

// The t-shirt printer up close: the player traces the t-shirt outline and its motif with a finger,
// then presses print. The gauge climbs to how well the drawing covers the template; above 95 % the
// t-shirt is printed and the printer closes itself.
class MiniGamePrinter : public common::SMiniGame {
public:
    static constexpr int HIT_BUTTON_1 = 0;
    static constexpr int HIT_BUTTON_2 = 1;
    static constexpr int BUTTON_CLEAR = 0;
    static constexpr int BUTTON_PRINT = 1;
    static constexpr int MAX_LINES = 50;
    static constexpr int MAX_POINTS = 100;
    static constexpr int PRINT_ID_TSHIRT1 = 0;
    static constexpr int PRINT_ID_TSHIRT2 = 1;
    // The drawing area, x from the canvas middle: lines start strictly inside it and are kept in it.
    static constexpr float AREA_LEFT = -195.0f;
    static constexpr float AREA_RIGHT = 200.0f;
    static constexpr float AREA_TOP = 165.0f;
    static constexpr float AREA_BOTTOM = 530.0f;
    // A finger must move this far before its place becomes a point of the line.
    static constexpr float POINT_STEP = 20.0f;
    // A drawn and a template point nearer than this cover each other.
    static constexpr float HIT_DISTANCE = 22.0f;
    static constexpr float PASS_QUALITY = 0.95f;
    static constexpr float MIN_QUALITY = 0.03f;
    static constexpr int CALC_TIME = 15;
    static constexpr int CLOSE_TIME = 30;

    using Points = std::vector<core::misc::Vector2>;
    // The t-shirt outline, then the motifs of t-shirt 2 and t-shirt 1; x from the canvas middle.
    static const Points POINTS1;
    static const Points POINTS2;
    static const Points POINTS3;

    MiniGamePrinter(Level5* level, ModelPrinter* model, int printId);
    ~MiniGamePrinter() override;

    void resetGame();
    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void calcQuality();
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // The template of a motif: the outline and the motif, without the points no finger can reach.
    static Points templateFor(int printId);
    static bool isDrawable(core::misc::Vector2 point);
    // How well the drawing covers the template, 0.03 to 1: every drawn point near a template point
    // and every template point near a drawn point counts as a hit, everything else as a miss.
    static float quality(const Points& drawn, const Points& templatePoints);

    // Lines started, the points the active one holds, and whether a finger is drawing it.
    int linesCount() const;
    int getActiveLineLength() const { return activeLineLength; }
    bool isDragged() const { return dragged; }
    int getCalcTime() const { return calcTime; }
    int getActiveIcon() const { return activeIcon; }
    float getPrintQuality() const { return printQuality; }
    float getTargetQuality() const { return targetQuality; }
    // Every point drawn so far (the one under the finger too).
    Points drawnPoints() const;

private:
    int buttonAt(int hitX, int hitY) const;

    ModelPrinter* model;
    int printId;
    Points templatePoints;
    common::HitAreasList hitAreasList;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> frameSprite;
    std::unique_ptr<core::graphics::SimpleSprite> buttonSprite;
    std::unique_ptr<core::graphics::SimpleSprite> image1Sprite;
    std::unique_ptr<core::graphics::SimpleSprite> image2Sprite;
    std::unique_ptr<core::graphics::SimpleSprite> image3Sprite;
    std::unique_ptr<core::graphics::SimpleSprite> iconsSprite;
    std::unique_ptr<core::graphics::SimpleSprite> lineSprite;
    int gameFinishTime = 0;
    int calcTime = 0;
    // 0 the percentage, 1 the failure icon, 2 the success icon.
    int activeIcon = 0;
    float printQuality = 0.0f;
    float targetQuality = 0.0f;
    bool dragged = false;
    int activeLine = 0;
    int activeLineLength = 0;
    std::array<float, 2> buttonsScale{1.0f, 1.0f};
    int pressedButtonId = -1;
    // An empty line is a slot not used yet; a used one holds MAX_POINTS points, (0, 0) where not drawn.
    std::array<Points, MAX_LINES> points;
};

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
