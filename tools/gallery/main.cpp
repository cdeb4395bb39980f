// Writes contact sheets of the game's pictures, and its sounds as WAV files.
//     gallery FOLDER [WING]

#include <iostream>
#include <map>

#include "gallery.h"

int main(int argc, char** argv) {
    using namespace ember::gallery;
    const std::map<std::string_view, void (*)(const Gallery&)> wings{
        {"arenas", writeArenas},   {"cast", writeCast},           {"effects", writeEffects}, {"layers", writeLayers},
        {"motions", writeMotions}, {"portraits", writePortraits}, {"sounds", writeSounds},
    };
    // The count is tested before argv[2] is read, because with one argument argv[2] is null.
    if (argc < 2 || argc > 3 || (argc == 3 && !wings.contains(argv[2]))) {
        std::cerr << "usage: gallery FOLDER [WING]\nwings:";
        for (const auto& wing : wings) std::cerr << ' ' << wing.first;
        std::cerr << '\n';
        return 2;
    }

    // The wings share this one studio, and it has to outlive their sheets, which keep a reference
    // to it.
    const Gallery gallery{.folder = argv[1]};
    std::filesystem::create_directories(gallery.folder);
    // The map is sorted, so wings run in alphabetical order.
    for (const auto& [name, write] : wings) {
        if (argc == 2 || name == argv[2]) write(gallery);
    }
    std::cout << "The gallery is in " << gallery.folder.string() << '\n';
}
