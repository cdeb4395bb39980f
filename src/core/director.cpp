/*
 * Steers the match around the fighters: it times the round intro by the banner's opacity, aims the
 * camera and judges the knock-out on each step. `special` is shared with the fighters, who switch
 * it for close-ups, while the intro and the verdict set it here and the camera follows it. Once
 * the match timer fires, the game mode and the winner decide the next room. Tournament progress
 * and health sit in `global`, to outlast a room restart.
 */
#include "core/director.h"

#include <algorithm>

#include "core/effects.h"
#include "core/heads_up_display.h"
#include "core/states/computer_states.h"
#include "core/states/player_states.h"
#include "platform/viewport.h"

namespace ember {
namespace {

enum class DirectorTimer : std::uint8_t { MatchEnd };

constexpr Vec fightView{560, 320};
constexpr Vec closeView{480, 240};
constexpr double tournamentTopUp = 14;
constexpr int voicePriority = 0;

} // namespace

Director::Director(Room& room) : Object(room, objCamara) {
    room.sharpestView = closeView;
}

void Director::armMatchEnd() {
    arm(DirectorTimer::MatchEnd, seconds(5));
}

// Each fight creates player one anew with an `hp` of 100, so tournament health is carried in
// `global.hp`. After a win with 50 left, the next fight starts with 64 here.
Real Director::playerHealth() const {
    return room.id == RoomId::Fight_Tournament ? global.hp : player().hp;
}

void Director::onBeginStep() {
    if (room.joystick) room.joystick->step(game.input(), room.visibleScreen());
}

void Director::onKeyPress(Key key) {
    if (key == Key::F5) game.restartGame();
}

void Director::onStep() {
    // A quit from the pause menu leaves the flag set, and the next fight to run starts over.
    if (global.Rpersistent) {
        global.Rpersistent = false;
        game.restartRoom();
    }
    aimCamera();
    if (global.round1) runIntro(soundRoundOne);
    if (global.round2) runIntro(soundRoundTwo);
    if (global.round3) runIntro(soundFinalRound);
    // The refill comes before the verdict: a practice computer at 0 is back at 1 and fights on,
    // while one at -1 only reaches 0 and is knocked out.
    if (room.id == RoomId::Fight_Practice && computer().hp < fullHealth) computer().hp += 1;
    judgeKnockOut();
}

/// A close-up's first frame shows its speed lines whole, a hit's first its spark, and a launch's its flash.
void Director::onDraw(Pen& pen) const {
    SpecialWall::expect(pen, visibleThroughPort(Box::sized({}, closeView)));
    expectEffects(pen);
}

void Director::onDrawScreen(Pen& pen) const {
    drawHeadsUpDisplay(pen, *this);
}

void Director::aimCamera() {
    switch (special) {
        case WorldMode::PlayerCloseUp: room.view = {closeView, &player()}; break;
        case WorldMode::ComputerCloseUp: room.view = {closeView, &computer()}; break;
        case WorldMode::Fight:
        case WorldMode::Intro:
            moveTo((player().position() + computer().position()) * 0.5);
            room.view = {special == WorldMode::Fight ? fightView : closeView, this};
            break;
    }
}

void Director::runIntro(const Sound& roundVoice) {
    if (transparence < 1) {
        if (std::exchange(RoundAudio, false)) {
            RoundAudio2 = true;
            game.playEffect(roundVoice, voicePriority);
        }
        special = WorldMode::Intro;
        transparence += 0.01;
    } else if (transparence == 1 && special == WorldMode::Intro) {
        if (!speaker.isPlaying(soundFight)) game.playEffect(soundFight, voicePriority);
        special = WorldMode::Fight;
    }
}

/// Runs on every step after a knock-out too, so that a late hit cannot take a fighter out of its end state for long.
void Director::judgeKnockOut() {
    // Tested first, so a double knock-out goes to the computer. In practice player one cannot be
    // knocked out.
    if (room.id != RoomId::Fight_Practice && playerHealth() <= 0) {
        // Must precede the `enter` calls: the computer's old state tells whether the verdict is
        // new, and entering first would keep the voice silent.
        declareWinner(computer(), soundPlayer2Wins, !computer().isIn(EnemyState_Win));
        player().enter(PlayerState_Dead);
        computer().enter(EnemyState_Win);
        player2Won = true;
    } else if (computer().hp <= 0) {
        declareWinner(player(), soundPlayer1Wins, !computer().isIn(EnemyState_Dead));
        player().enter(PlayerState_Win);
        computer().enter(EnemyState_Dead);
        player1Won = true;
    }
}

void Director::declareWinner(const Fighter& winner, const Sound& voice, bool justNow) {
    if (justNow) game.playEffect(voice, voicePriority);
    // The exchange stands last, so the flag is spent only in the step that plays the line, once
    // the winner's voice is over.
    if (winner.hp == fullHealth && !speaker.isPlaying(voice) && std::exchange(RoundAudio2, false)) {
        game.playEffect(soundFlawlessVictory, voicePriority);
    }
    if (transparence < 1) transparence += 0.03;
    // The end states replace a move that may hold a close-up, and would never give it back.
    if (special != WorldMode::Intro) special = WorldMode::Fight;
}

void Director::onTimer(TimerId /*timer*/) {
    if (!global.round1) return;
    // A mark left set would send the next `startFight` down its kept branch, which in a tournament
    // skips a place.
    game.setKept(room.id, false);
    speaker.stopAll();
    if (room.id != RoomId::Fight_Tournament) return leaveFor(RoomId::Character_Select_LocalVS);
    if (player2Won) return leaveFor(RoomId::Character_Select_Tournament);
    advanceTournament();
}

void Director::leaveFor(RoomId selectionScreen) {
    game.showAdvert();
    game.goTo(selectionScreen);
}

void Director::advanceTournament() {
    player1Won = player2Won = false;
    if (global.music) speaker.loop(music2, 1);
    // `global.i` counts from 0: a win at 11 leads to fight 12, a win at 12 ends the run and resets
    // it.
    if (++global.i >= tournamentLength) {
        global.i = 0;
        return leaveFor(RoomId::Character_Select_Tournament);
    }
    global.hp = std::min<double>(global.hp + tournamentTopUp, fullHealth);
    game.restartRoom();
}

} // namespace ember
