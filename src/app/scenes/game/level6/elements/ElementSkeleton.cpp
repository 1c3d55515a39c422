/*
 * Runs a skeleton that a bomb blows apart, a box behind a puzzle and a rod that catches a fish.
 * Taps enter through hitTest, which picks up freed keys or starts something by setting a frame
 * counter, a model or a saved state. Each update then moves the counters one step, shifts the
 * pieces and frees the keys, and redraw paints from the resulting fields. The box puzzle is solved
 * outside this class, so update polls gameCompleted to learn of it. Places are kept relative to
 * the element.
 */
#include "app/scenes/game/level6/elements/ElementSkeleton.h"

#include <algorithm>
#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6MiniGames.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "app/scenes/game/level6/elements/ElementSand.h"
#include "app/scenes/game/level6/common/AnimationSkeleton.h"
#include "app/scenes/game/level6/minigames/ModelLines.h"
#include "app/scenes/game/level6/minigames/ModelRod.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level6::elements {

using C = Level6Constants;
using core::misc::Vector2;
using game::common::ElementParts;

namespace {
// Where explosions 1-3 burst (the first follows the skeleton's hand).
constexpr std::array<Vector2, ElementSkeleton::EXPLOSIONS> EXPLODE_POSITIONS = {
    {{0, 0}, {-150, 440}, {-190, 400}, {-170, 480}}};
// The head (0) and four bones at rest.
constexpr std::array<Vector2, ElementSkeleton::BONES> BONES_POSITIONS = {
    {{-150, 370}, {-150, 440}, {-190, 400}, {-160, 420}, {-170, 480}}};
// Per bone: x speed, y speed at launch, spin in degrees a frame.
constexpr std::array<core::misc::Vector3, ElementSkeleton::BONES> BONES_VECTORS = {
    {{-3, -7, -8}, {5, -3, 6}, {-5, -4, -7}, {5, -5, 5}, {-5, -3, -5}}};
constexpr Vector2 ROD_INITIAL_POSITION{387, 453};
constexpr Vector2 FLOAT_INITIAL_POSITION{450, 569};
constexpr int FISH_RADIUS = 31;
constexpr float FISH_REST_Y = 580.0f;
// The rod's lift: up for 30 frames, held 40, down 30, 8 units a frame.
constexpr int LIFT_DOWN_FROM = 30;
// The climb lasts LIFT_TIME - LIFT_HOLD_FROM = 30 frames and the descent LIFT_DOWN_FROM = 30. The
// two must stay equal: rodYOffset is summed step by step and never reset, so a difference would
// leave the rod off its place after a lift.
constexpr int LIFT_HOLD_FROM = 70;
constexpr float LIFT_STEP = 8.0f;
// The float leaves the water once the rod is this high.
constexpr float FLOAT_LIFT_FROM = -38.0f;
} // namespace

// Keeps raw pointers to objects the level holds, so these must exist before the element is built
// and must outlive it. Saved progress is read last, and a key that was freed but not picked up is
// put out again.
ElementSkeleton::ElementSkeleton(Level6* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), modelBox(owner->modelLines.get()), modelRod(owner->modelRod.get()),
      itemBoneKey(owner->levelResources->dd_items.get(), -161.0f, 487.0f, 550.0f, 1.0f, -6.0f),
      itemBoxKey(owner->levelResources->dd_items.get(), 43.0f, 512.0f, 530.0f, 4.0f, -6.0f),
      itemBoxTop(owner->levelResources->skeleton_box_top.get()), rodPosition(ROD_INITIAL_POSITION),
      floatPosition(FLOAT_INITIAL_POSITION) {
    hitAreasList.add(HIT_ROD, {260, 511}, 24);
    hitAreasList.add(HIT_ROD, {294, 495}, 24);
    hitAreasList.add(HIT_ROD, {331, 477}, 24);
    hitAreasList.add(HIT_ROD, {369, 459}, 24);
    hitAreasList.add(HIT_FISH, {386, 608}, FISH_RADIUS);
    hitAreasList.add(HIT_BOX, {50, 494}, 53);
    hitAreasList.add(HIT_SKELETON, {-157, 364}, 44);
    hitAreasList.add(HIT_SKELETON, {-166, 475}, 75);
    hitAreasList.add(HIT_SKELETON, {-68, 523}, 51);
    hitAreasList.add(HIT_PIER, {174, 543}, 42);
    hitAreasList.add(HIT_PIER, {242, 546}, 42);

    characterAnimation = std::make_unique<common::AnimationSkeleton>(game, resources);
    if (resources->skeletonAnimationLoader) {
        resources->skeletonAnimationLoader->initArmatureComponent(*characterAnimation, "Armature", "", "");
    }
    rodRope = std::make_unique<game::common::ItemSpring>(resources->rod_line.get(), nullptr, 150, 15);
    rodRope->mass = 0.5f;
    rodRope->setPosition(true, true, ROD_INITIAL_POSITION);
    rodRope->setPosition(false, true, FLOAT_INITIAL_POSITION);
    rodRope->reset();

    // The bone key is found at the bomb's tap: a level left during the fuse comes back blown up.
    keyBoneSearched = game->getState(C::STATE_KEY_BONE_SEARCHED) == 1;
    keyBoneTaken = game->getState(C::STATE_KEY_BONE_TAKEN) == 1;
    // Taken from the model so that update sees no change for a box solved earlier; otherwise the
    // lid would jump and the key drop again on return.
    keyBoxSearched = modelBox->gameCompleted;
    keyBoxTaken = game->getState(C::STATE_KEY_SKELETON_TAKEN) == 1;
    if (keyBoneSearched && !keyBoneTaken) {
        itemBoneKey.setActiveFast();
    }
    if (keyBoxSearched && !keyBoxTaken) {
        itemBoxKey.setActiveFast();
    }
}

