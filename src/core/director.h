#pragma once

#include "core/fighter.h"

namespace ember {

inline constexpr Kind objCamara{"objCamara"};

inline constexpr int tournamentLength = 13;

/// Runs the match around the two fighters: round intro, camera, knock-out, heads-up display and what comes after.
class Director : public Object {
public:
    /// Pictures are painted for the close-up, the room's narrowest view.
    explicit Director(Room& room);

    WorldMode special = WorldMode::Intro;
    Real transparence; ///< the banners' opacity, which also times the round intro
    bool player1Won = false;
    bool player2Won = false;
    bool RoundAudio = true;  ///< the round is still to be announced
    bool RoundAudio2 = true; ///< a flawless victory may still be announced

    /// The match ends five seconds after the last call.
    void armMatchEnd();

    /// What player one's bar shows and its knock-out is judged on.
    Real playerHealth() const;

protected:
    void onBeginStep() override;
    void onTimer(TimerId timer) override;
    void onKeyPress(Key key) override;
    void onStep() override;
    /// The frame shows the world mode that this step has left, also when a fighter changed it after `onStep`.
    void onEndStep() override { aimCamera(); }
    void onDraw(Pen& pen) const override;
    void onDrawScreen(Pen& pen) const override;

private:
    Fighter& player() const { return fighterOf(room, playerSide); }
    Fighter& computer() const { return fighterOf(room, computerSide); }

    void aimCamera();
    void runIntro(const Sound& roundVoice);
    void judgeKnockOut();
    void declareWinner(const Fighter& winner, const Sound& voice, bool justNow);
    void leaveFor(RoomId selectionScreen);
    void advanceTournament();
};

inline Director& directorOf(const Room& room) {
    return *room.find<Director>(objCamara);
}

} // namespace ember
