// The lava titan's attacks, part by part. Each is a timeline against the part's attack clock, and a stretch that
// repeats sets the clock back.
#include "art/bosses/lava_titan.h"
#include "art/rivals/zizu/zizu.h"
#include "bosses/kit.h"
#include "bosses/lava_titan/lava_titan.h"
#include "bosses/shots/fire_shot.h"
#include "bosses/shots/shockwave.h"
#include "combat/attack.h"
#include "gimmicks/gimmick.h"
#include "rivals/zizu/beam.h"
#include "sound/bosses/bastion.h"
#include "sound/bosses/revor.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

// A beam along `direction` in degrees; the beams run along their rotation + 270.
oZizuLaser& fireBeam(Real x, Real y, int depth, Real direction) {
    auto& beam = spawn<oZizuLaser>(x, y, depth);
    // The sum comes back to the asked angle: 180 (left) gives a rotation of 270, and 270 + 270 =
    // 540, which is 180 again. Angles run counterclockwise on the screen, so 90 is up and 270 is
    // down.
    beam.rotation = direction + 90;
    // The beam is handed back so that a caller can still set its width or how long it burns, as
    // the hand's beam and the eyes do.
    return beam;
}

// A part that is free again picks its next attack.
bool mayChoose(const class_attackable& self) {
    if (self.restFrames > 0) return false;
    // A part left in the attack state with no script counts as free too, so it can't get stuck
    // there.
    return (self.state != ENEMY_STATE_ATTACK || !self.attackScript) && attackIsDue(self);
}

// The script and the state go together, since mayChoose tests both. lastAttack outlives the attack
// itself, and the next choice is compared with it.
void commit(class_attackable& self, EnemyScript attack) {
    self.lastAttack = self.attackScript = attack;
    self.state = ENEMY_STATE_ATTACK;
}

// Whatever the hand fires comes from the tips of its claws that are still whole, away from the hand.
template <class Fire>
void fromEachClaw(const oLavaTitan_hand& self, Fire fire) {
    for (const Ref<oLavaTitan_claw>& claw : self.claws) {
        // A claw's reference may be empty as well as broken, so it is tested before anything is
        // read through it.
        if (!claw || claw->broken()) continue;
        // The tips' offsets make this a narrow fan to the left: about 172 degrees for the upper
        // claw, 180 for the middle one and 188 for the lower one.
        fire(claw->tipX(), claw->tipY(), directionBetween(self.x, self.y, claw->tipX(), claw->tipY()));
    }
}

// The muzzle of the head's shots: its core.
Real muzzleY(const oLavaTitan_head& self) { return self.y + oLavaTitan_head::coreYOff; }

// Where the sweep of its shots runs between: either side of its arena, a little above the floor.
std::pair<Real, Real> sweepBounds(const oLavaTitan_head& self) {
    constexpr Real aboveFloor = 160;
    const Real y = self.arenaGroundY - aboveFloor;
    // The left bound comes first. While the muzzle is above that height, the left angle lies
    // between 180 and 270 and the right one between 270 and 360, so a sweep that simply counts
    // from one to the other passes through straight down and never crosses the wrap at 360.
    return {directionBetween(self.x, muzzleY(self), self.arenaLeft, y),
            directionBetween(self.x, muzzleY(self), self.arenaRight, y)};
}

}  // namespace

// --- Choices ---

void LavaTitanAttackCheck_Shoulder(oLavaTitan_shoulder& self) {
    if (!mayChoose(self)) return;
    // The script sets up its warning on frame 0 alone, so the clock has to start there.
    self.elapsedATKFrames = 0;
    commit(self, LVA_ATK_ShoulderLaser);
}

// The shockwave comes more often once the hand is down to 65 %, but never twice running: a repeat is drawn again
// from all four, which is the only way to its shots.
void LavaTitanAttackCheck_Hand(oLavaTitan_hand& self) {
    constexpr Real angry = 0.65, eagerness = 0.33;
    if (!mayChoose(self)) return;
    EnemyScript attack = choose<EnemyScript>({LVA_ATK_HandLaser, LVA_ATK_HandShockwave, LVA_ATK_HandSpheres});
    // With 180 health this begins below 117. The first draw then gives the shockwave in about 0.33
    // + 0.67 / 3, or 55 %, of cases, against a third before.
    if (self.HP < angry * self.maxHP && Chance(eagerness)) attack = LVA_ATK_HandShockwave;
    // With more than 65 % health and one of the first three as the last attack, a repeat comes up
    // one time in three and the redraw then settles on the shots one time in three: one choice in
    // nine. After the shots, the first draw can't repeat, so it stands.
    while (attack == self.lastAttack) {
        attack =
            choose<EnemyScript>({LVA_ATK_HandLaser, LVA_ATK_HandShockwave, LVA_ATK_HandSpheres, LVA_ATK_HandBullets});
    }
    commit(self, attack);
}

