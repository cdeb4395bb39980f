#pragma once

#include <string_view>

#include "art/figure/look.h"

namespace ember::art {

/// The look of the form whose sprites start with `prefix`. Throws `std::out_of_range` for an unknown one.
const Look& lookOf(std::string_view prefix);

/// Each is written in the file of its fighter's name.
namespace looks {
Look bastion();
Look bastionCrowned();
Look bastionMolten();
Look challenger();
Look cinder();
Look eclipse();
Look eclipseShattered();
Look marshal();
Look marshalUnbound();
Look nembra();
Look primo();
Look rogue();
Look sting();
Look telay();
Look thorn();
Look white();
Look wisp();
Look wispUnmasked();
} // namespace looks

} // namespace ember::art
