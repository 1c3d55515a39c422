#pragma once

#include "app/scenes/introMain/PetAnimation.h"

namespace com::velk::quillmoor::scenes::introMain {

// Varod on the title screen: idles, now and then does one of his three actions, blinks, looks at Zuvu and
// moves his mouth.
class VarodAnimation : public PetAnimation {
public:
    explicit VarodAnimation(IntroMain* main);
};

} // namespace com::velk::quillmoor::scenes::introMain