void LavaTitanAttackCheck_Head(oLavaTitan_head& self) {
    if (!mayChoose(self)) return;
    self.attackCD = self.maxAttackCD;
    self.elapsedATKFrames = 0;
    EnemyScript attack;
    // The list needs at least two different attacks, or this would never end. Each of the two that
    // weren't last is equally likely.
    do {
        attack = choose<EnemyScript>({LVA_ATK_HeadBullets, LVA_ATK_EyeLasers, LVA_ATK_HeadLaserVert});
    } while (attack == self.lastAttack);
    commit(self, attack);
}

// --- The shoulder ---

void LVA_ATK_ShoulderLaser(oLavaTitan_shoulder& self) {
    constexpr Real length = 1920, width = 128, down = 270, warning = 30, followsUntil = 24, fireFrame = 30,
                   endFrame = 45;
    const Real f = self.elapsedATKFrames;
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;

    if (f == 0) self.rect = CreateDangerRect(self, pyxa->x, self.arenaTopY, length, width, down, warning);
    // After frame 24 the warning stands still, which leaves her six frames to step out of it.
    if (f >= 1 && f <= followsUntil && self.rect) self.rect->x = pyxa->x;
    if (f == fireFrame && self.rect) {
        playSound(snAEGThunder);
        // The beam takes its place from the warning and not from her, so it strikes where the
        // warning stopped.
        fireBeam(self.rect->x, self.arenaTopY, pyxa->depth, down);
        destroy(self.rect);
    }
    if (f >= endFrame) endAttack(self);
}
NAME_SCRIPT(LVA_ATK_ShoulderLaser);

// --- The hand ---

void LVA_ATK_HandShockwave(oLavaTitan_hand& self) {
    constexpr Real rise = 15, dive = 30, climb = 60, endFrame = 90, lift = 10, waveAhead = 384, waveSize = 4.75,
                   waveLife = 600;
    constexpr int inFront = 20;
    const Real f = self.elapsedATKFrames;

    // The floating has moved the hand by now, so its height is noted here for the climb to return
    // to.
    if (f == 0) self.yTarg = self.y;
    // The hand's step() clears its speed every frame, so each stretch sets it anew. This one slows
    // from 10 to under 1 and lifts the hand 80 in all.
    if (f < rise) self.velY = -lift * (rise - f) / rise;
    // The distance is measured again each frame, so each step takes a fifteenth of what is left:
    // the dive starts fast and eases off.
    if (f >= rise && f < dive) self.velY = (self.arenaGroundY - self.y) / (dive - rise);
    if (f == dive) {
        self.velY = 0;
        screenShake(30, 30, 90);
        // Only the frame of the impact counts: if she is in the air just then, the blast misses
        // her and the wave alone is left to dodge.
        if (player().onGround) LVA_ACT_HandWave(self);
        playSound(snAEGThunder);
        auto& wave = spawn<oVavezirovShockwave>(self.x - waveAhead, self.arenaGroundY, self.depth - inFront);
        wave.motionDir = 180;
        wave.facingDir = -1;
        wave.size = waveSize;
        wave.baseSpeed *= 2;
        wave.timer = waveLife;
        wave.collides = false;
    }
    // Until now the hand has rested for 30 frames. Its real height is taken, not the floor's, so
    // that the even climb over the next 30 frames ends at yTarg: from 300 below, it rises 10 a
    // frame.
    if (f == climb) self.diveY = self.y;
    if (f >= climb && f < endFrame) self.velY = (self.yTarg - self.diveY) / (endFrame - climb);
    if (f >= endFrame) endAttack(self);
}
NAME_SCRIPT(LVA_ATK_HandShockwave);

void LVA_ACT_HandWave(oLavaTitan_hand& self) {
    constexpr Real burstAhead = 320, burstScale = 5, frames = 23, throwX = -14, pushX = -18, throwY = -20;
    constexpr int inFront = 10;
    createEffect(self.x - burstAhead, self.y, self.depth - inFront, sBallBurst, {.scale = burstScale});
    oPlayer& pyxa = player();
    // Her dash and attack are ended and she is stopped before the throw is set, so that the throw
    // is the last word on her speed.
    PlayerDashReset(pyxa);
    PlayerAttackReset(pyxa);
    PlayerFreeze();
    pyxa.noControlFrames = pyxa.windIgnoreFrames = frames;
    pyxa.velX = throwX;
    pyxa.addlX = pushX;
    if (pyxa.onGround) pyxa.velY = throwY;
    pyxa.jumpBuffer = pyxa.momentumFrames = 0;
}
NAME_SCRIPT(LVA_ACT_HandWave);

