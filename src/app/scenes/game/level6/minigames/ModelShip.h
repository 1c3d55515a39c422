#pragma once

#include <array>
#include <vector>

#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level6::minigames {

// What lasts of the wrecked ship: its four barrels (in the sea or on a stretch of deck), the anchor
// on its chain path, and the bomb, key, rod and anchor it gives. Positions are relative to the ship.
class ModelShip {
public:
    static constexpr int BARRELS_COUNT = 4;
    // The resting y of a barrel afloat.
    static constexpr int WATER_LEVEL = 575;
    static constexpr std::array<int, BARRELS_COUNT> BARREL_WEIGHTS = {29, 12, 12, 50};
    static constexpr int ANCHOR_POINTS = 12;
    static constexpr std::array<core::misc::Vector2, ANCHOR_POINTS> ANCHOR_PATH = {{{-515, 469},
                                                                                    {-328, 469},
                                                                                    {-328, 557},
                                                                                    {-102, 557},
                                                                                    {-102, 472},
                                                                                    {71, 472},
                                                                                    {71, 558},
                                                                                    {248, 558},
                                                                                    {248, 478},
                                                                                    {357, 478},
                                                                                    {357, 533},
                                                                                    {474, 533}}};
    // Barrels 0 and 3 start aboard, 1 and 2 afloat.
    static constexpr std::array<core::misc::Vector2, BARRELS_COUNT> BARREL_INIT_POSITIONS = {
        {{-471, 359}, {-390, 575}, {-121, 575}, {315, 426}}};
    struct Zone {
        int minX;
        int maxX;
        int deckY;
    };
    static constexpr int ZONES_COUNT = 3;
    static constexpr std::array<Zone, ZONES_COUNT> SHIP_BARREL_ZONES = {
        {{-580, -331, 380}, {-331, -10, 420}, {172, 322, 420}}};
    // A stored anchor further than this from its chain is not where any drag could have left it.
    static constexpr float ANCHOR_TOLERANCE = 3.0f;

    explicit ModelShip(Game* game);

    bool isInSea(int barrel) const;
    void calcBarrelsOnShip();
    // How deep the barrels resting aboard sink the ship.
    int getBarrlesWeight() const;
    // Barrel id first (kind 0) or last (kind 1) in the drawing order.
    void setBarrelOrder(int id, int kind);
    void saveBarrelsPositions();
    // The anchor's point and position as a drag left them.
    void saveAnchorPosition();
    void takeBomb();
    void takeKey();
    // The sword has cut the rod loose.
    void takeRod();
    void takeAnchor();
    // The help's skip.
    void setAnchorComplete();

    // Whether stored barrels could have been left by drags: four (x, resting y) pairs within the
    // drag span, none below the sea.
    static bool isValidBarrels(const std::vector<int>& values);
    // Whether a stored anchor lies on the chain beside its path point.
    static bool isOnPath(int pointIdx, core::misc::Vector2 position);

    std::array<core::misc::PhysicsObject, BARRELS_COUNT> barrels{};
    bool keyTaken = false;
    bool anchorTaken = false;
    bool bombTaken = false;
    bool rodRemoved = false;
    std::array<int, BARRELS_COUNT> barrelsOrder = {0, 1, 2, 3};
    // At rest on the deck, recounted by the ship every frame; sets the depth.
    int barrelsInstalled = 0;
    // Not in the sea; decides the key and the anchor.
    int barrelsOnShip = 0;
    int anchorPointIdx = 0;
    core::misc::Vector2 anchorPosition{};

private:
    void readBarrels();
    void readAnchor();

    Game* game;
};

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
