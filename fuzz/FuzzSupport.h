#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Host.h"
#include "platform/Log.h"

namespace com::velk::fuzz {

// The parsers log one line per fault; thousands of runs a second would drown the fuzzer's own output.
inline void silenceLog() {
    platform::Log::setSink([](std::string_view) {});
}

inline platform::Bytes toBytes(const std::uint8_t* data, std::size_t size) {
    return platform::Bytes(data, data + size);
}

// A host whose frames only resume routines.
class IdleListener : public platform::HostListener {
public:
    void onLaunch() override {}
    void onFrame() override {}
    void onPostRender() override {}
    void onTeardown() override {}
};

} // namespace com::velk::fuzz
