#pragma once

namespace ember::sdl {

/// Has every thread allocate from one heap, and large blocks, such as most pictures, come straight from the system,
/// so that what the picture cache lets go is handed back at once. This must precede the first thread.
void shareOneHeap();

/// Hands back the pages that the heap holds free between the blocks in use. It takes a few milliseconds.
void handBackFreedMemory();

} // namespace ember::sdl
