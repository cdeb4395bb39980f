#pragma once

#include <string>

#include "platform/geometry.h"

/// The measures of a fight room, shared by the rules that wall it in and the scenery that shows it.
namespace ember::arena {

/// Deep enough below the floor that the fight's view, centred on fighters who stand, is never pushed up by the room's
/// bottom: their feet then stay above the touch keys.
inline constexpr Vec roomSize{1800, 930};

/// The inner faces of the walls, the ceiling and the floor. At 570 px, both fighters always fit the view.
inline constexpr Box inside{615, 200, 1185, 792};

/// All that a view can show of the room, and so all that the scenery covers. A close-up's port shows a little more
/// than its view, below the room's bottom too.
inline constexpr Box viewable{320, 40, 1480, 950};

/// The y of a fighter that stands on the floor.
inline constexpr double standingY = 770;

/// What can be struck of any fighter, in any pose and form, about its origin.
inline constexpr Box fighterShape{-12, -24, 12, 22};

inline constexpr int mapCount = 8;

// The names of a map's two sprites: the room itself, and the backdrop of the selection screen.
std::string sceneryName(int map);
std::string previewName(int map);

} // namespace ember::arena
