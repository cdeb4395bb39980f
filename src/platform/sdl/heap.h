#pragma once

namespace ember::sdl {

/// Sets how the heap gives memory back to the system. Every thread allocates from a heap of its own, and the largest
/// blocks come straight from the system. This must precede the first thread.
void arrangeHeaps();

/// Hands back the pages that the heaps hold free between the blocks in use, such as those of the pictures that the
/// cache let go when the window shrank. It takes a few milliseconds.
void handBackFreedMemory();

} // namespace ember::sdl
