// Grinding: on foot, on the board, or curled up in the meteor spin. The last two get her back when she leaves the rail.
#include "art/combat/hit_masks.h"
#include "combat/moves.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/ride_kit.h"
#include "sound/rides.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

// From here on she builds momentum, is pressed harder onto a falling rail, and needs a longer
// reach to find it.
constexpr Real briskSpeed = 0.8 * Player::grindMaxSpeed;

bool isMeteor(const Player& self) { return self.downJumpGimmickPersist; }
// Above 0 uphill and below 0 downhill, whichever way she faces.
int climb(const Player& self) { return sign(self.slopeAngle) * sign(self.grindSpeed); }
// Her speed's share across the screen, the way she is moving, and its share up the slope.
Real speedAcross(const Player& self) { return abs(self.grindSpeed) * cosDeg(self.slopeAngle) * sign(self.velX); }
// At speed 20 on a slope of 30 degrees, this is 10 and the share across is about 17.3. It has no
// sign, so callers negate it to throw her up.
Real speedUpward(const Player& self) { return abs(self.grindSpeed) * sinDeg(abs(self.slopeAngle)); }

// --- Riding ---

void holdOn(Player& self) {
    // Hyper form grinds on foot. Both flags go first, because the rest of the frame chooses by
    // them.
    if (self.hyperForm()) self.boardGrinding = self.downJumpGimmickPersist = false;
    self.boardJumpDown = false;
    self.dodgeKeepState = self.ignoreSensors = true;
    self.jumpBuffer = 2 * self.maxBuffer;
    self.jumps = self.maxJumps;
    // The shelter from wind that `boost` gives ends with the boost.
    if (self.grindBoostFrames <= 0) self.windIgnoreFrames = 0;
    if (!touching<oArena>(self)) PlayerCheckSetMomentum(self, 15);
    if (self.boardGrinding) {
        self.ignoreKnockback = true;
        self.decelToWalkSpeed = false;
    }
}

// Below a speed of 2 a stopper has no effect. It is also felt half a step ahead, so that a fast
// rider does not skip its edge.
bool isOnStopper(const Player& self) {
    return abs(self.grindSpeed) >= 2 && (touching<trigGrindRailStopper>(self) ||
                                         touching<trigGrindRailStopper>(self, self.x + self.velX / 2, self.y));
}

void rub(Player& self) {
    self.addlX *= 0.5;
    self.addlY *= 0.5;
    // Something solid in front, tested 5 above where she is, costs her a quarter of her speed each
    // frame.
    if (!blocked(self, sign(self.velX), -5)) return;
    self.grindSpeed *= 0.75;
    self.velX *= 0.75;
}

// Uphill pulls back and downhill drives on. With gravity 1 and 30 degrees, that is -0.4 uphill and
// 0.5 downhill, or -0.74 and 0.925 when crouching.
Real slopeForce(const Player& self, bool onStopper) {
    Real force = -self.baseGrav * sinDeg(self.slopeAngle);
    if (self.slopeAngle > 0) force *= 0.8;
    if (self.grindCrouch) force *= 1.85;
    const bool neverSlows = onStopper || self.boardGrinding || self.grindBoostFrames > 0 || isMeteor(self);
    // The board, the meteor spin, a boost and a stopper cancel the uphill pull but keep the
    // downhill gain.
    return neverSlows ? max(force, 0) : force;
}

// Wind and forced runs let her slide back only so fast.
void limitBackslide(Player& self, bool onStopper) {
    const bool resists = holdsBack(self) || self.grindBoostSpeed < 0;
    atLeast(self.grindSpeed, (resists ? -0.7 : -0.35) * self.grindMaxSpeed);
    // On a stopper, unless she holds back, she cannot slide backwards at all, and forward speed
    // shrinks by a twentieth each frame.
    if (onStopper && !holdsBack(self)) self.grindSpeed = max(self.grindSpeed, 0) * 0.95;
}

