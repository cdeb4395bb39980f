#pragma once

namespace ember::sdl {

/// Has every thread allocate from one heap, and the largest blocks come straight from the system. This must precede the
/// first thread.
void shareOneHeap();

/// Hands back the pages that the heap holds free between the blocks in use, such as those of the pictures that the
/// cache let go when the window shrank. It takes a few milliseconds.
void handBackFreedMemory();

} // namespace ember::sdl
