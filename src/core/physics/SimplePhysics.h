#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/physics/PhysicsBall.h"
#include "core/physics/PhysicsWall.h"

namespace com::velk::core::graphics {
class GameCanvas;
class TexturesAtlas;
struct TextureSettings;
} // namespace com::velk::core::graphics

namespace com::velk::platform {
class Texture;
}

namespace com::velk::core::physics {

// A small world of balls falling onto a hit map (solid where an atlas picture is opaque) and onto
// walls, pushing each other. Balls and walls belong to the world's owner; the world only refers to
// them, so the owner removes them or outlives the world with them. Stepped once per frame.
class SimplePhysics {
public:
    static constexpr float MAX_SPEED = 50.0f;      // limit of balls without their own
    static constexpr float UPDATE_ITERATIONS = 1.0f; // sub-steps per update

    // texturesAtlas may be null: then there is no hit map and only walls and balls collide.
    SimplePhysics(const graphics::TexturesAtlas* texturesAtlas, const std::string& textureName, int mapX, int mapY);

    void addBall(PhysicsBall* ball);
    void removeBall(PhysicsBall* ball);
    void addWall(PhysicsWall* wall);
    void removeWall(PhysicsWall* wall);
    int getBallIndex(const PhysicsBall* ball) const;
    int getWallIndex(const PhysicsWall* wall) const;
    void linkBalls(PhysicsBall* ball1, PhysicsBall* ball2, int distance);

    void update();

    // Id of the first wall (in add order) containing the point, -1 when none.
    int checkWallCollision(float hitX, float hitY) const;
    bool checkMapCollision(float x, float y) const;

    void draw(graphics::GameCanvas& canvas, float drawX, float drawY) const;
    void destroy() {}

    // Builds the map from a picture's rectangle (rows from its top): solid where alpha > 0.5.
    // False, and no map, when the rectangle's pixels cannot be read.
    bool setHitMap(const platform::Texture& texture, const graphics::TextureSettings& region);
    bool hasHitMap() const { return hitMapRows > 0; }
    int getHitMapRows() const { return hitMapRows; }
    int getHitMapColumns() const { return hitMapColumns; }
    // row 0 is the picture's top row; out of range reads false.
    bool getHitMap(int row, int col) const;

    float gravity = 1.0f;
    float gravityAngle = 1.5707964f; // straight down
    std::vector<PhysicsBall*> balls;
    std::vector<PhysicsWall*> walls;
    int ballId = 0;
    int wallId = 0;
    float mapScaleX = 1.0f; // canvas units per map pixel
    float mapScaleY = 1.0f;
    int mapX;
    int mapY;

private:
    void checkLinks();
    void ballsCollision();

    std::vector<std::uint8_t> hitMap; // hitMapRows rows of hitMapColumns
    int hitMapRows = 0;
    int hitMapColumns = 0;
};

} // namespace com::velk::core::physics
