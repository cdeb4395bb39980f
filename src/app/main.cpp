#include <cstdlib>
#include <exception>
#include <iostream>

#include "art/studio.h"
#include "assets/catalogue.h"
#include "assets/sounds.h"
#include "core/director.h"
#include "core/fight_rooms.h"
#include "platform/sdl/desktop.h"
#include "sound/workshop.h"

namespace ember {
namespace {

class NoAdverts : public AdvertService {
public:
    void initialise(std::string_view, std::string_view) override {}
    void load() override {}
    void show() override {}
    std::vector<Notification> takeNotifications() override { return {}; }
    bool covering() const override { return false; }
    void step(const Input&) override {}
    void draw(Pen&) const override {}
};

/// There are no menus yet: each of their rooms leads straight to a fight between the two base fighters.
void addRooms(Game& game) {
    const auto toTheFight = [&game](Room&) {
        game.global.player1Character = &objBase;
        game.global.player2Character = &objIABase;
        game.setBackground(RoomId::Fight_LocalVS, &spriteNamed("Arena0"));
        game.goTo(RoomId::Fight_LocalVS);
    };
    for (const RoomId id : {RoomId::Global_Variables, RoomId::Character_Select_LocalVS, RoomId::PauseMenu}) {
        game.addRoom({id, portSize, toTheFight});
    }
    addFightRooms(game, {std::vector(tournamentLength, &objIABase)});
}

Bitmap iconBy(const Artist& artist) {
    constexpr double side = 128;
    const Sprite& icon = spriteNamed("sBigBang");
    return artist.paint(icon, 0, side / icon.extent.width(), icon.extent);
}

void play() {
    const art::Studio studio;
    const sound::Workshop workshop;
    sdl::Desktop desktop(studio, workshop, allSounds(), iconBy(studio));
    NoAdverts adverts;
    Game game(desktop.host(), adverts);
    addRooms(game);
    desktop.run([&game](Canvas& canvas) {
        game.step();
        game.draw(canvas);
    });
}

} // namespace
} // namespace ember

int main() {
    try {
        ember::play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "Emberfist: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