void LVA_ATK_HandSpheres(oLavaTitan_hand& self) {
    constexpr Real fireFrame = 15, againFrame = 75, backTo = 13, endFrame = 90, size = 1.5;
    constexpr int inFront = 10;
    const Real f = self.elapsedATKFrames;

    if (f == 0) self.ammo = 3;  // the spheres still to fire
    if (f == fireFrame) {
        --self.ammo;
        playSound(snAEGPunchPrep);
        fromEachClaw(self, [&](Real x, Real y, Real direction) {
            // It flashes out big, and swells no further than any fireball once it is on its way.
            auto& sphere = spawn<oZiduzivBall>(x, y, self.depth - inFront);
            sphere.motionDir = direction;
            sphere.size = size;
            sphere.projInit = true;
        });
    }
    // The clock goes back to just before the firing frame, not to 0, where the ammo would be
    // filled again and the volleys would never end. At the third pass the ammo is 0 and the clock
    // runs on to the end.
    if (f == againFrame && self.ammo > 0) self.elapsedATKFrames = backTo;
    if (f >= endFrame) endAttack(self);
}
NAME_SCRIPT(LVA_ATK_HandSpheres);

void LVA_ATK_HandBullets(oLavaTitan_hand& self) {
    constexpr Real firstShot = 30, lastShot = 84, period = 9, endFrame = 90, speed = 15, size = 2;
    const Real f = self.elapsedATKFrames;

    if (f == 0) playSound(snBASShotCharge);
    // The volleys fall on frames 30, 39, 48 and so on to 84. The clock is a Real, so it is made
    // whole for the remainder.
    if (f >= firstShot && f <= lastShot && toInt(f - firstShot) % toInt(period) == 0) {
        fromEachClaw(self, [&](Real x, Real y, Real direction) {
            ShootBullet(self, x, y, sLavaTitanBullet, direction, speed, size);
        });
        playSound(snBASShot);
    }
    if (f >= endFrame) endAttack(self);
}
NAME_SCRIPT(LVA_ATK_HandBullets);

void LVA_ATK_HandLaser(oLavaTitan_hand& self) {
    constexpr Real fireFrame = 30, endFrame = 75, warnAhead = 320, beamAhead = 384, length = 1920, warnWidth = 384,
                   beamWidth = 2.5, left = 180;
    constexpr int inFront = 10;
    const Real f = self.elapsedATKFrames;

    if (f == 0) {
        playSound(snAEGShotPrep);
        self.shakeFrames = fireFrame;
        // The hand floats only while it is free, so it keeps its height during the attack and the
        // beam comes out along this warning.
        CreateDangerRect(self, self.x - warnAhead, self.y, length, warnWidth, left, fireFrame);
    }
    if (f == fireFrame) {
        screenShake(20, 20, 90);
        playSound(snAEGThunder);
        fireBeam(self.x - beamAhead, self.y, self.depth - inFront, left).scaleX = beamWidth;
    }
    if (f >= endFrame) endAttack(self);
}
NAME_SCRIPT(LVA_ATK_HandLaser);

// --- The head ---

void LVA_ATK_HeadLaserVert(oLavaTitan_head& self) {
    constexpr Real warnFrame = 15, fireFrame = 45, againFrame = 51, backTo = 13, endFrame = 81, spacing = 128,
                   belowFloor = 176, length = 720, width = 128, up = 90, warning = 30;
    constexpr int inFront = 20;
    const Real f = self.elapsedATKFrames;

    if (f == 0) {
        self.ammo = 6;  // the sweeps still to come after this one
        // No column has the number 0, so the first beam may rise in any of the nine.
        self.lastLaser = 0;
        screenShake(20, 20, 90);
    }
    if (f == warnFrame) {
        int column = randomInt(1, 9);
        while (column == self.lastLaser) column = randomInt(1, 9);
        self.lastLaser = column;
        // The place is kept from the warning to the beam 30 frames later, so the two agree. The
        // eye beams use the same two fields for their aim.
        self.xTarg = self.arenaLeft + column * spacing;
        self.yTarg = self.arenaGroundY + belowFloor;
        CreateDangerRect(self, self.xTarg, self.yTarg, length, width, up, warning);
    }
    if (f == fireFrame) {
        playSound(snAEGThunder);
        screenShake(30, 20, 90);
        fireBeam(self.xTarg, self.yTarg, self.depth - inFront, up);
    }
    // Going back from 51 to 13 puts 38 frames between beams, and the next warning shows 8 frames
    // after the last beam. The ammo is spent here and not at the shot, so 6 gives seven beams.
    if (f == againFrame && self.ammo > 0) {
        --self.ammo;
        self.elapsedATKFrames = backTo;
    }
    if (f >= endFrame) endAttack(self);
}
NAME_SCRIPT(LVA_ATK_HeadLaserVert);

