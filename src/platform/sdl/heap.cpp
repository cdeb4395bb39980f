#include "platform/sdl/heap.h"

#include <cstdlib> // which says whether this is glibc
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ember::sdl {

// Left to itself, glibc lets every thread hoard what it has freed, and keeps whatever it frees below the top of the
// heap. A bitmap from a painter's thread is freed on the main thread after its upload, and its texture lasts until
// the cache drops it; blocks that come and go in that order riddle the heap with holes. Mapped on their own, such
// blocks cost a few page faults each, and give back all of themselves when they go.
void shareOneHeap() {
#ifdef __GLIBC__
    constexpr int largeBlock = 256 << 10;
    constexpr int largeTop = 2 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, largeTop);
#endif
}

void handBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace ember::sdl
