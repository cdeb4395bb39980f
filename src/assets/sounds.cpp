/*
 * Collects the addresses of the sound constants in one table and lends it out as a span, so that a
 * caller can walk through the sounds without knowing their names. The entries point at the
 * constants themselves, and nothing is copied. A sound declared in the header joins the walk only
 * once it is listed here as well.
 */
#include "assets/sounds.h"

#include <array>

namespace ember {

std::span<const Sound* const> allSounds() {
    // The array must be static, because the span returned below holds just a pointer and a length
    // and would dangle if the array died with the call. Its size is deduced from the list, so
    // adding an entry needs no count to be changed. The place of an entry matters: music2 stands
    // before music1 because the menus play it first.
    static constexpr std::array sounds{&soundSelect,
                                       &soundHit1,
                                       &soundHit2,
                                       &soundHit3,
                                       &soundHit4,
                                       &soundMiss1,
                                       &soundMiss2,
                                       &soundMiss3,
                                       &soundBlock,
                                       &soundCombo,
                                       &soundJump,
                                       &soundGrounded,
                                       &soundHitToGround,
                                       &soundDead,
                                       &soundTeleport,
                                       &soundKi,
                                       &soundKiExplotion,
                                       &soundLumo,
                                       &soundLumoHold,
                                       &soundBigBang,
                                       &soundSpecialStart,
                                       &soundSpecialRelease,
                                       &soundChargeKirra,
                                       &soundChargeKirra2,
                                       &soundChargeGod,
                                       &soundChargeBlue,
                                       &Player2soundChargeKirra,
                                       &soundChargeBlueFenno,
                                       &Player2soundChargeBlueFenno,
                                       &soundRoundOne,
                                       &soundRoundTwo,
                                       &soundFinalRound,
                                       &soundFight,
                                       &soundPlayer1Wins,
                                       &soundPlayer2Wins,
                                       &soundFlawlessVictory,
                                       &music2,
                                       &music1,
                                       &music3,
                                       &music4};
    return sounds;
}

} // namespace ember
