/*
 * Supplies a pupil shift of -8 in x and -3 in y.
 */
#include "app/scenes/introMain/ZuvuAnimation.h"

namespace com::velk::quillmoor::scenes::introMain {

ZuvuAnimation::ZuvuAnimation(IntroMain* owner) : PetAnimation(owner, {-8.0f, -3.0f}) {}

} // namespace com::velk::quillmoor::scenes::introMain