// Puts slope, momentum and boost together, and applies the cap last so that no mix of them exceeds
// it. `grindSpeed` is measured along `zeroHorzDir`, so below 0 means she is sliding backwards.
void setSpeed(Player& self, Real force) {
    self.grindSpeed += force;
    Real cap = self.grindMaxSpeed + (self.forceRun ? 7 : 0);
    int way = sign(self.grindSpeed);
    // The spin has a fixed speed that slopes do not change, and its cap goes up with it. `way` was
    // read before, so she keeps her direction.
    if (isMeteor(self)) self.grindSpeed = cap = self.downJumpMaxSpeed + 2;

    if (self.momentumFrames > 0) {
        // While momentum lasts, a speed below the stored one jumps straight to the cap instead of
        // building up.
        if (abs(self.grindSpeed) < abs(self.storedMomentum)) {
            self.grindSpeed = sign(self.grindSpeed) * cap;
            way = 1;
        }
        if (momentumIsForward(self) && sign(self.velX) == self.facingDir) atLeast(self.momentumFrames, 10);
    }

    // The boost goes into the stored speed on every frame it lasts. With a cap of 20, a speed of
    // 14 and a boost of 10 give 20, not 24.
    self.grindSpeed = min(abs(self.grindSpeed + self.grindBoostSpeed), cap) * way;
    self.velX = self.zeroHorzDir * self.grindSpeed;
    if (self.grindSpeed >= briskSpeed || self.grindBoostSpeed >= 0.75 * self.grindMaxBoostSpeed) {
        PlayerCheckSetMomentum(self, 10);
    }
    // She faces forward even when she slides back.
    self.face(self.zeroHorzDir);
}

// Ordinary gravity would let her sail off a rail that drops away.
void pressOntoRail(Player& self) {
    self.grav = self.baseGrav;
    if (climb(self) >= 0) return;
    // Faster and steeper both press harder. At top speed down 45 degrees this is 4 + 5 + 2 = 11,
    // and the brisk extra makes it 13.
    self.grav = 4 + 5 * abs(self.grindSpeed) / self.grindMaxSpeed + 4 * abs(self.slopeAngle) / 90;
    if (self.grindSpeed >= briskSpeed) self.grav += 2;
}

void strikeAsMeteor(Player& self) {
    self.breakAttack = true;
    ProcessAttack(self, Pose{sMeteorSpin_full, sMeteorSpin_fullMAX}.of(self), sHitMaskMedium,
                  {.damage = 15, .knockbackX = abs(self.velX) * 1.25, .knockbackY = -30, .breakDamage = 300});
}

void screech(const Player& self) {
    if (self.grindForceMute) return;
    playSoundIfIdle(snGrinding, {.gain = 0.25, .loop = true});
    // The pitch rises from 0.75 at a standstill to 1.05 at top speed.
    setSoundPitch(snGrinding, 0.75 + 0.3 * abs(self.grindSpeed) / self.grindMaxSpeed);
}

// --- Boosting ---

bool asksForBoost(const Player& self) {
    // A boost has to fade to 0 before the next, and it needs every dash, since `boost` spends them
    // all.
    return self.grindBoostSpeed <= 0 && (self.key_dash_tap || self.key_heavy || self.key_punch) && hasAllDashes(self);
}

void boost(Player& self) {
    self.dashes = 0;
    if (self.boardGrinding) self.grindSpeed = self.boardMaxSpeed;
    // A slide back at 6 turns into 6 forward, and a standstill into 1.
    self.grindSpeed = max(abs(self.grindSpeed), 1);
    atLeast(self.recoveryFrames, 25);
    self.windIgnoreFrames = self.grindMaxBoostFrames - 1;
    if (!self.forceRun && aimAtHeld(self)) PlayerAdjustColSensors(self);

    startGrindBoost(self);
    // Corrects the full boost that `startGrindBoost` has just set, so it has to follow that call.
    if (self.forceRun) self.grindBoostSpeed = holdsBack(self) ? 1 : 0.6 * self.grindBoostSpeed;
    if (fx_general* aura = self.grindBoostFX.get(); aura && isMeteor(self)) aura->sprite = sLaunchBurst;
    effectOn(self, self.hyperForm() ? sDashBurstEX : sDashBurst,
             {.scaleX = self.facingDir, .rotation = self.slopeAngle * self.facingDir});
    restartSound(snRailBoost, {.gain = 0.67});
}

