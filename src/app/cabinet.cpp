/*
 * Wires the desktop to the studio and workshop, which are declared before it and so are built
 * first.
 */
#include "app/cabinet.h"

#include "assets/catalogue.h"
#include "assets/sounds.h"
#include "core/settings_file.h"

namespace ember {
namespace {

Bitmap paintIcon(const Artist& artist) {
    const Sprite& icon = spriteNamed("WindowIcon");
    return artist.paint(icon, 0, 2, icon.extent);
}

} // namespace

Cabinet::Cabinet() : desktop_(studio_, workshop_, allSounds(), paintIcon(studio_), settingsFile) {}

} // namespace ember
