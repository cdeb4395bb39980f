#include "platform/sdl/heap.h"

#include <cstdlib> // which says whether this is glibc
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ember::sdl {

// glibc gives each thread a heap of its own, and that is kept: the painters allocate all the time, in cairo and in the
// pictures' own paths, and with one heap for all the thread that makes the frames waited for its lock, dozens of times
// in a slow frame, and for tens of milliseconds on a busy machine, where a painter that held the lock was kept from a
// core. A heap whose free top reaches the trim threshold gives it back at once. The holes that pictures leave further
// down, only `handBackFreedMemory` returns. Mapping all blocks of 256 KB and over on their own would return pictures at
// once too, but unmapping them blocked the main thread for tens of milliseconds on a busy machine.
void arrangeHeaps() {
#ifdef __GLIBC__
    constexpr int largeBlock = 2 << 20;
    constexpr int freeTopKept = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, freeTopKept);
#endif
}

void handBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace ember::sdl
