/*
 * Sets up a fight without menus, as the plan describes, and checks that pictures are announced
 * before they are drawn. Fight registers the rooms, goes straight to the planned one and may add
 * an instance that keeps the computer idle. Foresight wraps a fight, draws after each step and
 * compares the frame with the one before.
 */
#include "support/fight.h"

#include "assets/arena.h"

namespace ember::testing {
namespace {

constexpr Kind objPacifier{"objPacifier"};

/// Calls off each of the computer's decisions just before it is made, but lets it end a stun.
class Pacifier : public Instance {
public:
    explicit Pacifier(Room& room) : Instance(room, objPacifier) {}

protected:
    void onBeginStep() override {
        Fighter& computer = fighterOf(room, computerSide);
        // Waits for the step on which the decision is due, then disarms the timer before it can
        // act.
        if (computer.stepsLeft(FighterTimer::Decision) != 0) return;
        computer.disarm(FighterTimer::Decision);
        // Relies on Hurt1 to Hurt4 being consecutive in Pose.
        const bool reeling = computer.action >= Pose::Hurt1 && computer.action <= Pose::Hurt4;
        // The decision just called off would have ended the stun, so without this the computer
        // would stay in it.
        if (reeling || computer.action == Pose::BlockStun) computer.enter(computerSide.normal);
    }
};

} // namespace

Fight::Fight(const FightPlan& plan) {
    // The first room only passes on to the planned one. The plan's room is copied because the
    // callback is kept beyond the constructor, while this ties it to the Fight's address.
    game.addRoom({RoomId::Global_Variables, {}, [this, room = plan.room](Room&) { game.goTo(room); }});
    for (const RoomId id :
         {RoomId::MainMenu, RoomId::Character_Select_LocalVS, RoomId::Character_Select_Tournament, RoomId::PauseMenu}) {
        // Empty rooms, so that the game has somewhere to go when a fight leads to a menu.
        game.addRoom({id, {640, 480}, [](Room&) {}});
    }
    addFightRooms(game, {std::vector(tournamentLength, plan.computer), plan.layers});
    global.player1Character = plan.player;
    global.player2Character = plan.computer;

    step();
    // The rest needs a fight room with its fighters and director, so it is skipped if the game has
    // already moved on.
    if (room().id != plan.room) return;
    if (plan.idleComputer) room().create<Pacifier>();
    if (!plan.skipIntro) return;
    directorOf(room()).transparence = 1;
    place(player().x, computer().x);
}

void Fight::place(double playerX, double computerX) {
    for (const auto& [fighter, x] : {std::pair(&player(), playerX), {&computer(), computerX}}) {
        fighter->moveTo({x, arena::standingY});
        fighter->halt();
    }
    step();
}

void Foresight::tap(Key key) {
    // Both events go in before one step, so the key is down and up again within it.
    fight_.hold(key);
    fight_.release(key);
    step();
}

void Foresight::step(int count) {
    for (int i = 0; i < count; ++i) {
        fight_.step();
        look();
    }
}

void Foresight::look() {
    ++steps_;
    RecordingCanvas now = fight_.draw();
    for (const RecordingCanvas::DrawnSprite& drawn : now.sprites) {
        const auto shown = lastShown_.find({drawn.sprite, drawn.picture});
        // A picture shown within the last second needs no new announcement.
        const bool lately = shown != lastShown_.end() && steps_ - shown->second <= seconds(1);
        // last_ still holds the previous frame here, so a picture has to be foreseen at least one
        // frame ahead.
        if (!lately && !last_.foresees(*drawn.sprite, drawn.picture)) {
            unforeseen.insert(drawn.sprite->name + " " + std::to_string(drawn.picture));
        }
        lastShown_[{drawn.sprite, drawn.picture}] = steps_;
    }
    last_ = std::move(now);
}

} // namespace ember::testing
