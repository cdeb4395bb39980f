#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace ember::art {
class Studio;
}

namespace ember::testing {

/// A picture of the whole port, as rows of 0xRRGGBB.
struct Shot {
    static constexpr int width = portSize.x;
    static constexpr int height = portSize.y;

    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(std::size_t{width} * height);
};

/// What a game's frame should look like, painted straight from the studio with no part of the SDL host.
Shot paintFrame(Runtime& game, const art::Studio& studio);

/// The places in `area` where two shots plainly differ. Edges that fall a pixel apart do not count.
std::vector<std::size_t> differences(const Shot& a, const Shot& b, const Box& area);

void writePng(Shot shot, const std::string& file);

/// Where in `folder` a failing test leaves the picture `name`. The test's name comes first, since tests run side by
/// side in one folder and often give their pictures the same names.
std::string failurePicture(const std::filesystem::path& folder, const std::string& name);

} // namespace ember::testing
