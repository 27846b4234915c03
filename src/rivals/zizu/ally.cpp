/*
 * Brings Zizu in to help Pyxa for one short action at a time. orderZizuAllies picks the action for
 * an idle ally and starts her cooldown. The chosen script then places her frame by frame from
 * actionFrames and gives her up through endAllyAction, while her step fades her in and out by her
 * active flag. The beam is an object of its own, which grows, burns and thins away without her.
 */
#include "rivals/zizu/ally.h"

#include "art/fx/common.h"
#include "art/gimmicks/containers.h"
#include "art/rivals/zizu/ally.h"
#include "art/rivals/zizu/zizu.h"
#include "art/roster/shots.h"
#include "enemies/enemy.h"
#include "player/hurtbox.h"
#include "sound/roster/pawn.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

// Her soles are so far below her middle.
constexpr Real soles = 64;

// Sound, effect and bubble come only if there is no bubble yet. One that is already up is kept and
// turned to flame by the loop at the end, which is why that loop stands outside the condition.
void giveFlameShield(oPlayer& pyxa) {
    constexpr int inFront = 10;
    atLeast(pyxa.shieldHP, 1);
    pyxa.shielded = pyxa.shieldFlame = true;
    if (!any<oPlayerShield>()) {
        playSound(snShield);
        createEffect(pyxa.x, pyxa.y, pyxa.depth - inFront, sShieldGainFlame, {.follow = pyxa});
        spawn<oPlayerShield>(pyxa.x, pyxa.y, pyxa.depth - inFront);
    }
    for (oPlayerShield& bubble : each<oPlayerShield>()) bubble.shieldType = oPlayerShield::Type::Flame;
}

void faceAim(oZizu_ally& self) { self.facingDir = self.x <= self.beamPost.aimX ? 1 : -1; }

void fire(oZizu_ally& self) {
    constexpr Real muzzleAhead = 32;
    constexpr int inFront = 10;
    const ZizuBeamPost& post = self.beamPost;
    const Real muzzleX = self.x + self.facingDir * muzzleAhead;
    const Real angle = directionBetween(self.x, self.y, post.aimX, post.aimY);

    stopSound(snAEGShotPrep);
    createEffect(muzzleX, self.y, self.depth - inFront, sMuzzleFlash, {.rotation = angle});
    playSound(snAEGThunder);
    // A beam runs along its rotation + 270, so the 90 added here makes a full turn and leaves it
    // pointing along angle.
    spawn<oZizuLaserAlly>(muzzleX, self.y, self.depth - inFront).rotation = angle + 90;
}

void callForShield(oZizu_ally& zizu) {
    zizu.active = true;
    zizu.actionScript = AGN_ALLY_Shield;
    zizu.allyCooldown = zizu.maxAllyCooldown;
    zizu.allyStrongCooldown = zizu.maxAllyStrongCooldown;
}

// The strong cooldown is left alone, but the shield waits for allyCooldown as well, so a beam puts
// off the shield too.
void callForBeam(oZizu_ally& zizu) {
    zizu.active = true;
    zizu.actionScript = AGN_ALLY_Beam;
    zizu.allyCooldown = zizu.maxAllyCooldown;
}

}  // namespace

oZizu_ally::oZizu_ally() { sprite = sZizu_jump; }

void oZizu_ally::create() {
    class_ally::create();
    opacity = 0;
}

// She fades in as she acts, and once she is done leaps up and out of sight.
void oZizu_ally::step() {
    constexpr Real faintest = 0.1, fadeIn = 1.5, fadeOut = 0.75, leap = 16;
    if (gameIsPaused()) return;
    if (active && opacity < 1) {
        // The floor is needed because a product would stay at 0. From 0 she goes 0.15, 0.225,
        // 0.34, 0.51, 0.76 and 1, so she is solid in six frames.
        opacity = min(max(opacity, faintest) * fadeIn, 1);
    } else if (!active && opacity > 0) {
        sprite = sZizu_jump;
        y -= leap;
        opacity *= fadeOut;
        // From full opacity this cut-off is reached on the ninth frame, when she has leapt 144 px.
        if (opacity < faintest) opacity = 0;
    }
    class_ally::step();
}
REGISTER_KIND(oZizu_ally);

