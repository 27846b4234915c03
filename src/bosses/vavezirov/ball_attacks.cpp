// What Vavezirov does curled up. Both attacks go from stage to stage, one stage to a frame.
#include "art/bosses/vavezirov.h"
#include "bosses/kit.h"
#include "bosses/shots/shockwave.h"
#include "bosses/vavezirov/vavezirov.h"
#include "sound/bosses/vavezirov.h"
#include "sound/roster/pawn.h"

namespace qp {
namespace {

using enum oVavezirov::Ball;

// He cannot be hit while he folds or unfolds.
void showCurl(oVavezirov& self, Real fromFrame) {
    constexpr int stepsPerFrame = 5;
    showAttackSprite(self, sVavezirov_curl, fromFrame);
    // The count is read after the curl sprite goes up, so it is that sprite's own. A curl of 8
    // frames would give 5 * 7 = 35 intangible steps.
    becomeIntangible(self, stepsPerFrame * (self.frameCount() - 1));
}

void startCurl(oVavezirov& self) {
    self.ball = Curl;
    showCurl(self, 0);
    // With no speed and no gravity he hangs where he was while he folds. rise puts baseGrav back,
    // and so does startRev unless he is enraged.
    self.velX = self.velY = self.grav = 0;
    playSound(snBaseAggro);
}

void curl(oVavezirov& self, oVavezirov::Ball next) {
    constexpr int clangFrame = 3;
    // One frame of the sprite can stay up for several steps, so the sound starts only if it isn't
    // already playing.
    if (self.shownFrame() == clangFrame) playSoundIfIdle(snAEGThunder);
    if (!animation_end(self)) return;
    holdLastFrame(self);
    self.ball = next;
}

void uncurl(oVavezirov& self) {
    // Any other sprite means that this stage has just begun, so the curl goes up at its last frame
    // for rewind to run backwards. From then on the sprite matches and the rewind isn't started
    // over.
    if (self.attackSprite != sVavezirov_curl) showCurl(self, info(sVavezirov_curl).frames - 1);
    if (!rewind(self)) return;
    self.iFrames = 0;
    VavezirovActionReset(self);
}

// The slam and the roll both get their hitbox and parry zone here. Each way out of them has to
// take the hitbox away again: shakeFloor or bounce after a slam, rebound or comeToRest after a
// roll.
void armBall(oVavezirov& self, Real knockback, Real deflectDamage, Sprite parryMask, Real sparkY) {
    constexpr Real parryArmor = 90;
    CreateEnemyHitbox(self, sVavezirov_ballHB, knockback, false, deflectDamage).staticBox = true;
    CreateEnemyParryZone(self, parryMask, true, parryArmor, 0, sparkY);
    playSound(snLDMDashMove);
}

// --- The smash ---

struct SmashArea {
    Real left, right, top, floor;
};

// Within his box he keeps clear of the walls, more so of the right one, and hovers 480 px over the floor.
SmashArea smashArea(const oVavezirov& self) {
    constexpr Real leftMargin = 16, rightMargin = 48, height = 480;
    SmashArea area{self.arenaLeft + leftMargin, self.arenaRight - rightMargin, self.arenaGroundY - height,
                   self.arenaGroundY};
    // A zone replaces both sides and the height as they are, with no margins added, but the floor
    // stays the arena's. Without a zone, an arena from 0 to 1000 with its ground at 600 gives
    // sides of 16 and 952 and a top of 120.
    if (const zoneVavezirovSmash* zone = first<zoneVavezirovSmash>()) {
        area.left = zone->box().left;
        area.right = zone->box().right;
        area.top = zone->y;
    }
    return area;
}

// The ball spins up to this frame; then come the squeeze before the slam, and the slam.
constexpr Real squeezeFrame = 5, slamFrame = 7;
// The loop ends at 4.7, just short of the squeeze, so the ball doesn't give the slam away early.
void spin(oVavezirov& self) { loopFrames(self, 0, squeezeFrame - 0.3); }

void steerClearOfWalls(oVavezirov& self, Real feeler, Real shift) {
    for (const int side : {-1, 1}) {
        // Pushes the target away from the blocked side: a wall on the left has side -1, so targetX
        // grows by shift. Walls on both sides cancel out.
        if (CollisionCheck(self, self.x + side * feeler, self.y)) self.targetX -= side * shift;
    }
}

// Sets up one climb in a single frame. slam returns here while slams are left, so the target, the
// starting height and the danger line are made afresh for each one.
void rise(oVavezirov& self, const SmashArea& area) {
    constexpr Real margin = 48, hop = 128, lowestOverFloor = 152, warningFrames = 72;

    restartSound(snLDMRev);
    showAttackSprite(self, sVavezirov_ballSmash);
    self.grav = self.baseGrav;
    self.targetX = clamp(self.playerX, area.left, area.right);
    self.x = clamp(self.x, area.left + margin, area.right - margin);
    // y grows downwards. With a top of 120 and a floor of 600, a start at 560 hops to 432, while
    // one at 590 would reach 462 and is held to 448.
    self.y = clamp(self.y - hop, area.top, area.floor - lowestOverFloor);
    self.velY = area.top - self.y;
    self.dangerLine = CreateDangerLine(self, self.x, self.y, self.x, area.floor, warningFrames);
    self.ball = FlyUp;
}

void flyUp(oVavezirov& self, const SmashArea& area) {
    constexpr Real highEnough = 10, nearEnough = 128;

    spin(self);
    // The curl held this true on each of its frames; from the climb on he can be hit.
    self.intangible = false;
    steerClearOfWalls(self, 64, 32);
    const bool arrived = abs(area.top - self.y) <= highEnough || touching<zoneVavezirovSmash>(self);
    // He covers half of what is left each frame: from 432 up to 120 the gap is -312, so velY is
    // -156. The limit of -2 keeps him climbing however small the gap.
    self.velY = arrived ? 0 : min((area.top - self.y) / 2, -2);
    if (!arrived || abs(self.targetX - self.x) > nearEnough) self.velX = (self.targetX - self.x) / 20;
    // Frees him from the ground if he is still on it. The next line keeps the lift from carrying
    // him above the top.
    if (CheckGrounded(self)) self.y -= 64;
    atLeast(self.y, area.top);

    // A ceiling right over him ends the climb too, or he would wait for a height he can't reach.
    if (!arrived && !CollisionCheck(self, self.x, self.y - 1)) return;
    self.velX = self.velY = self.grav = 0;
    self.attackPrep = 75;
    self.ball = Hover;
}

void startSlam(oVavezirov& self) {
    armBall(self, 50, 35, sVavezirov_ballSmashParry, 72);
    playSound(snLDMGrunt);
    self.animFrame = slamFrame;
    self.velX = 0;
    self.velY = 20;
    createEffect(self.x, self.y + 64, self.depth + 10, sBallBurst, {.scale = 2, .rotation = 90});
    self.ball = Slam;
}

// He stops tracking well before he drops, and rears up a little: that is her cue.
void hoverOverPlayer(oVavezirov& self, const SmashArea& area) {
    // These are values of attackPrep, which flyUp sets to 75 and which falls by one a frame. He
    // tracks her for 45 frames, stands still from 30, creeps up from 20, squeezes from 10 and
    // slams at 0.
    constexpr Real locksAt = 30, rearsAt = 20, squeezesAt = 10;
    if (self.attackPrep <= 0) return startSlam(self);

    spin(self);
    self.velX = 0;
    if (self.attackPrep > locksAt) {
        self.targetX = clamp(self.playerX, area.left, area.right);
        steerClearOfWalls(self, 16, 96);
        self.velX = (self.targetX - self.x) / 10;
    }
    if (self.attackPrep <= squeezesAt) self.animFrame = squeezeFrame + 0.4;
    self.velY = --self.attackPrep < rearsAt ? -1 : 0;
}

void shakeFloor(oVavezirov& self) {
    constexpr Real starSpread = 128;
    // slam has already taken this one off ammo, so 0 means that it was the last. Before he is
    // enraged his only slam is the last, but not a heavy one.
    const bool last = self.ammo <= 0, heavy = last && self.enraged();

    clearEnemyHitboxes(self);
    playSound(snLDMImpact);
    for (const int side : {1, -1}) {
        auto& wave = sendShockwave(self, self.x + 8 * side, self.box().bottom, side, heavy ? 2.5 : 2, heavy ? 3 : 5);
        if (heavy) wave.timer = 150;
        if (!last) continue;
        createStarNode(self, withinArena(self, self.x + side * starSpread), self.arenaGroundY, self.arenaGroundY);
    }
}

void slam(oVavezirov& self) {
    self.animFrame = slamFrame;
    // A parry counts as a landing even in mid-air: the fall is skipped and he goes straight to the
    // recoil, without the shockwaves.
    if (!self.parriedThisFrame && !CheckGrounded(self)) {
        // Gravity has been off since the climb ended, so the fall gathers speed here: 20 becomes
        // 24, then 28.8. A speed of zero would stay zero when multiplied, so it starts over at 30.
        self.velY = self.velY == 0 ? 30 : self.velY * 1.2;
        leaveAfterimage(self, tints::orange, 10);
        moveTimes(self, 2);
        // The moves may have taken him out of the attack, and then the landing mustn't run. If
        // they brought him to the floor, he lands in this same frame.
        if (self.state != ENEMY_STATE_ATTACK || !CheckGrounded(self)) return;
    }

    // ammo counts the slams still to come. Enraged, 2 becomes 1 and he rises again, then 0 and he
    // bounces. After a parry it goes from 0 to -1, which bounces as well.
    --self.ammo;
    self.velY = -20;
    screenShake(15, 30, 90);
    if (!self.parriedThisFrame) shakeFloor(self);
    self.ball = self.ammo > 0 ? Rise : Bounce;
}

void bounce(oVavezirov& self) {
    // A parried slam skips shakeFloor, so its hitbox is still there to clear.
    clearEnemyHitboxes(self);
    keepFrameWithin(self, squeezeFrame, squeezeFrame + 1);
    self.grav = 0;
    // From the -20 of the landing, fifteen frames of this bring the speed under 2.
    self.velY *= 0.85;
    if (abs(self.velY) >= 2) return;
    self.velX = self.velY = 0;
    self.ball = Uncurl;
}

void dragDangerLine(const oVavezirov& self) {
    // The line can be gone before the attack is over, so the handle is checked on each frame. Only
    // the upper end follows his height; the lower one stays on the floor.
    oDangerLine* line = self.dangerLine.get();
    if (!line) return;
    line->x1 = line->x2 = self.x;
    line->y1 = self.y;
}

// --- The dash ---

void startRev(oVavezirov& self) {
    const Real length = self.enraged() ? 1440 : 800;

    showAttackSprite(self, sVavezirov_ballDash);
    restartSound(snLDMRev);
    stopSound(snLDMPunch);
    if (!self.enraged()) self.grav = self.baseGrav;
    // Set before the danger area is made, which takes it as its duration, so warning and countdown
    // match.
    self.attackPrep = 87;
    CreateDangerRectFollow(self, self.x, self.y, length, info(sVavezirov_ballHB).width, facingAngle(self),
                           self.attackPrep, self, self)
        .depth += 20;
}

void rev(oVavezirov& self) {
    constexpr Real commitsAt = 20, leansAt = 10, leanFrame = 4.4, creepSpeed = 4;

    if (self.attackSprite != sVavezirov_ballDash) startRev(self);
    if (self.attackPrep <= 0) {
        self.velX = (self.enraged() ? 56.25 : 37.5) * self.facingDir;
        self.ball = Roll;
        return;
    }

    // For the last 20 frames he backs up in any case; before that, only if something solid is
    // close ahead.
    const bool committed = self.attackPrep <= commitsAt, backsUp = committed || solidAhead(self, 32, -32);
    self.velX = backsUp ? -self.facingDir * creepSpeed : 0;
    // Enraged, he drifts to her height by a twentieth of the gap a frame until he commits.
    // Otherwise he may fall but not rise.
    self.velY = self.enraged() && !committed ? (self.playerY - self.y) / 20 : max(self.velY, 0);

    self.attackPrep <= leansAt ? keepFrameWithin(self, leanFrame, leanFrame + 1) : loopFrames(self, 2, 3.7);
    if (backsUp && self.attackPrep % 5 == 0) {
        createEffect(self.x, self.y, self.depth - 10, sChargeGlint,
                     {.follow = self, .scale = 4, .rotation = randomInt(0, 180)});
    }
    if (self.onGround && self.attackPrep % 15 == 0) kickUpDust(self, self.facingDir);
    --self.attackPrep;
}

void startRoll(oVavezirov& self) {
    armBall(self, 30, 20, sVavezirov_ballDashParry, 0);
    playSoundIfIdle(snLDMPunch);
    createEffect(self.x - self.facingDir * 64, self.y, self.depth + 10, sBallBurst,
                 {.scale = 2, .scaleX = -self.facingDir});
}

void rebound(oVavezirov& self) {
    screenShake(30, 10, 180);
    destroy(self.hitbox);
    self.grav = 0;
    self.velX = -22 * self.facingDir;
    self.velY = -15;
    self.ball = Uncurl;
    // reactToParry has already left a star for a parry, so only a bounce off a wall leaves one
    // here.
    if (self.parriedThisFrame) return;
    playSound(snLDMImpact);
    createStarNode(self, self.x, self.y, self.arenaGroundY);
}

void roll(oVavezirov& self) {
    constexpr Real spent = 6, feeler = 48;

    self.animFrame = self.frameCount() - 2;
    // Arms the ball on the first frame of the roll. After a parry it must stay unarmed, since
    // reactToParry runs this stage once more just for the rebound.
    if (!self.hitbox && !self.parriedThisFrame) startRoll(self);
    // At first 37.5 falls to about 5.6 in 18 frames and he brakes. Enraged, he isn't slowed here
    // and keeps his 56.25 until he meets a wall or a parry.
    if (!self.enraged()) self.velX *= 0.9;
    self.velY *= 0.85;

    // Taken before the move, which stops him dead if it reaches the wall.
    const Real speed = abs(self.velX);
    EnemyCollisionMove(self);
    if (speed > 5) leaveAfterimage(self, tints::orange, 10);

    // Tested before the wall, so a ball that is already slow brakes there instead of rebounding.
    if (speed <= spent) {
        self.velY = -6;
        self.ball = Brake;
    } else if (self.parriedThisFrame || solidAhead(self, feeler)) {
        rebound(self);
    }
}

void coast(oVavezirov& self, Real extraDrag) {
    self.velX *= 0.8 * extraDrag;
    self.velY *= 0.9 * extraDrag;
}

void comeToRest(oVavezirov& self) {
    destroy(self.hitbox);
    self.grav = 0;
    coast(self, self.enraged() ? 0.95 : 1);
    if (abs(self.velX) > 2) return;
    self.velX = self.velY = 0;
    self.ball = Uncurl;
}

}  // namespace

void LDMATK_Smash(oVavezirov& self) {
    const SmashArea area = smashArea(self);
    if (self.elapsedATKFrames == 0) {
        startCurl(self);
        self.ammo = self.enraged() ? 2 : 1;  // the slams before her last
    }

    switch (self.ball) {
        case Curl:
            self.intangible = true;
            curl(self, Rise);
            break;
        case Rise: rise(self, area); break;
        case FlyUp: flyUp(self, area); break;
        case Hover: hoverOverPlayer(self, area); break;
        case Slam: slam(self); break;
        case Bounce: bounce(self); break;
        default: uncurl(self);
    }
    dragDangerLine(self);
}

void LDMATK_Dash(oVavezirov& self) {
    atLeast(self.superArmor, 15);
    if (self.elapsedATKFrames == 0) {
        startCurl(self);
        facePlayer(self);
    }

    switch (self.ball) {
        case Curl: return curl(self, Rev);
        case Rev: return rev(self);
        case Roll: return roll(self);
        case Brake: return comeToRest(self);
        // The speed from a rebound dies away while he unfolds. It is applied first because uncurl
        // may end the attack.
        default: coast(self, 1); return uncurl(self);
    }
}

}  // namespace qp
