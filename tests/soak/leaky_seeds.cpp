// Seeds that play nothing, of which seed 1 loses 400 KB.

#include "run.h"

namespace ember::soak {

void playSeed(std::uint64_t seed) {
    // Through a volatile pointer, so that the compiler keeps the allocation.
    static char* volatile block = nullptr;
    block = new char[std::size_t{400} * 1024];
    if (seed != 1) delete[] block;
    block = nullptr;
}

} // namespace ember::soak