void runDownBoost(Player& self) {
    constexpr Real handled = -99;

    if (self.grindBoostSpeed > 0 || self.grindBoostFrames > 0) {
        // Rounding down lets the boost end: 10 goes 8, 6, 5, 4, 3, 2, 1, 0. The factor alone would
        // not reach 0.
        self.grindBoostSpeed = floor(abs(self.grindBoostSpeed) * 0.85) * sign(self.grindBoostSpeed);
        return;
    }
    // The mark makes this happen once for each boost. The next boost overwrites it with its own
    // frames.
    if (self.grindBoostFrames > handled) {
        clearEnemiesHit(self);
        atLeast(self.recoveryFrames, 10);
        self.grindBoostFrames = handled;
    }
    if (abs(self.grindSpeed) >= self.walkSpeed && everyNth(self, 3)) {
        fx_trail& trail = self.fullRez() ? leaveAfterimage(self, tints::green, 5, moveTint)
                                         : leaveAfterimage(self, tints::blue, 4, moveTint);
        trail.rotation = self.slopeAngle * self.facingDir;
    }
}

// --- Getting off ---

void forgetJump(Player& self) { self.key_jump = self.key_jump_hold = self.queueJump = false; }

void backToMeteorSpin(Player& self) {
    self.state = PLAYER_STATE_ATTACK;
    self.attackScript = SPATK_MeteorSpin;
    self.elapsedATKFrames = 0;
    self.downJumpSpeed = self.downJumpMaxSpeed;
    self.downJumpXDir = self.velX != 0 ? sign(self.velX) : self.facingDir;
}

void backToBoard(Player& self) {
    self.gimmickScript = PlayerGimmick_Board;
    self.boardGrinding = false;
}

// The rail opens and she is set 5 lower, with some downward speed, to get her past it. On foot the
// grind ends there. The spin and the board fall faster and run their own script in the same frame.
void dropThrough(Player& self, class_rail& rail) {
    constexpr Real drop = 5;

    rail.solid = false;
    self.y += drop;
    self.velY = 2;
    self.velX *= 1.15;
    self.addlX = 0.35 * self.velX;
    self.grav = self.baseGrav;
    self.onGround = false;
    atLeast(self.noControlFrames, 4);
    if (!isMeteor(self) && !self.boardGrinding) return endGimmick(self);

    self.velY = 5;
    forgetJump(self);
    if (isMeteor(self)) {
        backToMeteorSpin(self);
        self.jumps = 0;
        SPATK_MeteorSpin(self);
    } else {
        backToBoard(self);
        // `holdOn` clears this when she lands on a rail again.
        self.boardJumpDown = true;
        self.boardJumps = 0;
        self.boardSpeed = abs(self.velX);
        PlayerGimmick_Board(self);
    }
}

// The board jumps while she still counts as grinding, so that it too is a short hop unless there is a rail above.
void jumpWithBoard(Player& self) {
    // The board's script may change `velX`, so the speed from the rail is put back on return.
    ScopedValue speed(self.velX);
    self.boardJumps = 1;
    self.onGround = true;
    self.boardSpeed = self.grindSpeed;
    PlayerGimmick_Board(self);
    // The single jump lent above is spent, so there is no second one in the air.
    self.boardJumps = 0;
    backToBoard(self);
}

// Adds to the jump's own `velY`, so it must come after that is set. Going up 30 degrees at speed
// 20 gives an extra 13 upwards, and half of that again in `addlY` if she was moving forward.
void carrySpeedIntoJump(Player& self) {
    self.isJumping = true;
    clearEnemiesHit(self);
    self.velX += 0.1 * speedAcross(self);
    self.addlX = 0.1 * self.velX;
    if (climb(self) > 0) {
        const Real lift = -1.3 * speedUpward(self);
        self.velY += lift;
        if (self.grindSpeed > 0) self.addlY = lift / 2;
    }
    atLeast(self.noControlFrames, 4);
    self.grav = self.baseGrav;
}

void jumpOff(Player& self) {
    class_rail* rail = touching<class_rail>(self, self.x, self.y + 5);
    // Down and jump together drop her only from a rail that allows it. From others it is an
    // ordinary jump.
    if (rail && rail->dropRail && self.key_down) return dropThrough(self, *rail);

    if (isMeteor(self)) {
        backToMeteorSpin(self);
        self.velY = -24;
        self.onGround = false;
        forgetJump(self);
        SPATK_MeteorSpin(self);
        carrySpeedIntoJump(self);
        SPATK_MeteorSpin(self);
    } else if (self.boardGrinding) {
        jumpWithBoard(self);
    } else {
        PlayerJump(self);
        carrySpeedIntoJump(self);
        endGimmick(self);
    }
}

// `Fallen` means that the only rail still in reach has given way.
enum class Footing { Rail, None, Fallen };