void AGN_ALLY_Shield(oZizu_ally& self) {
    constexpr Real behind = 64, above = 32, coverFrames = 21, shieldFrame = 21, endFrame = 30;
    const Real f = self.actionFrames;
    oPlayer& pyxa = player();

    self.grav = 0;
    if (f == 0) {
        playSound(snBaseDodge);
        // As many frames as pass before the flame shield comes, so the one cover hands over to the
        // other.
        pyxa.recoveryFrames = coverFrames;
        pyxa.iFrames = true;
        self.sprite = sZizu_shotA;
    }
    // Set anew each frame, so she keeps to Pyxa's shoulder however Pyxa moves or turns.
    self.x = pyxa.x - pyxa.facingDir * behind;
    self.y = pyxa.box().top - above;
    self.facingDir = pyxa.facingDir;
    if (f == shieldFrame) giveFlameShield(pyxa);
    if (f == endFrame) {
        endAllyAction(self);
        // Filled again after the action, so the wait for the next shield starts in full from here
        // and not from the call.
        self.allyStrongCooldown = self.maxAllyStrongCooldown;
    }
}
NAME_SCRIPT(AGN_ALLY_Shield);

void AGN_ALLY_Beam(oZizu_ally& self) {
    constexpr Real drop = 224, landFrame = 15, aimFrame = 25, fireFrame = 45, endFrame = 90, dustApart = 48;
    const Real f = self.actionFrames;
    const ZizuBeamPost& post = self.beamPost;
    const Real standY = post.ledgeY - soles;

    self.grav = 0;
    self.xTarg = post.aimX;
    self.yTarg = post.aimY;
    if (f == 0) {
        self.x = choose({post.ledgeX[0], post.ledgeX[1]});
        self.y = standY - drop;
        faceAim(self);
        self.sprite = sZizu_fall;
    }
    // With the default post she starts at 794 and falls 224 / 15, about 14.9 px, on each of frames
    // 0 to 14. Landing then sets y to 1018 exactly, which clears any rounding.
    if (f < landFrame) self.y += drop / landFrame;
    if (f == landFrame) {
        self.sprite = sZizu_skid;
        self.y = standY;
        // She skids with her back to the target; faceAim turns her round again at aimFrame.
        self.facingDir = -self.facingDir;
        for (int side : {-1, 1}) {
            createEffect(self.x + side * dustApart, post.ledgeY, self.depth - 1, sDust, {.scaleX = Real(side)});
        }
        playSound(snLand);
    }
    if (f == aimFrame) {
        faceAim(self);
        self.sprite = sZizu_shotG;
        self.animFrame = 0;
        playSound(snAEGShotPrep);
    }
    if (f == fireFrame) fire(self);
    if (f == endFrame) endAllyAction(self);
}
NAME_SCRIPT(AGN_ALLY_Beam);

void orderZizuAllies(bool bossWasHit) {
    const oPlayer* pyxa = first<oPlayer>();
    const bool lastPoint = pyxa && pyxa->HP == 1;
    for (oZizu_ally& zizu : each<oZizu_ally>()) {
        if (zizu.active) continue;
        // The shield is tried first, so on the last point a hit on the boss brings a beam only
        // while the strong cooldown still runs. Without a player lastPoint is false, and only
        // beams can be ordered.
        if (lastPoint && zizu.allyStrongCooldown <= 0 && zizu.allyCooldown <= 0) {
            callForShield(zizu);
        } else if (bossWasHit && zizu.allyCooldown <= 0) {
            callForBeam(zizu);
        }
    }
}

// --- Her beam ---

oZizuLaserAlly::oZizuLaserAlly() { sprite = sZizuLaserAlly; }

void oZizuLaserAlly::create() {
    class_active::create();
    scaleX = 0.5;
    deactiveOverride = true;
}

void oZizuLaserAlly::step() {
    constexpr Real growth = 7, loss = 25, shake = 20, thinnest = 0.05;
    if (playIsHalted() || !any<oPlayer>()) return;

    scaleY = min(scaleY * growth, maxScale);
    for (class_enemy* enemy : allTouching<class_enemy>(*this)) {
        // An intangible enemy is passed over before it is noted, so it can still be hit if it
        // becomes tangible while the beam lasts.
        if (isIntangible(*enemy) || !noteOnce(enemiesHit, *enemy)) continue;
        restartSound(snPunchHard);
        screenShake(shake, shake, 0);
        enemy->HP -= loss;
        enemy->hitThisFrame = true;
    }
    if (duration > 0) {
        --duration;
        return;
    }
    // From 0.5 the width goes 0.25, 0.125, 0.0625 and 0.031, so the beam is gone four frames after
    // its 15 of burning. Enemies that touch it in those frames are still hit.
    scaleX *= decayRate;
    if (scaleX < thinnest) destroy(*this);
}

void oZizuLaserAlly::draw() {
    hitstopFreeze(*this);
    drawSelf(*this);
}

}  // namespace qp