// Defined here because the header only declares AnimationSkeleton, and unique_ptr needs the
// complete type to delete it.
ElementSkeleton::~ElementSkeleton() = default;

// Handles one tap and returns true when it was used. The first match wins, so the order counts:
// the keys come before the skeleton and the box, whose branches would swallow a tap on a key lying
// over them.
bool ElementSkeleton::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    if (ElementParts::pickUpKey(*game, itemBoneKey, hitX, hitY, drawX, y, C::INVENTORY_KEY_BONE,
                                C::STATE_KEY_BONE_TAKEN)) {
        keyBoneTaken = true;
        return true;
    }
    if (ElementParts::pickUpKey(*game, itemBoxKey, hitX, hitY, drawX, y, C::INVENTORY_KEY_SKELETON,
                                C::STATE_KEY_SKELETON_TAKEN)) {
        keyBoxTaken = true;
        return true;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    // The skeleton answers only before the fuse is lit and while it is whole, so a second tap
    // cannot restart the fuse or the blasts.
    if (bombTime == 0 && explodeTime == 0 && isWhole() && ElementParts::isHit(hits, HIT_SKELETON)) {
        if (game->inventory->activeItem == C::INVENTORY_BOMB) {
            ElementParts::playSound(*game, &managers::GameSounds::click);
            ElementParts::playSound(*game, &managers::GameSounds::fireMatches);
            characterAnimation->takeBomb();
            bombTime = FUSE_TIME;
            // The find is saved together with the loss of the bomb. Without it, a player who left
            // during the fuse would have neither the bomb nor the key.
            game->setState(C::STATE_KEY_BONE_SEARCHED, 1);
            game->inventory->removeItem(C::INVENTORY_BOMB);
            game->saveState(true);
        } else {
            ElementParts::playSound(*game, &managers::GameSounds::bones);
            characterAnimation->jumpHead();
        }
        return true;
    }
    if (ElementParts::isHit(hits, HIT_PIER) && game->inventory->activeItem == C::INVENTORY_ROD) {
        ElementParts::playSound(*game, &managers::GameSounds::fishing);
        modelRod->installRod();
        return true;
    }
    // On the 14th frame of a lift rodYOffset is -112, so the float has risen by 74 to y 495, past
    // the limit of 500. It stays that high for 73 of the 100 frames, which is the time there is to
    // tap the fish.
    if (!modelRod->fishTaken && fishPecking && floatPosition.y < FISH_REACH_Y && ElementParts::isHit(hits, HIT_FISH)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        modelRod->takeFish();
        return true;
    }
    // Waiting for the last lift to end means rodYOffset is 0 again, so the rod's hit circles,
    // which do not move with it, fit the picture.
    if (rodTime == 0 && modelRod->rodInstalled && ElementParts::isHit(hits, HIT_ROD)) {
        ElementParts::playSound(*game, &managers::GameSounds::fishing);
        rodTime = LIFT_TIME;
        rodDir = -1;
        return true;
    }
    if (ElementParts::isHit(hits, HIT_BOX)) {
        if (modelBox->gameCompleted) {
            ElementParts::playSound(*game, &managers::GameSounds::itemJump);
            itemBoxTop.jump();
        } else {
            ElementParts::playSound(*game, &managers::GameSounds::click);
            level->miniGames->openGame(C::MINI_GAME_LINES);
        }
        return true;
    }
    return false;
}