void LVA_ATK_EyeLasers(oLavaTitan_head& self) {
    constexpr Real markFrame = 15, lookFrame = 36, aimsUntil = 49, fireFrame = 60, againFrame = 105, backTo = 13,
                   endFrame = 135, width = 0.25, burns = 15, reach = 1920, laneWidth = 32;
    constexpr std::array<Real, 2> eyeOffsets{oLavaTitan_head::eyeLeftOff, oLavaTitan_head::eyeRightOff};
    constexpr int inFront = 10;
    const Real f = self.elapsedATKFrames;

    if (f == 0) self.ammo = 2;  // the passes still to come after this one
    // The mark that locks on to her stays with her until the beams are out.
    if (f == markFrame) {
        const oPlayer& pyxa = player();
        CreateDangerTarget(pyxa, pyxa.x, pyxa.y, sZizu_lockOn, fireFrame + 1 - markFrame, pyxa).depth = pyxa.depth - 1;
    }
    // Her place is followed up to frame 49 and then left alone, so the beams at frame 60 go where
    // she was 11 frames before. Each new pass takes it up again.
    if (f <= aimsUntil) {
        self.xTarg = self.playerX;
        self.yTarg = self.playerY;
    }
    // For the last 24 frames a band shows where each eye looks, and holds still once they have taken aim.
    for (int i = 0; i < 2; ++i) {
        const Real x = self.x + eyeOffsets[i], y = self.y + oLavaTitan_head::eyeYOff;
        // Each eye has its own angle to the same point, so the two beams cross there instead of
        // running side by side.
        const Real aim = directionBetween(x, y, self.xTarg, self.yTarg);
        if (f == lookFrame)
            self.eyeLanes[i] = CreateDangerRect(self, x, y, reach, laneWidth, aim, fireFrame - lookFrame);
        if (f > lookFrame && f <= aimsUntil && self.eyeLanes[i]) self.eyeLanes[i]->rotation = aim;
        if (f == fireFrame) {
            if (i == 0) playSound(snAEGThunder);
            oZizuLaser& beam = fireBeam(x, y, self.depth - inFront, aim);
            beam.scaleX = width;
            beam.duration = burns;
        }
    }
    if (f == againFrame && self.ammo > 0) {
        self.elapsedATKFrames = backTo;
        --self.ammo;
    }
    if (f >= endFrame) endAttack(self);
}
NAME_SCRIPT(LVA_ATK_EyeLasers);

void LVA_ATK_HeadBullets(oLavaTitan_head& self) {
    constexpr Real firstShot = 30, lastShot = 119, period = 3, sweepFrames = 90, endFrame = 135, speed = 15, size = 1.5,
                   glow = 2;
    constexpr int glowInFront = 40, shotInFront = 50;
    const Real f = self.elapsedATKFrames;
    const auto [a1, a2] = sweepBounds(self);
    // The sweep's 90 frames are just those from the first shot to the last, 30 to 119, so the rate
    // is in degrees a frame. Over an arc of 90 degrees that is 1 a frame and 3 between shots.
    const Real rate = abs(a2 - a1) / sweepFrames;

    if (f == 0) {
        // The direction is settled once, on the first frame: if she crosses the middle later, the
        // sweep doesn't turn round.
        const bool fromTheRight = self.playerX > self.arenaMidX;
        self.sweepStart = fromTheRight ? a2 : a1;
        self.sweepEnd = fromTheRight ? a1 : a2;
        self.sweepAngle = self.sweepStart;
        playSound(snBASShotCharge);
        createEffect(self.x, muzzleY(self), self.depth - glowInFront, sChargeGlint, {.scale = glow});
    }
    // Each shot leaves before the angle moves on, so the first goes exactly along the start. The
    // thirtieth leaves on frame 117, after 87 of the 90 steps, a little short of the end.
    if (f >= firstShot && f <= lastShot && toInt(f - firstShot) % toInt(period) == 0) {
        restartSound(snBASShot);
        // It fires from in front of the given depth.
        ShootBullet_NoCollide(self, self.x, muzzleY(self), sLavaTitanBullet, self.sweepAngle, speed, size,
                              self.depth - shotInFront + 10);
    }
    if (f >= firstShot) {
        const Real way = sign(self.sweepEnd - self.sweepStart);
        self.sweepAngle += way * rate;
        // Multiplying by the direction lets one test serve both ways: it turns negative once the
        // angle has passed the end, and the angle is then held there until the attack is over.
        if ((self.sweepEnd - self.sweepAngle) * way < 0) self.sweepAngle = self.sweepEnd;
    }
    if (f >= endFrame) endAttack(self);
}
NAME_SCRIPT(LVA_ATK_HeadBullets);

}  // namespace qp
