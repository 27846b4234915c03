// Her ordinary moves. Each preparation hands over to its strike, and every strike ends with her warping home.
#include "art/enemies/warnings.h"
#include "art/rivals/rudez/rudez.h"
#include "bosses/kit.h"
#include "combat/hitbox_view.h"
#include "core/effects/screen.h"
#include "core/effects/trail.h"
#include "rivals/rudez/rudez.h"
#include "sound/bosses/revor.h"
#include "sound/bosses/vavezirov.h"
#include "sound/roster/pawn.h"
#include "sound/stage.h"

namespace qp {
namespace {

constexpr ShaderColor magenta{1, 0, 1, 1};

void afterimage(const oRudez& self, Real frames, Real strength = 2) {
    leaveAfterimage(self, magenta, frames, strength);
}

void stopDead(oRudez& self) { self.velX = self.velY = self.addlX = self.addlY = self.grav = 0; }

// Frees her in the pose she rests in, home, with her gravity back.
void finishStrike(oRudez& self, EnemyScript next) {
    // The slot gets the next script, or none: refillSlot in rudez.cpp takes an empty slot for a
    // spent strike and draws anew. attackCD is left alone here, so the slash and the counter set
    // it after this call.
    self.state = ENEMY_STATE_FREE;
    self.sprite = self.restingSprite;
    self.animFrame = 0;
    self.animSpeed = 1;
    NYA_PositionReset(self);
    self.attackScript = next;
    self.elapsedATKFrames = 0;
    self.grav = self.baseGrav;
    self.attacksDone = 0;
}

// Hands over to the next move and runs it at once.
void runNext(oRudez& self, void (*next)(oRudez&), Real frame) {
    self.attackScript = next;
    // The clock must be set before the call, because next reads it at once. With 0 this call is
    // already the opening frame of the next move; with -1 the opening is left to a following call.
    self.elapsedATKFrames = frame;
    next(self);
}

// Within this frame, in halving steps, to just beside Pyxa: on her left, or on her right in the pinch, and on the other
// side on every second strike of a chain.
void warpBesidePlayer(oRudez& self, int subSteps) {
    constexpr Real besideBy = 42.56, nearest = 35.2, farthest = 64;
    // A side of 1 means Pyxa's left. With Pyxa at 300 outside the pinch, the first strike of a
    // chain comes from 257.44 and the second from 342.56; in the pinch the order is reversed.
    int side = self.pinch() ? -1 : 1;
    if (self.attacksDone % 2 == 1) side = -side;
    const Real spotX = self.playerX - besideBy * side, spotY = self.playerY;

    for (int i = 0; i < subSteps; ++i) {
        self.ignoreCollision = true;
        self.intangible = true;
        const Real dx = spotX - self.x, dy = spotY - self.y;
        const bool close = abs(dx) > nearest && abs(dx) < farthest && dy < 2;
        if (close && sign(self.playerX - self.x) == -side) {
            if (!CollisionCheck(self, spotX, spotY)) {
                self.x = spotX;
                self.y = spotY;
            }
            break;
        }
        self.velX = dx / 2;
        self.velY = dy / 2;
        EnemyCollisionMove(self);
    }
}

// Vanish, and reappear beside her: the start of the slash and of the counter. True once the given pose shows.
bool arriveBesidePlayer(oRudez& self, int subSteps, Sprite pose) {
    constexpr Real clockWhenShown = 10;
    Real& t = self.elapsedATKFrames;
    if (t == 0) {
        showAttackSprite(self, sNyaBossVanish);
        self.grav = 0;
        playSound(snLandMineStart);
    }
    // The two poses last as long as their animations, not a set number of frames. She is moved
    // between them, and only the call that shows the final pose returns true, so the callers arm
    // their blow or stance once per arrival.
    if (self.sprite == sNyaBossVanish && animation_end(self)) {
        warpBesidePlayer(self, subSteps);
        playSound(snLandMineStart);
        self.velX = self.velY = self.addlX = self.addlY = 0;
        showAttackSprite(self, sNyaBossReappear);
    } else if (self.sprite == sNyaBossReappear && animation_end(self)) {
        showAttackSprite(self, pose);
        t = clockWhenShown;
        return true;
    }
    // Until the pose shows, the clock is held at 10 or below, so the later frame marks of the
    // slash and the counter count from the pose, however long the animations run.
    if (self.sprite != pose) t = min(t, clockWhenShown);
    return false;
}

}  // namespace

void NYA_PositionReset(oRudez& self) {
    constexpr int subSteps = 50, trailEvery = 4;
    constexpr Real above = 16, playerNearX = 28, playerNear = 128;
    self.velX = self.velY = self.addlX = self.addlY = 0;
    // Going home breaks off whatever blow was out, so a move that goes on afterwards has to arm a
    // new one.
    clearEnemyHitboxes(self);
    self.scaleY = self.size;
    self.rotation = 0;

    Real homeX = self.xStart;
    const Real homeY = self.yStart - above;
    if (const oPlayer* pyxa = first<oPlayer>()) {
        // Pyxa standing where she would land sends her to Pyxa's own start instead. With her home
        // at 500, Pyxa at 480 is 20 away, under 28, and counts as in the way at any height.
        const bool onHome = abs(pyxa->x - self.xStart) < playerNearX ||
                            DistanceBetweenPoints(pyxa->x, self.xStart, pyxa->y, self.yStart) < playerNear;
        if (onHome) homeX = pyxa->xStart;
    }

    stopSound(snBaseDodge);
    playSound(snBaseDodge);
    for (int i = 0; i < subSteps; ++i) {
        self.intangible = true;
        const Real dx = homeX - self.x, dy = homeY - self.y;
        self.velX = dx / 10;
        self.velY = dy / 15;
        EnemyCollisionMove(self);
        // Smaller y is higher. Starting below home, she is lifted to its height in the first step;
        // only a start from above shows the gradual fifteenth of the way down.
        self.y = min(self.y, homeY);
        if (i % trailEvery == 0) afterimage(self, min(4 + i / 2, 12));
        self.ignoreCollision = true;
        if (abs(dx) < 32 && dy < 2) break;
    }
    // The loop may stop with almost 32 px still to go, or run out of steps, so she is put exactly
    // on home.
    self.x = homeX;
    self.y = homeY;
    self.velX = self.velY = 0;
    self.ignoreCollision = false;
}

// --- The slash ---

void NYA_ATK_SlashPrep(oRudez& self) {
    constexpr int markFrames = 30, heldFrame = 5;
    const Real t = self.elapsedATKFrames;
    const bool boost = self.catBoostFrames > 0;

    self.intangible = true;
    if (boost) {
        if (self.sprite != sNyaBossBoost) showAttackSprite(self, sNyaBossBoost);
    } else {
        if (self.sprite != sNyaBossSlash) showAttackSprite(self, sNyaBossSlash);
        self.animFrame = heldFrame;
    }
    stopDead(self);

    if (t == 0) {
        CreateDangerTarget(self, self.playerX, self.playerY, sDangerReticle, markFrames, kind<oPlayer>);
        if (boost) {
            leaveAfterimage(self, magenta, 15, 1);
            playSound(snLDMDashMove);
        } else {
            NYA_PositionReset(self);
            playSound(snBaseAggro);
        }
    }
    // Where the player's attacks are shown, she keeps out from under them.
    if (!boost && any<oHitbox>() && touching<oHitbox>(self)) NYA_PositionReset(self);

    if (t == markFrames) {
        self.animFrame = 0;
        if (boost) return runNext(self, NYA_ATK_SlashEX, -1);
        // The prepared pose is the very sprite that NYA_ATK_Slash takes as the sign of having
        // arrived. Without this change the slash would skip the warp and its armBlow and just play
        // where she stands.
        showAttackSprite(self, sNyaBossVanish);
        runNext(self, NYA_ATK_Slash, -1);
    }
}

void NYA_ATK_Slash(oRudez& self) {
    constexpr Real swishFrame = 32, pinchHurry = 0.2;
    if (!any<oPlayer>()) return;
    Real& t = self.elapsedATKFrames;

    if (arriveBesidePlayer(self, 50, sNyaBossSlash)) {
        armBlow(self, {.hitMask = sNyaBossSlashHB,
                       .knockback = 10,
                       .deflectDamage = 10,
                       .parryMask = sNyaBossSlashParry,
                       .parryArmor = 1});
    }
    if (self.sprite != sNyaBossSlash) return;

    atLeast(t, 10);
    stopDead(self);
    if (t == swishFrame) playSound(snBaseSlash);
    // The hurry begins at the swish frame and not before: earlier extra ticks could carry the
    // clock past 32 without the sound.
    if (self.pinch() && t >= swishFrame) {
        self.animFrame += pinchHurry;
        ++t;
    }
    if (!animation_end(self)) return;

    const int chain = self.pinch() ? 5 : 3;
    if (++self.attacksDone < chain) {
        t = -1;
        self.animFrame = 0;
        return;
    }
    finishStrike(self, NYA_ATK_SlashPrep);
    self.attackCD = self.maxAttackCD;
}

// --- The counter: no blow of her own, only the answer to one ---

void NYA_ATK_Counter(oRudez& self) {
    constexpr Real endFrame = 100;
    if (!any<oPlayer>()) return;
    Real& t = self.elapsedATKFrames;

    if (arriveBesidePlayer(self, 30, sNyaBossStance)) {
        // The clock stands at 10 when the stance shows, so the background is dark for 90 frames,
        // just the time the stance lasts.
        darkenBackground(endFrame - t, 0.5);
        CreateEnemyParryZone(self, self.maskSprite, true, 1);
        playSound(snLandMineStart);
        createEffectPulse(self.x, self.y, self.depth, self.sprite, self.facingDir);
    }
    if (self.sprite == sNyaBossStance && t >= endFrame) {
        finishStrike(self, {});
        self.attackCD = self.maxAttackCD;
    }
}

// --- The spin ---

void NYA_ATK_SpinPrep(oRudez& self) {
    constexpr int maxMoves = 128, trailEvery = 5, bandFrames = 42, spinFrame = 60;
    constexpr Real slide = -15, band = 48;
    const Real t = self.elapsedATKFrames;

    if (self.sprite != sNyaBossSpinPrep) showAttackSprite(self, sNyaBossSpinPrep);
    self.intangible = self.ignoreCollision = true;
    self.attacksDone = 0;
    self.grav = self.velY = 0;

    if (t == 0) {
        self.y = self.arenaGroundY;
        self.facingDir = 1;
        self.velX = slide;
        // The whole slide happens in this call, at 15 px a step: from 600 px inside the edge it
        // takes 40 steps. The limit of 128 ends the loop even if something held her back.
        for (int i = 0; i < maxMoves && self.x > self.arenaLeft; ++i) {
            EnemyCollisionMove(self);
            if (i % trailEvery == 0) afterimage(self, 5);
        }
        playSound(snAEGPunchPrep);
        playSound(snAEGBall);
    }
    if (t == 5) {
        const Real floor = self.arenaGroundY - 16, ceiling = self.arenaTopY + 16;
        // Four bands mark the course ahead, along floor and ceiling and up both sides. Shown from
        // frame 5 for 42 frames, they are gone by 47, before the spin starts at 60.
        CreateDangerRect(self, self.arenaRight, floor, 1280, band, 180, bandFrames);
        CreateDangerRect(self, self.arenaRight, ceiling, 1280, band, 180, bandFrames);
        CreateDangerRect(self, self.arenaRight - 24, floor, 720, band, 90, bandFrames);
        CreateDangerRect(self, self.arenaLeft + 24, floor, 720, band, 90, bandFrames);
    }
    if (t == spinFrame) {
        self.velX = self.velY = 0;
        runNext(self, NYA_ATK_Spin, 0);
    }
}

void NYA_ATK_Spin(oRudez& self) {
    const Real speed = self.pinch() ? 30 : 22.5;
    const Real t = self.elapsedATKFrames;
    const Real right = self.arenaRight, left = self.arenaLeft, floor = self.arenaGroundY, top = self.arenaTopY;

    self.grav = 0;
    self.ignoreCollision = true;
    self.facingDir = 1;
    self.intangible = self.x < left;
    // The corners turned so far tell the leg: an even count is floor or ceiling, an odd one a
    // side. Clearing the other axis keeps her on a straight course.
    if (self.attacksDone % 2 == 0) {
        self.velY = 0;
    } else {
        self.velX = 0;
    }
    if (everyNthFrame(3)) afterimage(self, 5);

    if (t == 0) {
        showAttackSprite(self, sNyaBossSpin);
        self.x = left - 48;
        self.y = floor;
        self.rotation = 0;
        self.addlX = self.addlY = 0;
        self.velX = speed;
        self.velY = 0;
        self.intangible = true;
        armBlow(self, {.hitMask = sNyaBossSpinHB,
                       .knockback = 10,
                       .deflectDamage = 10,
                       .parryMask = sNyaBossSpinParry,
                       .parryArmor = 30,
                       .hazardBox = true});
        playSound(snKBWoosh);
        return;
    }

    // Round the corners of the bridge, clockwise.
    const auto turn = [&](Real x, Real y, Real angle, Real velX, Real velY) {
        ++self.attacksDone;
        self.x = x;
        self.y = y;
        self.rotation = angle;
        self.velX = velX;
        self.velY = velY;
        playSound(snLandMineStart);
    };
    // Each test looks one step ahead, so she turns before passing the corner. With the right edge
    // at 640 and a speed of 22.5 she turns from 649.5 on and is set at 656. A turn changes the
    // velocity, and the chain allows one per call.
    if (self.velX > 0 && self.x + self.velX >= right + 32) {
        turn(right + 16, floor, 90, 0, -speed);
    } else if (self.velY < 0 && self.y + self.velY <= top) {
        turn(right + 16, top - 4, 180, -speed, 0);
    } else if (self.velX < 0 && self.x + self.velX <= left + 16) {
        turn(left + 16, self.y, 270, 0, speed);
    } else if (self.velY > 0 && self.y + self.velY >= floor - 16) {
        // She first reaches the lower left corner with 3 turns behind her, which ends the move
        // outside the pinch. In the pinch this corner makes the fourth turn, and the next arrival,
        // with 7, ends it after two laps.
        const bool lapsDone = !self.pinch() || self.attacksDone >= 7;
        if (!lapsDone) return turn(left + 16, floor, 0, speed, 0);
        destroy(self.hitbox);
        finishStrike(self, {});
        self.sprite = self.jumpingSprite;
        self.velX = self.velY = 0;
    }
}

// --- The tornado ---

void NYA_ATK_TornadoPrep(oRudez& self) {
    constexpr int tornadoFrame = 60, earliestOffScreen = 30;
    const Real t = self.elapsedATKFrames;

    self.ignoreCollision = self.intangible = true;
    if (self.sprite != sNyaBossTornado) showAttackSprite(self, sNyaBossTornado);
    self.showFlashing = false;
    self.attacksDone = 0;
    self.y = min(self.y, self.yStart - 32);

    if (t == 0) {
        self.grav = self.baseGrav;
        // She leaves to the right in either case, the side from which the first pass of the
        // tornado comes. Near the left edge, with the longest way to go, she jumps off at twice
        // the speed.
        const bool nearLeft = self.x < self.arenaLeft + 224;
        self.velX = nearLeft ? 20 : 10;
        self.velY = nearLeft ? -15 : -10;
        playSound(snLandMineStart);
        playSound(snAEGBall);
    } else {
        atLeast(self.velX, self.pinch() ? 20 : 10);
    }
    if (t == tornadoFrame || (t >= earliestOffScreen && !objectOnscreen(self))) {
        self.velX = self.velY = self.grav = 0;
        // RudezStep turns the flashing back on only outside an attack, and the tornado still
        // belongs to the same attack, so it is restored here.
        self.showFlashing = true;
        runNext(self, NYA_ATK_Tornado, 0);
    }
}

void NYA_ATK_Tornado(oRudez& self) {
    constexpr Real beyond = 96, opening = 64, bandLength = 1920, pace = 23.1, pinchPace = 1.25;
    const Real launch = self.pinch() ? 32 : 48;
    Real& t = self.elapsedATKFrames;
    const int dir = self.attacksDone == 0 ? -1 : 1;
    const Real from = dir < 0 ? self.arenaRight + beyond : self.arenaLeft - beyond;

    self.grav = 0;
    self.ignoreCollision = true;
    self.facingDir = self.velX != 0 ? sign(self.velX) : -dir;
    self.intangible = self.x <= self.arenaLeft + opening || self.x >= self.arenaRight - opening;

    if (t == 0) {
        self.x = from;
        self.velX = self.velY = self.addlX = self.addlY = 0;
        self.intangible = true;
        const Real height = info(sNyaBossTornado).height;
        CreateDangerRectFollow(self, self.arenaRight + beyond, self.y, bandLength, height, 180, launch, {}, self);
        armBlow(self, {.hitMask = sNyaBossTornadoHB,
                       .knockback = 10,
                       .deflectDamage = 10,
                       .parryMask = sNyaBossTornadoParry,
                       .parryArmor = 20,
                       .hazardBox = true});
        playSound(snAEGPunchPrep);
        return;
    }
    // She follows Pyxa's height until 21 frames before launch, frame 27 of 48 or 11 of 32 in the
    // pinch, and then holds it, which leaves that time to get out of her row.
    if (t <= launch - 21) {
        self.y = min(self.playerY, self.arenaGroundY - 64);
        self.velX = self.velY = 0;
        self.intangible = true;
        return;
    }
    if (t == launch) {
        playSound(snKBWoosh);
        self.velX = pace * dir * (self.pinch() ? pinchPace : 1);
        self.addlX = 0;
        return;
    }
    if (toInt(t) % 4 == 0) afterimage(self, 4);

    const bool past = dir < 0 ? self.x <= self.arenaLeft - beyond : self.x >= self.arenaRight + beyond;
    if (!past) return;
    ++self.attacksDone;
    clearEnemyHitboxes(self);
    if (self.attacksDone < 2) {
        t = -1;
        return;
    }
    // With lastAttack on the same preparation, chooseAttack draws again until it gets another one
    // or its one-in-ten stop lets the repeat stand.
    finishStrike(self, NYA_ATK_TornadoPrep);
    self.sprite = self.jumpingSprite;
}

// --- Her entrances ---

void NYA_Intro(oRudez& self) {
    constexpr int dashFrame = 20, endFrame = 60;
    constexpr Real edge = 20;
    const Real t = self.elapsedATKFrames;

    self.velX = self.velY = self.grav = 0;
    self.y = self.yStart;
    self.showFlashing = false;
    self.sprite = self.attackSprite = self.restingSprite;
    self.facingDir = -1;
    self.intangible = true;

    // A retry from a checkpoint starts the clock at 20, so she has to be placed here as well as at
    // 0. In between she waits at the edge.
    if (t == 0 || t == dashFrame) {
        self.x = self.arenaLeft - edge;
        self.ignoreCollision = true;
    }
    if (t == dashFrame) playSound(snKBWoosh);
    // She covers half the remaining way each frame: from 200 px off she runs 100, 50, 25. The end
    // of the move then sets her exactly on her start.
    if (t > dashFrame) self.velX = (self.xStart - self.x) / 2;
    if (toInt(t) % 2 == 0) afterimage(self, 4);
    if (toInt(t) % 10 == 0 && abs(self.velX) > 4) createEffect(self.x, self.y, self.depth - 1, sDashBurst);
    if (toInt(t) % 20 == 0) createEffect(self.x - 10, self.box().bottom, self.depth + 1, sDust);

    if (t >= endFrame) {
        self.showFlashing = true;
        self.velX = self.velY = 0;
        self.grav = self.baseGrav;
        self.ignoreCollision = false;
        self.state = ENEMY_STATE_FREE;
        self.attackCD = 10;
        self.attackScript = {};
        self.x = self.xStart;
        self.y = self.yStart;
    }
}

void NYA_Intro2(oRudez& self) {
    constexpr int changeFrame = 30;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        self.restingSprite = self.runningSprite = sNyaBossIdlePre;
        showAttackSprite(self, self.restingSprite);
        playSound(snLandMineStart);
    }
    // While she changes, afterimages rise off her.
    if (t < changeFrame && toInt(t) % 2 == 0) createTrail(self, Shader::overlay(magenta, 1), 5, 0, -10);
    if (t == changeFrame) {
        screenShake(10, 10);
        // standTransformed in rudez.cpp goes by this sprite: once it is no longer the earlier
        // idle, her idle follows the side she faces.
        self.restingSprite = self.runningSprite = sNyaBossIdle;
        showAttackSprite(self, sNyaBossIdle);
        playSound(snAEGThunder);
        screenFlash();
        createEffectImpactBeams(self, self.x, self.y, 10, 0, 360);
        self.state = ENEMY_STATE_FREE;
        self.attackCD = 10;
        self.attackScript = {};
    }
}

}  // namespace qp
