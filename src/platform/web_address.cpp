/*
 * Tests an address by its lower-case scheme, then its host, then its characters.
 */
#include "platform/web_address.h"

#include <algorithm>

namespace ember {

bool isWebAddress(std::string_view address) {
    if (!address.starts_with("http://") && !address.starts_with("https://")) return false;
    const std::string_view rest = address.substr(address.find("//") + 2);
    // A third slash in a row leaves the host empty.
    const bool hasHost = !rest.substr(0, rest.find_first_of("/?#")).empty();
    return hasHost && std::ranges::all_of(rest, [](char letter) { return letter > ' ' && letter <= '~'; });
}

} // namespace ember
