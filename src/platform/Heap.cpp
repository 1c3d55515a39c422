#include "platform/Heap.h"

#include <cstdlib> // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace com::velk::platform {

void Heap::giveLargeBlocksBack() {
#if defined(__GLIBC__)
    // A fixed threshold also stops the allocator from raising it (and its trim threshold) by itself.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
}

} // namespace com::velk::platform
