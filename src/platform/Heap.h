#pragma once

#include <cstddef>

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

    // Blocks from this size up are worth backing with huge pages.
    static constexpr std::size_t HUGE_PAGE_BYTES = std::size_t{2} << 20;
    // Asks the system to back a fresh large block with huge pages where it can: a decoded picture's
    // 16 MiB otherwise costs four thousand page faults, which took longer than copying it. Call before
    // the block is first written. Nothing happens for smaller blocks or where the system has no such pages.
    static void preferHugePages(void* block, std::size_t bytes);
};

} // namespace com::velk::platform