// A solid rail wins over a fallen one, in whatever order they are found. Going briskly downhill
// she looks 25.6 below her feet instead of 8, as the rail can drop further than 8 between two
// frames.
Footing findFooting(const Player& self) {
    const bool plunging = self.grindSpeed >= briskSpeed && self.slopeAngle < 0;
    Footing footing = Footing::None;
    for (const class_rail* rail : allTouching<class_rail>({self, self.x, self.box().bottom + (plunging ? 25.6 : 8)})) {
        if (rail->solid) return Footing::Rail;
        if (is<oFallingRail>(*rail)) footing = Footing::Fallen;
    }
    return footing;
}

void flyOffEnd(Player& self, bool fallen) {
    clearEnemiesHit(self);
    self.velX = (self.boardGrinding ? 1 : 0.7) * speedAcross(self);
    self.addlX = 0.25 * self.velX;
    self.grav = self.baseGrav;
    atLeast(self.noControlFrames, 5);

    if (climb(self) > 0) {
        // With 10 of upward speed the board is thrown up at 28, and a rider on foot or in the spin
        // at 13.
        self.velY = -(self.boardGrinding ? 2.8 : 1.3) * speedUpward(self);
        if (self.grindSpeed > 0) self.addlY = self.velY / 2;
    } else if (!fallen) {
        hangBriefly(self);
    }
    // A rail that fell away gives no launch: an upward 13 becomes 1 downwards, and a quarter of
    // her speed is lost.
    if (fallen) {
        self.velX *= 0.75;
        self.addlX *= 0.5;
        atLeast(self.velY, 1);
    }
}

void leaveRail(Player& self, bool fallen) {
    // Comes first because it reads `boardGrinding`, which `backToBoard` clears.
    flyOffEnd(self, fallen);
    if (isMeteor(self)) {
        backToMeteorSpin(self);
    } else if (self.boardGrinding) {
        self.boardSpeed = self.grindSpeed;
        self.boardBoostFrames = self.grindBoostFrames;
        self.decelToWalkSpeed = false;
        backToBoard(self);
    } else {
        endGimmick(self);
    }
}

}  // namespace

void startGrindBoost(Player& self, Real factor) {
    // `factor` changes how long the boost lasts, not how strong it is.
    self.grindBoostFrames = self.grindMaxBoostFrames * factor;
    self.grindBoostSpeed = self.grindMaxBoostSpeed;

    // The old aura loops without end, so it must go before its handle is overwritten.
    destroy(self.grindBoostFX);
    fx_general& aura = effectOn(self, sGrindBoost, {.follow = self, .rotation = self.slopeAngle * self.facingDir});
    aura.hitstopIgnore = self.hitstopIgnore;
    aura.xDir = self.facingDir;
    aura.loopsLeft = fx_general::forever;  // the boost's end takes it down
    self.grindBoostFX = aura;
    screenShake(20, 15);
}

// One frame of grinding. The forces are gathered first, then turned into speed, and the grip on
// the rail follows from that speed. Jumping comes before boosting, and either one ends the frame,
// so the search for a rail underneath is left to frames without them.
void PlayerGimmick_Grind(Player& self) {
    holdOn(self);
    if (self.ignoreGrindRail) return endGimmick(self);
    if (self.dashDodge && !self.dashCounter && everyNth(self, 3)) leaveAfterimage(self, tints::green, 10, moveTint);

    // Goes by the speed of the last frame, before `rub` and the slope change it.
    const bool onStopper = isOnStopper(self);
    self.grindResetTime = self.grindMaxResetTime;
    // Set before `slopeForce`, which pulls harder when she crouches.
    self.grindCrouch = self.key_down;
    rub(self);
    const Real force = slopeForce(self, onStopper);
    if (self.forceRun) limitBackslide(self, onStopper);
    setSpeed(self, force);
    pressOntoRail(self);
    if (isMeteor(self)) strikeAsMeteor(self);

    if (self.key_jump) return jumpOff(self);
    // The new boost reaches her speed in the next frame's `setSpeed`.
    if (asksForBoost(self)) return boost(self);
    screech(self);
    runDownBoost(self);

    if (self.boardGrinding) camera().tempOffsetX = self.facingDir * 400 * camera().currentZoom;
    if (const Footing footing = findFooting(self); footing != Footing::Rail) {
        leaveRail(self, footing == Footing::Fallen);
    }
}
NAME_SCRIPT(PlayerGimmick_Grind, "GRIND");

}  // namespace qp
