// The lava boss's attacks, its drone and its blocks.
#include "art/bosses/lava.h"
#include "bosses/kit.h"
#include "bosses/lava/lava.h"
#include "rivals/zizu/beam.h"
#include "stage/hazards/lava.h"

namespace qp {
namespace {

// Every attack ends here, with a full cooldown.
void finish(oLavaBoss& self, bool emptiesTheSlot) {
    // The free state is what lets LavaBossAttackCheck pick again, so a script left in the slot
    // does not block the next attack.
    self.velX = self.velY = 0;
    self.state = ENEMY_STATE_FREE;
    if (emptiesTheSlot) self.attackScript = {};
    self.attackCD = self.maxAttackCD;
}

}  // namespace

// The 84 frames are only the boss's own wait. The drone runs on its own timer, and its five shots
// go on after the boss is free and its cooldown has begun.
void LVA_ATK_Sting(oLavaBoss& self) {
    constexpr Real droneOut = 64, droneHeight = 144;
    constexpr int endFrame = 84;
    const Real t = self.elapsedATKFrames;
    if (t == 0) spawn<oLavaBossLaserDrone>(self.x - droneOut, droneHeight, self.depth - 10);
    if (t >= endFrame) finish(self, false);
}
NAME_SCRIPT(LVA_ATK_Sting);

void LVA_ATK_Wave(oLavaBoss& self) {
    constexpr int warnFrame = 30, floodFrame = 90, handOverFrame = 270;
    constexpr Real warning = 60, warnedWidth = 1280;
    const Real t = self.elapsedATKFrames;
    if (t < floodFrame) {
        self.ignoreCollision = true;
        screenShake(15, 20, 90);
    }
    // Both warnings last 60 frames from frame 30, so they end at 90, just as the wave is let
    // loose.
    if (t == warnFrame) {
        CreateDangerLine(self, self.arenaRight, self.arenaGroundY, self.arenaLeft, self.arenaGroundY, warning);
        CreateDangerRect(self, self.arenaMidX, self.arenaGroundY, self.arenaMidY - 32, warnedWidth, 90, warning);
    }
    // The wave belongs to the room and may be unset; the attack then keeps its timing without a
    // flood.
    if (t == floodFrame && self.wave) {
        self.wave->visible = self.wave->active = true;
        self.wave->contract = false;
    }
    if (t >= handOverFrame) {
        // The state stays attack across the handover, which keeps LavaStep from drawing the lava
        // back early. The count restarts at 0 and the block script is called at once, so its first
        // frame falls on this one.
        self.attackScript = LVA_ATK_Block;
        self.elapsedATKFrames = 0;
        self.attackCD = self.maxAttackCD;
        LVA_ATK_Block(self);
    }
}
NAME_SCRIPT(LVA_ATK_Wave);

void LVA_ATK_Block(oLavaBoss& self) {
    constexpr int blocksFrame = 60, ebbFrame = 105, endFrame = 150;
    constexpr Real spacing = 512, rowHeight = 48;
    const Real t = self.elapsedATKFrames;
    if (t == blocksFrame) {
        // With arenaRight at 1280 these start at 1280, 1792 and 2304, and the closing pair at
        // 2816. At 6 a frame, 512 apart means about 85 frames between them, so they still ride in
        // after the attack has ended.
        for (int i = 0; i < 3; ++i) {
            spawn<oLavaBlock>(self.arenaRight + spacing * i, rowHeight * randomInt(1, 3), self.depth - 5);
        }
        for (const Real y : {rowHeight, 2 * rowHeight})
            spawn<oLavaBlock>(self.arenaRight + spacing * 3, y, self.depth - 5);
    }
    if (t == ebbFrame && self.wave) self.wave->active = self.wave->contract = true;
    if (t >= endFrame) finish(self, true);
}
NAME_SCRIPT(LVA_ATK_Block);

// Ends on its first frame, so that the boss would not stay stuck in the attack state if this were
// picked.
void LVA_ATK_Plumes(oLavaBoss& self) { finish(self, true); }
void LVA_ATK_Swarm(oLavaBoss& self) { finish(self, true); }
void LVA_ACT_SummonFall(oLavaBoss& self) { endAction(self); }

void EACT_Teleport(class_attackable& self) {
    // A larger teleportSpd makes it slower: at 1 the jump comes on frame 15 and the end on frame
    // 38, the first past 37.5.
    const Real jumpFrame = 15 * self.teleportSpd, endFrame = 2.5 * jumpFrame;
    const Real t = self.actionFrames;
    if (t == 0) startSquashStretch(self, {.x = 1.4, .y = 0.4, .anchorY = 1});
    // The mark is made whole because an equality test against a fraction such as 7.5 would never
    // be met by a whole frame count.
    if (t == toInt(jumpFrame)) {
        if (!CollisionCheck(self, self.teleportX, self.teleportY)) {
            self.x = self.teleportX;
            self.y = self.teleportY;
        }
        startSquashStretch(self, {.x = 0.6, .y = 1.5, .anchorY = 1});
    }
    if (t >= endFrame) endAction(self);
}

// --- The drone ---

oLavaBossLaserDrone::oLavaBossLaserDrone() { sprite = sLavaBossDrone; }

void oLavaBossLaserDrone::create() {
    class_enemy::create();
    setHealth(*this, 5);
    timer = 0;
    initTime = 15;
    setWeight(*this, 0);
    attackScript = {};
    hazardImmune = true;
    setGravity(*this, 0);
    SetEnemySprites(*this, {.resting = sLavaBossDrone});
}

void oLavaBossLaserDrone::step() {
    constexpr Real height = 144, lasers = 5;
    constexpr Glide overHer{.rate = 4, .minSpeed = 6, .snapDist = 32};
    constexpr int aimFrame = 12, steadyFrame = 23, fireFrame = 36, reloadFrame = 54, againFrom = 10, doneFrame = 84;
    if (!any<oPlayer>() || inHitstop()) return;

    // Refilled on each step, since the firing is run by the timer below and not by an attack
    // script.
    attackCD = maxAttackCD;
    notePlayer(*this);
    EnemyFreeze(*this);
    // Any stun finishes it, whatever health it has left.
    if (stunTime > 0) {
        HP = 0;
        state = ENEMY_STATE_DEAD;
    }
    // The timer stands still through the first 15 frames, and whenever the drone is hit or dead.
    if (initTime > 0) {
        countDown(initTime);
    } else if (state != ENEMY_STATE_HIT && state != ENEMY_STATE_DEAD) {
        const int t = toInt(timer);
        if (t == 0) {
            // Counts the shots left after the first, so 4 gives five in all.
            ammo = toInt(lasers) - 1;
            targetX = x;
        }
        // Her place is taken once per shot. The drone glides there until frame 23 and fires at 36,
        // so she can move out from under it.
        if (t == aimFrame) targetX = playerX;
        if (t >= aimFrame && t <= steadyFrame) {
            ignoreCollision = true;
            for (int i = 0; i < 2; ++i) EnemyGotoPosition(*this, targetX, height, overHer);
        }
        if (t == fireFrame) {
            spawn<oZizuLaser>(x, box().bottom, depth + 5);
            playSound(snAEGThunder);
        }
        // Rewound to 10 and raised to 11 below, the timer passes the aiming frame again. The
        // rewind must stay under 12, or the next shot would go to the old spot. Each repeat takes
        // 44 frames.
        if (t == reloadFrame && ammo > 0) {
            --ammo;
            timer = againFrom;
        }
        // Reached only when ammo is 0, as the reload at 54 turns the timer back before that.
        if (t == doneFrame) {
            EnemyAttackReactions(*this, randomRange(-5, 5), randomRange(-7, -1), 999, 0);
            state = ENEMY_STATE_DEAD;
        }
        ++timer;
    }
    class_enemy::step();
}

REGISTER_KIND(oLavaBossLaserDrone);

// --- The blocks ---

oLavaBlock::oLavaBlock() { sprite = sLavaBlock; }

void oLavaBlock::create() {
    class_hazard::create();
    attackDamage = damage = 1;
    counterable = false;
    intangible = true;
    addlX = -6;
}

void oLavaBlock::step() {
    if (playIsHalted()) return;
    x += addlX;
    // Blocks start beyond the right edge, so being offscreen is not enough: without the test on x
    // they would be destroyed before they ever came in.
    if (x < 0 && !objectOnscreen(*this)) destroy(*this);
}

REGISTER_KIND(oLavaBlock);

}  // namespace qp
