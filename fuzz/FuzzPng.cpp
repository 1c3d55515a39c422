// PNG bytes through the platform's decoder; a decoded picture must be as large as it says.
#include "FuzzSupport.h"
#include "platform/PngImage.h"

namespace fz = com::velk::fuzz;
namespace pl = com::velk::platform;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto image = pl::PngImage::decode(data, size);
    if (!image) {
        return 0;
    }
    if (image->width <= 0 || image->height <= 0 ||
        image->rgba.size() != static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4) {
        std::abort();
    }
    return 0;
}
