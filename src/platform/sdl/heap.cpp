#include "platform/sdl/heap.h"

#include <cstdlib> // which says whether this is glibc
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ember::sdl {

// Left to itself, glibc lets every thread hoard what it has freed. With one heap for all, a bitmap's memory goes on to
// the next texture, and the synthesiser's large buffers go back to the system. Blocks below the threshold that come and
// go leave holes in the heap, which only `handBackFreedMemory` returns. Mapping pictures of 256 KB and over on their
// own would return them at once, but the page faults and unmappings cost the main thread two milliseconds at the 99th
// percentile of a fight's frames.
void shareOneHeap() {
#ifdef __GLIBC__
    constexpr int largeBlock = 2 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, largeBlock);
#endif
}

void handBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace ember::sdl
