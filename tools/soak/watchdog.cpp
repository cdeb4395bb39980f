#include "watchdog.h"

#include <bit>
#include <cmath>
#include <stdexcept>

#include "assets/arena.h"
#include "core/director.h"
#include "core/states/computer_states.h"
#include "platform/split_mix.h"

namespace ember::soak {
namespace {

/// Two beams at their longest and all their sparks come to less than this.
constexpr std::size_t mostInstances = 250;
/// A landing may end in a solid, and the push-back off the opponent may follow it for a step or two.
constexpr int mostStepsAstray = 5;

void require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

} // namespace

void Watchdog::inspect(Game& game) {
    const Room& room = game.room();
    require(room.instanceCount() + game.lastingRoom().instanceCount() <= mostInstances, "instances pile up");
    game.draw(*this);
    // A pause leaves the streaks where they are.
    if (room.exists(objCamara) && !game.adverts.covering()) inspectFight(room);
}

void Watchdog::inspectFight(const Room& room) {
    const Director& director = directorOf(room);
    const Fighter& computer = fighterOf(room, computerSide);
    inspectFighter(fighterOf(room, playerSide), playerAstray_);
    inspectFighter(computer, computerAstray_);

    const bool inCloseUp = director.special == playerSide.closeUp || director.special == computerSide.closeUp;
    require(closeUp_.after(inCloseUp) <= seconds(5), "a close-up has lasted five seconds");

    // A ball that is still in the air may land after the knock-out, and starts the five seconds again.
    const bool decided = director.player1Won || director.player2Won;
    require(decided_.after(decided) <= seconds(15), "a decided fight does not leave its room");

    const std::tuple computerIs{computer.state, computer.x, computer.hp};
    const bool still = std::exchange(computerWas_, computerIs) == computerIs;
    // The computer's walk stands beneath a player one who keeps to the air, and waits for it to come down.
    const bool waitsBeneath = computer.isIn(IAState_Move) && !computer.opponent().grounded;
    const bool shouldAct =
        !decided && director.special != WorldMode::Intro && room.id != RoomId::Fight_Practice && !waitsBeneath;
    require(computerStill_.after(still && shouldAct) <= seconds(7), "the computer has stopped acting");
}

void Watchdog::inspectFighter(const Fighter& fighter, Streak& astray) {
    note({fighter.x, fighter.y, fighter.xspeed, fighter.yspeed, fighter.hp, fighter.ki, fighter.frame});
    const bool inArena = arena::inside.contains(fighter.position()) && !fighter.overlapsWallAt(fighter.position());
    require(astray.after(!inArena) <= mostStepsAstray, "a fighter is stuck in a solid or outside the arena");
    require(fighter.sprite != nullptr || fighter.game.leavingRoom(), "a fighter has no picture");
}

void Watchdog::note(std::initializer_list<double> numbers) {
    for (const double number : numbers) {
        require(std::isfinite(number), "a number is not finite");
        digest_ ^= std::bit_cast<std::uint64_t>(number);
        digest_ = splitMix(digest_);
    }
}

void Watchdog::look(const Box& visible, double sharpest) {
    note({visible.left, visible.top, visible.right, visible.bottom, sharpest});
}

void Watchdog::drawSprite(const Sprite& sprite, int picture, const Transform& transform, const Tint& tint) {
    require(&spriteNamed(sprite.name) == &sprite, "a sprite is not the catalogue's");
    require(picture >= 0 && picture < sprite.frames * sprite.picturesPerFrame, "a sprite lacks the picture drawn");
    const auto& [position, scale, angle] = transform;
    note({double(&sprite - allSprites().data()), double(picture), position.x, position.y, scale.x, scale.y, angle,
          tint.alpha});
}

void Watchdog::drawLine(std::string_view line, Vec corner, const Font& /*font*/, Color /*color*/) {
    note({double(line.size()), corner.x, corner.y});
}

void Watchdog::fillBox(const Box& box, const Tint& /*tint*/) {
    note({box.left, box.top, box.right, box.bottom});
}

void Watchdog::fillCircle(Vec centre, double radius, const Tint& /*tint*/) {
    note({centre.x, centre.y, radius});
}

} // namespace ember::soak
