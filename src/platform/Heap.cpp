#include "platform/Heap.h"

#include <cstdlib> // defines __GLIBC__ on the GNU C library

#include <cstdint>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace com::velk::platform {

void Heap::giveLargeBlocksBack() {
#if defined(__GLIBC__)
    // A fixed threshold also stops the allocator from raising it (and its trim threshold) by itself.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
}

void Heap::preferHugePages(void* block, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (block == nullptr || bytes < 2 * HUGE_PAGE_BYTES) {
        return;
    }
    // Only whole huge pages inside the block: the advice must not reach memory the block does not own.
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + HUGE_PAGE_BYTES - 1) & ~(std::uintptr_t{HUGE_PAGE_BYTES} - 1);
    const std::uintptr_t end = (start + bytes) & ~(std::uintptr_t{HUGE_PAGE_BYTES} - 1);
    if (end > first) {
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE); // advice only: failure is harmless
    }
#else
    (void)block;
    (void)bytes;
#endif
}

} // namespace com::velk::platform
