#pragma once

#include <array>
#include <memory>

#include "app/scenes/game/common/SMiniGame.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
}

namespace com::velk::quillmoor::scenes::game::level3::minigames {

class ModelBook;

// The book open on the table: number tokens dragged from the left page into three places on the
// right, which must add up to 30. A token dropped off the places glides home.
class MiniGameBook : public common::SMiniGame {
public:
    static constexpr int CLOSE_TIME = 50;
    static constexpr float TOUCH_RADIUS = 30.0f;
    static constexpr std::array<core::misc::Vector2, 8> NUM_POSITIONS = {
        {{-167, 192}, {-54, 204}, {-115, 244}, {-166, 293}, {-54, 291}, {-111, 341}, {-162, 397}, {-52, 381}}};
    static constexpr std::array<core::misc::Vector2, 3> ANSWER_POSITIONS = {{{39, 215}, {108, 197}, {174, 211}}};

    MiniGameBook(Level3* level, ModelBook* model);
    ~MiniGameBook() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;
    // Token id goes on top of the others.
    void setDrawOrder(int id);

    int getSelectedNum() const { return selectedNum; }
    // A token's present place, x from cx.
    core::misc::Vector2 tokenAt(int id) const;
    const std::array<int, 8>& getDrawOrder() const { return numDrawOrder; }

private:
    // Where the token belongs now: its answer place or its home.
    core::misc::Vector2 targetOf(int id) const;
    static bool touches(core::misc::Vector2 place, int hitX, int hitY);

    ModelBook* model;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> circleSprite;
    int gameFinishTime = 0;
    int selectedNum = -1;
    std::array<core::misc::PhysicsObject, 8> numList{};
    std::array<int, 8> numDrawOrder{0, 1, 2, 3, 4, 5, 6, 7};
};

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
