#pragma once

#include <span>
#include <vector>

#include "platform/makers.h"

namespace ember::sound {

struct Announcement {
    const Sound* sound;
    std::span<const unsigned char> recording; ///< a WAV file of plain speech, made during the build
};

std::vector<Announcement> announcements();

/// The recording in the voice of a giant with a microphone.
Samples announce(const Announcement& announcement);

} // namespace ember::sound
