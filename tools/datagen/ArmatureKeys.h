#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ArmatureFields.h"

namespace datagen {

// Keys of an armature manifest ([[frame, v...], ...], absolute frames) baked into the runtime's
// frames laid end to end. The runtime tweens linearly, so an eased way is written as one linear
// frame per frame and plays the curve.
class ArmatureKeys {
public:
    using Json = ArmatureFields::Json;

    // How a bone key moves on to the next one.
    enum class Ease { LINEAR, IN, OUT, IN_OUT, STEP };

    static std::optional<Ease> easeNamed(const std::string& n);
    // The share of the way covered at time t (0 … 1) of a segment.
    static double eased(Ease e, double t);
    // Short numbers in the written data: baked keys, mesh vertices, uvs and weights need no more.
    static double rounded(double v, double unit);

    // values numbers a key; with easeKeys a key may end with its own easing name for the way to the
    // next key. fill writes one frame's values.
    static bool bake(ArmatureFields& fields, const Json& list, int values, int duration, Ease ease, bool easeKeys,
                     const std::string& where, const std::function<void(Json&, const std::vector<double>&)>& fill,
                     Json& out);
};

} // namespace datagen
