// Glyph tables of bitmap fonts, then every glyph and kerning pair looked up.
#include "core/graphics/BitmapFontLoader.h"
#include "FuzzSupport.h"
#include "platform/headless/HeadlessHost.h"

namespace fz = com::velk::fuzz;
namespace gr = com::velk::core::graphics;
namespace pl = com::velk::platform;

namespace {
fz::IdleListener idle;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static pl::headless::HeadlessHost host;
    static bool started = false;
    if (!started) {
        host.start(idle);
        started = true;
    }
    {
        gr::BitmapFontLoader font(host);
        // The table is read into the atlas a load makes; the file read itself never finishes here.
        font.load("fuzz/font");
        if (font.readGlyphTable(fz::toBytes(data, size), "fuzz/font.json")) {
            for (char16_t ch : {u'A', u' ', u'\0', u'\xffff', u'\xd800'}) {
                font.getCharSettings(ch);
            }
            for (const auto& pair : font.getKerning()) {
                (void)pair;
            }
            font.getPairKerning(65, 66);
        }
    }
    // The load's routine was stopped with the font; a frame clears it, so the host holds nothing
    // from one input to the next.
    host.step(1);
    return 0;
}
