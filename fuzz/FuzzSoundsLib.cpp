// Sound library lists read the way the game reads them: from the data folder, on a later frame.
#include "core/sounds/SoundsLibLoader.h"
#include "FuzzSupport.h"
#include "platform/headless/HeadlessHost.h"

namespace fz = com::velk::fuzz;
namespace sn = com::velk::core::sounds;
namespace pl = com::velk::platform;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pl::headless::HeadlessHost host;
    fz::IdleListener listener;
    host.data.put("sfx/lib.json", fz::toBytes(data, size));
    // One clip that decodes, so listed names may point at a real file.
    host.data.put("sfx/click.ogg", std::string("OggS"));
    host.start(listener);
    {
        sn::SoundsLibLoader loader(host, "lib", "sfx/lib");
        loader.load();
        for (int frame = 0; frame < 8 && !loader.isFinished(); ++frame) {
            host.step();
        }
        host.step(4);
    }
    host.stop();
    return 0;
}
