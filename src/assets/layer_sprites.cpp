#include "assets/catalogue.h"

namespace ember {

/// So far only what the main menu's preview names, with nothing to paint.
std::vector<Sprite> sections::layerSprites() {
    return {{"Ropa1Win"}, {"Ropa2Win"},      {"Ropa3Win"},      {"Ropa4Win"},     {"Ropa5Win"}, {"Ropa6Win"},
            {"Hair3Win"}, {"TessunHairWin"}, {"RasmirHairWin"}, {"HairQuaraWin"}, {"Hair5Win"}, {"Hair6Win"}};
}

} // namespace ember
