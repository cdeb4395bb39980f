/*
 * Runs the six groups' functions in turn, so one call registers all the screens' painters.
 */
#include "art/screens/screens.h"

namespace ember::art {

void addScreens(Studio& studio) {
    using namespace screens;
    for (const auto addPainters : {addBackdrops, addButtons, addCustomisation, addKeyGuides, addSelection, addTitle}) {
        addPainters(studio);
    }
}

} // namespace ember::art
