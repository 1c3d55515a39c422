#pragma once

#include "app/scenes/introMain/PetAnimation.h"

namespace com::velk::quillmoor::scenes::introMain {

// Zuvu on the title screen: idles, now and then does one of her three actions, blinks, looks at Varod and
// moves her mouth.
class ZuvuAnimation : public PetAnimation {
public:
    explicit ZuvuAnimation(IntroMain* main);
};

} // namespace com::velk::quillmoor::scenes::introMain
