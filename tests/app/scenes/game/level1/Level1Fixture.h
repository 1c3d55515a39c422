#pragma once

#include <map>

#include "app/scenes/game/level1/Level1GameFixture.h"
#include "app/scenes/game/level1/elements/ElementFridge.h"
#include "core/misc/Types.h"

namespace com::velk::testing::level1 {

namespace l1 = quillmoor::scenes::game::level1;
using quillmoor::managers::SettingsManager;
using quillmoor::scenes::ScenesCodes;
using quillmoor::scenes::game::Game;
using C = l1::Level1Constants;
using FridgeElement = l1::elements::ElementFridge;

// Level 1 opened with the slots a test gives, and ways to tap the fridge by its own coordinates.
class Level1Fixture : public Level1GameFixture {
protected:
    // Level 1 with the given slots already stored, ready for input.
    void openLevel(const std::map<int, int>& slots = {}) {
        ASSERT_TRUE(startGame()) << "the common resources never loaded";
        for (const auto& [slot, value] : slots) {
            settings().setState(1, slot, value);
        }
        settings().activeLevel = 1;
        h.scenes().setScene(ScenesCodes::SCENE_GAME);
        ASSERT_TRUE(h.runUntil(
            [&] {
                Game* g = h.scenes().sceneAs<Game>();
                return h.scenes().getSceneCode() == ScenesCodes::SCENE_GAME && g != nullptr && g->isLevelReady() &&
                       !g->isAnimated();
            },
            300))
            << "level 1 never became ready";
        game = h.scenes().sceneAs<Game>();
        level = dynamic_cast<l1::Level1*>(game->getLevel());
        ASSERT_NE(level, nullptr);
        fridge = element<FridgeElement>(l1::Level1Elements::KIND_FRIDGE);
        ASSERT_NE(fridge, nullptr);
    }

    // Leaves for the chapter menu and comes back, as a player reopening the level.
    void reopenLevel() {
        h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
        ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
        game = nullptr;
        level = nullptr;
        fridge = nullptr;
        openLevel();
    }

    // Canvas point of a point given in the fridge's own coordinates.
    core::misc::Vector2 at(float lx, float ly) const {
        return {static_cast<float>(game->getDrawX(fridge->getX())) + lx, static_cast<float>(fridge->getY()) + ly};
    }
    void tapFridge(float lx, float ly) {
        const core::misc::Vector2 p = at(lx, ly);
        h.tap(p.x, p.y);
    }
    // The same tap offered to the fridge alone: whether it took it.
    bool offerFridge(float lx, float ly) {
        const core::misc::Vector2 p = at(lx, ly);
        return fridge->hitTest(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    FridgeElement* fridge = nullptr;
};

// Every lock open; lock 11 (slot 15) and the keypad (16) as given.
inline std::map<int, int> locksOpen(bool lock11, bool keypad) {
    std::map<int, int> slots;
    for (int s = C::STATE_LOCK_1; s <= C::STATE_LOCK_10; ++s) {
        slots[s] = 1;
    }
    slots[C::STATE_LOCK_11] = lock11 ? 1 : 0;
    slots[C::STATE_ELOCK_12] = keypad ? 1 : 0;
    return slots;
}

} // namespace com::velk::testing::level1
