/*
 * Lays out the main menu: the four mode buttons, a row of three links, the customisation controls
 * and the drifting embers. The mode buttons lead to other rooms, while the links open an address
 * in the host's browser and leave the menu where it is.
 */
#include "frontend/main_menu.h"

#include "assets/sounds.h"
#include "frontend/customisation.h"

namespace ember {
namespace {

// The action holds a view of the address, not a copy, so the characters must last as long as the
// button kind.
ButtonKind link(std::string_view name, SpriteRef sprite, std::string_view address) {
    return {.kind = {name}, .sprite = sprite, .clicks = false, .act = [address](Game& game) {
                game.host.browser.open(address);
            }};
}

void placeButtons(Room& room) {
    // The modes stand at heights 190, 243, 296 and 349. The loop leaves `at` at 402, so the links
    // land at 412, with x at 46, 128 and 210.
    Vec at{128, 190};
    for (const ButtonKind* mode : {&objSimpleMatch, &objTournament, &objPractice, &objCredits}) {
        room.create<Button>(*mode, at);
        at.y += 53;
    }
    room.create<Button>(objTwitter, at + Vec{-82, 10});
    room.create<Button>(objInstagram, at + Vec{0, 10});
    room.create<Button>(objTwitch, at + Vec{82, 10});
}

} // namespace

const ButtonKind objSimpleMatch{.kind = {"objSimpleMatch"},
                                .sprite = "sprSimpleMatch",
                                .trigger = Trigger::Release,
                                .act = goingTo(RoomId::Character_Select_LocalVS)};
const ButtonKind objTournament{.kind = {"objTournament"},
                               .sprite = "sprTournament",
                               .trigger = Trigger::Release,
                               .act = goingTo(RoomId::Character_Select_Tournament)};
// With no trigger named, this button and objCredits act on the press, while the two above wait for
// the release.
const ButtonKind objPractice{
    .kind = {"objPractice"}, .sprite = "sprPractice", .act = goingTo(RoomId::Character_Select_Practice)};
const ButtonKind objCredits{.kind = {"objCredits"}, .sprite = "sprCredits", .act = goingTo(RoomId::Credits)};

// The addresses are settings of the build.
const ButtonKind objTwitter = link("objTwitter", "sprNewsLink", EMBERFIST_NEWS_ADDRESS);
const ButtonKind objInstagram = link("objInstagram", "sprPhotosLink", EMBERFIST_PHOTOS_ADDRESS);
const ButtonKind objTwitch = link("objTwitch", "sprVideosLink", EMBERFIST_VIDEOS_ADDRESS);

void startMainMenu(Room& room) {
    Game& game = gameOf(room);
    resetRounds(game.global);
    // Music that is already playing is left alone, so a return from the credits does not start it
    // over.
    if (!game.host.speaker.isPlaying(music2)) game.host.speaker.loop(music2, 1);

    // The room is registered shorter than the screen by menuHeadroom, so its view is set to the
    // full size here.
    room.view.size = screen::size;
    decorate(room, "sprTitle", {128, 70});
    placeButtons(room);
    placeCustomisation(room);
    kindleEmbers(room);
}

} // namespace ember