void ElementSkeleton::startExplosion(int k) {
    ElementParts::playSound(*game, &managers::GameSounds::explosion);
    explosionStates[static_cast<std::size_t>(k)] = true;
    explosionAnimation[static_cast<std::size_t>(k)].setFrame(0);
}

// Steps the fuse, then the chain of blasts. From the tap it takes 45 calls to the first blast, 15
// more to the second, 10 each to the third and fourth, and a last 10 until the bones fly: 90 in
// all.
void ElementSkeleton::updateExplosions() {
    // The fuse's last frame lights the first explosion; its own count starts on the next frame.
    if (bombTime > 0) {
        bombTime -= 1;
        if (bombTime == RATTLE_TIME) {
            ElementParts::playSound(*game, &managers::GameSounds::bones);
            characterAnimation->jumpHead();
        }
        if (bombTime == 0) {
            startExplosion(0);
            explodeTime = FIRST_EXPLOSION_TIME;
            explodesCount = 1;
        }
    } else if (explodeTime > 0) {
        explodeTime -= 1;
        if (explodeTime == 0) {
            // explodesCount is both the number of blasts begun and the index of the next one. At
            // 1, 2 and 3 another blast starts; at 4 the skeleton falls apart.
            if (explodesCount < EXPLOSIONS) {
                startExplosion(explodesCount);
                explodeTime = NEXT_EXPLOSION_TIME;
                explodesCount += 1;
                characterAnimation->removeBomb();
            } else {
                ElementParts::releaseKey(*game, itemBoneKey);
                // From here isWhole() is false, which ends the skeleton's animation, drawing and
                // taps and lets update move the bones.
                keyBoneSearched = true;
                for (int i = 0; i < BONES; ++i) {
                    core::misc::PhysicsObject& bone = bones[static_cast<std::size_t>(i)];
                    const core::misc::Vector3& v = BONES_VECTORS[static_cast<std::size_t>(i)];
                    bone = core::misc::PhysicsObject{};
                    bone.active = true;
                    bone.speedX = v.x;
                    bone.speedY = v.y;
                    bone.speedAngle = v.z;
                }
            }
        }
    }
}

// Ends a bite and draws a new wait. It also runs after a lift made without a bite, so lifting too
// early restarts the wait in full. Once the fish is taken no new wait is set here.
void ElementSkeleton::endBite() {
    fishPecking = false;
    if (!modelRod->fishTaken) {
        noPeckingTime = 120 + static_cast<int>(core::misc::Math::random() * 60.0f);
    }
}

