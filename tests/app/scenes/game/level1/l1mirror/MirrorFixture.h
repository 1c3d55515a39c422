/*
 * Gives the mirror and shelf tests one fixture type and shared short names, adding no behaviour
 * itself.
 */
#pragma once

#include "app/scenes/game/level1/Level1GameFixture.h"

namespace com::velk::testing::l1mirror {

namespace g = quillmoor::scenes::game;
namespace l1 = quillmoor::scenes::game::level1;
using C = l1::Level1Constants;
using K = l1::Level1Elements;

class MirrorTest : public level1::Level1GameFixture {};

} // namespace com::velk::testing::l1mirror
