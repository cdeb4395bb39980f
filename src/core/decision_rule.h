#pragma once

#include <cstdint>
#include <vector>

namespace ember {

class Fighter;

enum class Decision : std::uint8_t { Move, Charge, Blast, Hit, Special1, Special2, Transform };

/// What the computer may do next, as things stand. Each entry is as likely, so one listed twice has twice the chance.
std::vector<Decision> decisionsOpenTo(const Fighter& computer);

/// Draws one of them and starts it.
void decide(Fighter& computer);

} // namespace ember