// Advances the lift, the bite timers, the float and the fish by one frame. A bite neither starts
// nor ends while the rod is up: if its time runs out during a lift, fishPecking stays true until
// the rod is down, so the raised fish can still be tapped.
void ElementSkeleton::updateFishing() {
    floatYOffset = 3.0f * std::cos(animationTime);
    if (rodTime > 0) {
        rodTime -= 1;
        if (rodTime < LIFT_DOWN_FROM) {
            rodDir = 1;
            // Both timers can run out in the same frame. With each at 1, this test still sees
            // peckingTime at 1 and fails, and the block below ends the bite instead.
            if (rodTime == 0 && peckingTime == 0) {
                endBite();
            }
        } else if (rodTime < LIFT_HOLD_FROM) {
            rodDir = 0;
        }
        rodYOffset += LIFT_STEP * static_cast<float>(rodDir);
    }
    if (peckingTime > 0) {
        peckingTime -= 1;
        if (peckingTime == 0 && rodTime == 0) {
            fishPecking = false;
            noPeckingTime = 120 + static_cast<int>(core::misc::Math::random() * 60.0f);
        }
    }
    if (noPeckingTime > 0) {
        noPeckingTime -= 1;
        // A wait that runs out during a lift starts no bite. The next one depends on endBite
        // setting a new wait when the rod is down.
        if (noPeckingTime == 0 && rodTime == 0 && !modelRod->fishTaken) {
            fishPecking = true;
            peckingTime = 150 + static_cast<int>(core::misc::Math::random() * 80.0f);
        }
    }
    rodPosition = {ROD_INITIAL_POSITION.x, ROD_INITIAL_POSITION.y + rodYOffset};
    // The first 38 units of the rod's rise leave the float where it is. At the top, -240 gives a
    // lift of -202 and a float at 569 - 202 = 367.
    const float lift = rodYOffset > FLOAT_LIFT_FROM ? 0.0f : rodYOffset - FLOAT_LIFT_FROM;
    const float sea = rodTime > 0 ? 0.0f : floatYOffset + level->waterOffset;
    floatPosition = {FLOAT_INITIAL_POSITION.x + floatXOffset, FLOAT_INITIAL_POSITION.y + lift + sea};
    // The lifted float swings in under the rod's tip, and back out once down.
    if (floatPosition.y < 540.0f && floatPosition.x > ROD_INITIAL_POSITION.x) {
        // Steps of 2 take the float from x 450 to 386 in 32 frames, and 32 steps back return it to
        // exactly 450.
        floatXOffset -= 2.0f;
    } else if (floatPosition.y > 545.0f && floatPosition.x < FLOAT_INITIAL_POSITION.x) {
        floatXOffset += 2.0f;
    }
    if (fishPecking && rodYOffset > -5.0f) {
        const float t = static_cast<float>(peckingTime);
        peckingOffset = 5.0f * std::sin(std::cos(0.25f * t) + 0.5f * t);
    } else {
        peckingOffset = 0.0f;
    }
    if (fishPecking && !itemFish.isShaken()) {
        itemFish.shake(game::common::ItemInteractive::SHAKE_TIME);
    }
    const float fishY = fishPecking ? std::min(FISH_REST_Y, floatPosition.y + 110.0f) : FISH_REST_Y;
    // The hit circle follows the float so that a tap lands on the raised fish: at the top of a
    // lift it sits at 367 + 110 = 477.
    hitAreasList.replace(HIT_FISH, {floatPosition.x, fishY}, FISH_RADIUS, 0);
    rodRope->setPosition(true, true, rodPosition);
    rodRope->setPosition(false, true, floatPosition.x, floatPosition.y + peckingOffset);
    rodRope->update();
    itemFish.update();
}

// updateExplosions comes before the isWhole() test, so in the call that ends the chain the
// skeleton is no longer animated and the bones already make their first move.
void ElementSkeleton::update() {
    animationTime += 0.05f;
    if (modelBox->gameCompleted && !keyBoxSearched) {
        keyBoxSearched = true;
        ElementParts::releaseKey(*game, itemBoxKey);
        itemBoxTop.jump();
    }
    updateExplosions();
    if (isWhole()) {
        characterAnimation->update();
        handPosition = characterAnimation->getPosition(Level6Resources::SKELETON_HAND_POINT, {1.0f, 1.0f});
    }
    for (int k = 0; k < EXPLOSIONS; ++k) {
        if (explosionStates[static_cast<std::size_t>(k)]) {
            explosionAnimation[static_cast<std::size_t>(k)].updateFramesInc(true);
        }
    }
    if (keyBoneSearched) {
        for (int i = 0; i < BONES; ++i) {
            core::misc::PhysicsObject& bone = bones[static_cast<std::size_t>(i)];
            if (!bone.active) {
                continue;
            }
            // The speed grows after the move, so the launch speed holds for the first frame. The
            // head starts at -7, climbs about 38 units, then falls and is dropped on its 41st
            // move, when its offset passes 650 - 370 = 280.
            bone.angle += bone.speedAngle;
            bone.x += bone.speedX;
            bone.y += bone.speedY;
            bone.speedY += 0.7f;
            if (BONES_POSITIONS[static_cast<std::size_t>(i)].y + bone.y > BONES_GONE_Y) {
                bone.active = false;
            }
        }
    }
    // The bite timers stand still until the rod is set up, so the first wait of 90 frames counts
    // from then.
    if (modelRod->rodInstalled) {
        updateFishing();
    }
    itemBoneKey.update();
    itemBoxKey.update();
    itemBoxTop.update();
}

