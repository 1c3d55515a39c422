#pragma once

namespace com::velk::platform {

// How the process's heap treats the game's large blocks (decoded pictures, sound samples).
class Heap {
public:
    // Blocks from this size up are mapped from the system one by one and handed back when freed.
    static constexpr int LARGE_BLOCK_BYTES = 1 << 20;

    // Without this the allocator learns from the first freed picture to keep pictures in its own pools,
    // and a picture decoded on a worker leaves its pages behind in that worker's pool after its level
    // is left. Safe to call more than once.
    static void giveLargeBlocksBack();
};

} // namespace com::velk::platform
