// Text files of a language, then every text read back with and without parameters.
#include "core/misc/TextsProvider.h"
#include "FuzzSupport.h"
#include "platform/headless/HeadlessHost.h"

namespace fz = com::velk::fuzz;
namespace ms = com::velk::core::misc;
namespace pl = com::velk::platform;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static pl::headless::HeadlessHost host;
    // The provider is made anew while the host is kept, so texts from one input never answer
    // lookups in the next.
    ms::TextsProvider texts(host);
    if (!texts.applyTextFile(fz::toBytes(data, size), "fuzz/texts.json")) {
        return 0;
    }
    for (const auto& [key, value] : texts.getTextsDictionary()) {
        texts.getText(key);
        // The parameters are awkward on purpose: one looks like a placeholder itself, one is the
        // text being filled in, one is empty.
        texts.getText(key, {"{0}", value, "%", ""});
    }
    texts.getText("missing key");
    return 0;
}
