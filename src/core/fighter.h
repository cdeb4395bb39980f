#pragma once

#include "assets/sounds.h"
#include "core/fighter_kind.h"
#include "core/game.h"

namespace ember {

class Director;

inline constexpr double fullHealth = 100;
inline constexpr double fullKi = 300;
/// Of a special move or a transformation.
inline constexpr double specialCost = 100;
/// Fighters whose shapes are about this far apart can reach each other.
inline constexpr double strikingGap = 10;

enum class FighterTimer : std::uint8_t {
    BlastCoolDown,
    ComboWindow,
    Stun,        ///< player one's
    Move = Stun, ///< the computer's: ends its charge or its volley
    Decision,    ///< the computer's: also ends its stun and its block-stun
    HitGate,     ///< a beam may hurt again
    TeleportCoolDown,
    BlockStun,
};

/// What a chain has earned so far.
enum class Combo : std::uint8_t { None, Hit3Landed, Hit4Landed };

/// The controls, sampled before the state runs. Directions are held; the others were pressed in this step.
struct FighterInput {
    bool input_left = false;
    bool input_right = false;
    bool input_up = false;
    bool input_down = false;
    bool input_jump = false; ///< held for player one, pressed on the second layout
    bool input_attack = false;
    bool input_ki = false;
    bool input_block = false;
    bool input_charge = false;
    bool input_teleport = false;
    bool input_transform = false;
    bool input_special1 = false;
    bool input_special2 = false;
    bool input_pause = false;
};

/// A fighter of either side: the record that states work on, and the frame that moves it, runs its state and dresses
/// it.
class Fighter : public Object, public FighterInput {
public:
    const FighterKind& fighterKind;
    /// How the pose looks in the fighter's present form.
    virtual PoseRow poseRow(Pose pose) const;
    /// How its table has the pose look in `form`.
    PoseRow poseRowIn(int form, Pose pose) const;
    const Side& side;
    Director& director;

    MoveSlots moves = fighterKind.moves;
    const State* state = &side.normal;
    Pose action = Pose::Idle;

    // Motion, in pixels a step. The frame applies it against the walls and the opponent before the state's next run.
    Real xspeed;
    Real yspeed;
    Real lastSpeed;        ///< the last `xspeed` that was not 0
    int facing = 1;        ///< the sign of the state's own drift; see `Side::facingRight`
    bool grounded = false; ///< the floor is within 10 px
    Real size;             ///< the gap to the opponent
    double run_speed = 10;
    double grav;
    double jump_height = 240;
    int jump_number = 1;
    int jump_current = 0; ///< jumps left until the next landing

    Real hp = fullHealth;
    Real ki = 100;
    int form = 0;
    int formMax = fighterKind.formMax;
    bool canAttack = true;   ///< a new chain may start
    bool canAttack2 = false; ///< a press during the first hit has asked for the second
    bool canAttack3 = false;
    Combo combo = Combo::None;
    bool canShoot = true;
    bool canTeleport = true;
    bool canHurt = true; ///< by a beam
    bool clash = false;  ///< locked in a beam clash; nothing in play starts one
    bool isIA = &side == &computerSide;
    std::size_t chance = 0; ///< the computer's last draw

    const Sound* sspecial1 = &soundSpecialStart;
    const Sound* sspecial1hold = &soundSpecialRelease;

    Fighter& opponent() const { return *room.find<Fighter>(side.other.fighters); }
    bool opponentIsRight() const { return opponent().x > x; }
    bool opponentIsLeft() const { return opponent().x < x; }
    /// Whether the way to the opponent is to the right; `onTie` where both stand at one x.
    bool aimsRight(bool onTie) const { return onTie ? !opponentIsLeft() : opponentIsRight(); }
    /// 1 while it looks left, -1 while it looks right.
    double mirroring() const { return scale.x; }
    bool overlapsWallAt(Vec point) const;

    WorldMode worldMode() const;
    /// Neither a close-up nor the round intro holds the fight.
    bool fightIsOn() const { return worldMode() == WorldMode::Fight; }
    void beginCloseUp();
    /// Whoever holds it.
    void endCloseUp();
    /// Leaves a close-up of the other side's alone.
    void giveBackCloseUp();

    bool isIn(const State& candidate) const { return state == &candidate; }
    void enter(const State& next) { state = &next; }
    /// Does nothing, and says so, if the slot is empty.
    bool tryEnter(const State* slot);
    /// Whether this is the state's first step; if so the pose is taken and its animation starts over.
    bool takePose(Pose pose);
    /// Runs the animation once at 12 frames a second, and holds its last frame.
    void playOnce() { frameSpeed = onLastFrame() ? 0 : perSecond(12); }

    void halt() { xspeed = yspeed = 0; }
    void faceForAdvance();
    void faceForRetreat();
    /// Adds to `xspeed` in the direction of `facing`.
    void drift(double pixelsPerStep) { xspeed += pixelsPerStep * facing * side.facingRight; }
    /// Lands `distance` beyond the opponent, or that far short of it if a wall is within 10 px more.
    void crossOver(double distance, bool rightOnTie = false);
    /// Comes to rest on an opponent that `yspeed` would run into, and slides off it.
    void settleOnOpponent();

    /// Player one's tournament health falls with it.
    void loseHealth(double amount);
    /// One of `outcomes`, each as likely, kept in `chance`.
    std::size_t draw(std::size_t outcomes) { return chance = game.random.below(outcomes); }
    void reseed() { game.random.reseed(game.host.clock); }
    void stopChargeSounds() const;

protected:
    Fighter(Room& room, const FighterKind& kind, const Side& side, double usualGrav, Vec at);

    virtual void sampleInput() = 0;
    /// Runs after the move and before the state.
    virtual void chooseMoves() {}

    void onTimer(TimerId timer) override;
    void onStep() override;
    std::span<const Kind* const> collidesWith() const override { return harmfulKinds_; }
    void onCollision(Instance& other) override;
    void onDraw(Pen& pen) const override;

private:
    void leaveWalls();
    void moveAcross(bool hasOpponent);
    void moveVertically();
    void dress();

    std::array<const Kind*, 4> harmfulKinds_;
};

/// A fight room holds exactly one of each side.
inline Fighter& fighterOf(const Room& room, const Side& side) {
    return *room.find<Fighter>(side.fighters);
}

} // namespace ember