// The keys go on the front layer and the rest on the main one, painted from back to front, so
// moving a call changes what covers what.
void ElementSkeleton::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemBoneKey.draw(canvas, b, top, C::DD_KEY_BONE);
        itemBoxKey.draw(canvas, b, top, C::DD_KEY_SKELETON);
        return;
    }
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level6Resources& r = *resources;
    ElementSand::drawPair(canvas, r, b - 349.0f);
    ElementParts::draw(canvas, r.skeleton_stones, b - 279.0f, top + 375.0f);
    ElementParts::draw(canvas, r.bg_item1, b + 77.0f, top + 554.0f);
    ElementParts::draw(canvas, r.bg_item4, b - 154.0f, top + 553.0f);
    ElementParts::draw(canvas, r.bg_item5, b - 287.0f, top + 557.0f);
    ElementParts::draw(canvas, r.skeleton_pier, b + 80.0f, top + 511.0f);
    if (modelRod->rodInstalled) {
        const float fx = b + floatPosition.x;
        const float fy = top + floatPosition.y + peckingOffset;
        ElementParts::draw(canvas, r.rod_base, b + 236.0f, top + 447.0f + rodYOffset);
        rodRope->draw(canvas, b, top, 0);
        if (r.rod_line) {
            r.rod_line->draw(canvas, fx, fy, 0, {2.5f, 1.0f}, 90.0f, {0.0f, 0.5f});
        }
        if (r.rod_float) {
            r.rod_float->draw(canvas, fx, fy, 0, {1.0f, 1.0f}, rodYOffset / -5.0f, {0.5f, 0.5f});
        }
        if (r.rod_hook) {
            r.rod_hook->draw(canvas, fx, fy + 50.0f, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.0f});
        }
        // fishPecking can stay true after the fish is taken, so fishTaken is tested too, or the
        // caught fish would still hang on the hook.
        if (!modelRod->fishTaken && fishPecking && r.rod_fish) {
            r.rod_fish->draw(canvas, fx - 3.0f, fy + 70.0f, 0, {1.0f, 1.0f}, itemFish.xOffset, {0.5f, 0.0f});
        }
    }
    ElementParts::draw(canvas, r.skeleton_box, b - 18.0f, top + 481.0f);
    itemBoxTop.draw(canvas, b - 12.0f, top + 436.0f, modelBox->gameCompleted ? 1 : 0);
    if (isWhole()) {
        characterAnimation->draw(canvas, b - 160.0f, top + 528.0f, {1.0f, 1.0f});
    }
    // Bones become active only when the chain of blasts ends during this visit. A level reopened
    // later shows neither the skeleton nor its bones.
    for (int i = 0; i < BONES; ++i) {
        const core::misc::PhysicsObject& bone = bones[static_cast<std::size_t>(i)];
        const auto& sprite = i == 0 ? r.skeleton_head : r.skeleton_bone;
        if (bone.active && sprite) {
            const Vector2 rest = BONES_POSITIONS[static_cast<std::size_t>(i)];
            sprite->draw(canvas, b + rest.x + bone.x, rest.y + bone.y, 0, {1.0f, 1.0f}, bone.angle, {0.5f, 0.5f});
        }
    }
    if (r.explosion) {
        for (int k = 0; k < EXPLOSIONS; ++k) {
            const int frame = explosionAnimation[static_cast<std::size_t>(k)].currentFrame;
            // The counter's last step is past the picture's frames: the burst is over.
            if (!explosionStates[static_cast<std::size_t>(k)] || frame >= r.explosion->getTotalFrames()) {
                continue;
            }
            const Vector2 at = k == 0 ? Vector2{-170.0f + handPosition.x, 525.0f + handPosition.y}
                                      : EXPLODE_POSITIONS[static_cast<std::size_t>(k)];
            r.explosion->draw(canvas, b + at.x, top + at.y, frame, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
        }
    }
}

bool ElementSkeleton::isPositionShown(const std::string& id) {
    // The bone key comes out with the last blast, the box key when the lid jumps.
    if (id == "itemBoneKey") {
        return itemBoneKey.isActive();
    }
    return id != "itemBoxKey" || itemBoxKey.isActive();
}

// Uses x and y as they are, without getDrawX. The rod has its own case because its hit circles
// stay at rest while rodYOffset moves the picture; the fish needs none, since updateFishing moves
// its circle.
Vector2 ElementSkeleton::getPosition(const std::string& id) {
    Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_ROD") {
        ElementParts::addMiddle(p, hitAreasList, HIT_ROD);
        p.y += rodYOffset;
        return p;
    }
    if (id == "itemBoneKey") {
        ElementParts::addDropPoint(p, itemBoneKey);
        return p;
    }
    if (id == "itemBoxKey") {
        ElementParts::addDropPoint(p, itemBoxKey);
        return p;
    }
    return ElementParts::namedPosition(x, y, hitAreasList, id,
                                       {{"HIT_BOX", HIT_BOX},
                                        {"HIT_FISH", HIT_FISH},
                                        {"HIT_SKELETON", HIT_SKELETON},
                                        {"HIT_PIER", HIT_PIER}});
}

} // namespace com::velk::quillmoor::scenes::game::level6::elements
