#pragma once

#include <string_view>

namespace ember {

/// Whether `address` is an http or https address with a host, free of spaces and control characters. Nothing else may
/// be handed to the system to open: it would as readily start a program or show a file.
bool isWebAddress(std::string_view address);

} // namespace ember
