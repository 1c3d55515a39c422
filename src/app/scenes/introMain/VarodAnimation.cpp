/*
 * Supplies a pupil shift of 6 in x and -3 in y.
 */
#include "app/scenes/introMain/VarodAnimation.h"

namespace com::velk::quillmoor::scenes::introMain {

VarodAnimation::VarodAnimation(IntroMain* owner) : PetAnimation(owner, {6.0f, -3.0f}) {}

} // namespace com::velk::quillmoor::scenes::introMain
