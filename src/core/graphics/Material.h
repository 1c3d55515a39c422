#pragma once

#include <memory>

#include "core/misc/Types.h"
#include "platform/RenderDevice.h"

namespace com::velk::core::graphics {

// The textured-drawing material of one texture: the texture ("_MainTex") and the properties the
// canvas sets before each draw ("_Color", "_MaskType", "_MaskInfo").
class Material {
public:
    explicit Material(std::shared_ptr<platform::Texture> texture) : mainTex(std::move(texture)) {}

    const platform::Texture* texture() const { return mainTex.get(); }
    const std::shared_ptr<platform::Texture>& sharedTexture() const { return mainTex; }

    misc::Color color = misc::Color::white();
    int maskType = 0;
    float maskInfo[4] = {0, 0, 0, 0};

private:
    std::shared_ptr<platform::Texture> mainTex;
};

} // namespace com::velk::core::graphics
