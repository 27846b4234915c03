// Daruv's stance and counter, and the teleport that opens and closes each of her attacks.
#include "art/rivals/daruv/daruv.h"
#include "bosses/kit.h"
#include "combat/attack.h"
#include "combat/moves.h"
#include "combat/perks/sun_orb.h"
#include "enemies/attacks/explosion.h"
#include "enemies/movement.h"
#include "gimmicks/gimmick.h"
#include "rivals/daruv/daruv.h"
#include "rivals/daruv/moonlight.h"
#include "sound/combat.h"
#include "sound/common.h"
#include "sound/rivals/daruv.h"

namespace qp {
namespace {

// Runs her stance as a per-frame script until it times out or a parry is noticed, then turns the
// parry into a short counter that hands over to DaruvAttackCheck. Teleports are a second script,
// shared by the start and the end of attacks: she vanishes, is moved within one frame, and
// appears. The resetState flag decides what follows: raised, she comes out free with full
// cooldowns; otherwise the script in attackScript starts on the spot, so it must be set before she
// vanishes.
constexpr Glide teleportGlide{.rate = 2, .minSpeed = 10, .snapDist = 96};

// With the player exactly at her x, sign gives 0 and the front pose is used.
bool facesAwayFromPlayer(const oDaruv& self) { return self.facingDir == -sign(self.playerX - self.x); }

Sprite parryPose(const oDaruv& self) { return facesAwayFromPlayer(self) ? sDaruv_parryBack : sDaruv_parry; }

// A Solar Sting or a special blast that reaches her stance counts as a parried blow.
bool touchedByBlast(const oDaruv& self) { return touching<oSolarSting>(self) || touching<oExplosionSpecial>(self); }

void raiseParryZone(oDaruv& self) { CreateEnemyParryZone(self, self.maskSprite, true, 1).staticBox = true; }

void answerParry(oDaruv& self) {
    constexpr Real forcedShake = 15, forcedStill = 15;
    const Sprite pose = parryPose(self);
    self.actionSprite = pose;
    ++self.parriesDone;
    oPlayer* pyxa = first<oPlayer>();
    // A break attack uses up all her parries at once, which also sets off the shake and hitstop
    // below.
    if (pyxa && pyxa->breakAttack) self.parriesDone = self.maxParries;

    // The stance had set this to 0, so without the reset she would go on taking no damage.
    self.damageTaken = 1;
    self.parriedThisFrame = false;
    if (pyxa) pyxa->hitstopIgnore = false;

    self.state = ENEMY_STATE_ATTACK;
    // Saved before the next line clears it.
    self.lastAttackCD = self.attackCD;
    self.attackCD = 0;
    self.actionCD = self.maxActionCD;
    self.elapsedATKFrames = self.actionFrames = 0;
    self.attackScript = IND_ATK_Counter;
    // Has to be set before the direct call below, because frame 0 of the counter shows this
    // sprite.
    self.attackSprite = pose;
    IND_ATK_Counter(self);
    clearEnemyHitboxes(self);

    if (self.parriesDone == self.maxParries) {
        screenShake(forcedShake, forcedShake, 90);
        raiseHitstop(forcedStill);
    }
    if (self.phase >= BOSS_PHASE_TWO) IND_ACT_BladeTarget(self);
}

// Where the attack in her slot begins: at an edge of her box, or high in it.
void chooseDestination(oDaruv& self) {
    constexpr Real wallGap = 64, nearWall = 32, belowPlayer = 40, aboveMiddle = 96;
    const bool playerRight = self.playerX >= self.arenaMidX;
    const EnemyScript attack = self.attackScript;
    if (attack == IND_ATK_MoonlightSplitter) {
        self.xTarg = playerRight ? self.arenaRight - wallGap : self.arenaLeft + wallGap;
        // Y grows downward, so min keeps her from going under the floor. With the ground at 500, a
        // player at 300 gives 340, and one at 480 gives 500 rather than 520.
        self.yTarg = min(self.arenaGroundY, self.playerY + belowPlayer);
    } else if (attack == IND_ATK_MoonbladeScatter) {
        // From phase two on she takes the edge across from a player in the right half. Before that
        // it is the right edge every time.
        const bool fromLeft = self.phase >= BOSS_PHASE_TWO && playerRight;
        self.xTarg = fromLeft ? self.arenaLeft + wallGap : self.arenaRight - wallGap;
        self.yTarg = self.arenaMidY - aboveMiddle;
    } else if (attack == IND_ATK_CrescentCleave) {
        const Real left = self.arenaLeft + nearWall, right = self.arenaRight - nearWall;
        self.xTarg = playerRight ? right : left;
        if (any<oDaruv_cleave>()) {
            // Where a crescent stands already, she cuts from the other side.
            const Real probeY = self.arenaGroundY - 64;
            const bool atLeft = touching<oDaruv_cleave>(Probe::point(left + wallGap, probeY));
            const bool atRight = touching<oDaruv_cleave>(Probe::point(right + wallGap, probeY));
            // With a crescent at both ends neither side is free, so chance decides.
            self.xTarg = atLeft && atRight ? choose({left, right}) : atLeft ? right : left;
        }
        self.yTarg = self.arenaGroundY;
    } else if (attack == IND_ATK_Ultimate) {
        self.xTarg = self.arenaMidX;
        self.yTarg = self.arenaGroundY;
    } else if (attack == IND_ATK_HalfmoonSlash) {
        self.xTarg = playerRight ? self.arenaRight - nearWall : self.arenaLeft + nearWall;
        self.yTarg = self.arenaGroundY;
    }
}

// She cannot be touched from the moment she starts to vanish until she has appeared.
void untouchable(oDaruv& self) {
    self.antiGrav = true;
    // Topped up on each frame of the teleport. Appear clears it at the end.
    atLeast(self.iFrames, 3);
    self.intangible = true;
    self.showFlashing = false;
}

void arrive(oDaruv& self) {
    constexpr int mostSteps = 30;
    // The whole glide is run inside one frame, so she is never seen on the way. The cap on steps
    // ends the loop when something blocks her.
    for (int i = 0; i < mostSteps && (self.x != self.xTarg || self.y != self.yTarg); ++i) {
        EnemyGotoPosition(self, self.xTarg, self.yTarg, teleportGlide);
    }
    // A teleport that began with her pressed into a wall or a ceiling, where the last slash of her ultimate can leave
    // her, stops against it at once: she comes out on her point all the same, standing clear of the floor there.
    if (distanceBetween(self.x, self.y, self.xTarg, self.yTarg) > teleportGlide.snapDist) {
        // Looks upward from the target in steps of 4, up to 256, for a place where she fits.
        constexpr Real step = 4, highest = 256;
        Real y = self.yTarg;
        while (blockedAt(self, self.xTarg, y) && y > self.yTarg - highest) y -= step;
        self.x = self.xTarg;
        self.y = y;
    }
    EnemyFreeze(self);
    if (const int side = sign(self.arenaMidX - self.x)) self.facingDir = side;
    self.antiGrav = true;
    // This sprite also marks the second half of the teleport for IND_ACT_Vanish.
    showActionSprite(self, sDaruv_vanish2);
}

void appear(oDaruv& self) {
    self.showFlashing = true;
    self.iFrames = 0;
    // Read and cleared together, so that the next teleport can open an attack again.
    if (std::exchange(self.resetState, false)) {
        self.state = ENEMY_STATE_FREE;
        self.actionCD = self.maxActionCD;
        self.attackCD = self.maxAttackCD;
        return;
    }
    self.state = ENEMY_STATE_ATTACK;
    // The count must be 0 before the call, since attack scripts do their setup on frame 0.
    self.attackCD = self.elapsedATKFrames = 0;
    self.attackScript(self);
}

}  // namespace

void IND_ACT_Parry(oDaruv& self) {
    constexpr Real leastStrongCD = 5, leastAttackCD = 3;
    const Real frame = self.actionFrames;
    if (self.hardForm()) self.chainAttack = true;
    self.breakExposed = true;
    // She takes no damage in the stance. Both ways out of it, the answer and the timeout, put this
    // back to 1.
    self.damageTaken = 0;
    self.actionSprite = self.restingSprite;
    self.parrySprite = parryPose(self);
    if (frame >= 1 && !self.parriedThisFrame && touchedByBlast(self)) self.parriedThisFrame = true;
    // Keeps both cooldowns from running out while she stands.
    atLeast(self.strongAtkCD, leastStrongCD);
    atLeast(self.attackCD, leastAttackCD);

    // A lost zone is raised again, and a parry is then answered on a later frame, when the zone is
    // there.
    if (frame == 0 || !self.parryZone) {
        raiseParryZone(self);
    } else if (self.parriedThisFrame) {
        return answerParry(self);
    } else {
        // The zone copies her current sprite and mask, so it fits her whichever way she is posed.
        self.parryZone->sprite = self.sprite;
        self.parryZone->mask = self.mask;
    }

    if (frame >= self.parryTime) {
        self.damageTaken = 1;
        clearEnemyHitboxes(self);
        self.state = ENEMY_STATE_FREE;
        self.actionFrames = 0;
        self.actionCD = self.maxActionCD;
        self.attackScript = {};
    }
}

void IND_ATK_Counter(oDaruv& self) {
    constexpr Real shove = 38.4, lift = 6.4, upward = 19.2, stingReach = 224, ends = 3;
    oPlayer* pyxa = first<oPlayer>();
    if (self.elapsedATKFrames == 0 && pyxa) {
        showAttackSprite(self, self.attackSprite);
        destroy(self.parryZone);
        playSound(snWooshBreak);
        const Real angle = directionBetween(self.x, self.y, pyxa->x, pyxa->y);
        // Read before the reset below, which could change the state that the sting test needs.
        const PlayerState was = pyxa->state;
        PlayerAttackReset(*pyxa);
        PlayerFreeze();
        pyxa->riding = false;
        // A Solar Sting fired from afar is let by without a shove.
        const bool stingFromAfar =
            was != PLAYER_STATE_ATTACK && pyxa->lastAttack == SPATK_SolarSting && self.playerDist > stingReach;
        if (!stingFromAfar) {
            pyxa->addlX = alongX(shove, angle);
            // A player level with her or below gets only the lift of 6.4. One straight above gets
            // 19.2 more, 25.6 in all.
            pyxa->addlY = -lift + min(0, alongY(upward, angle));
        }
    }
    // Also reached with no player present, so the counter still ends and frees her.
    if (self.elapsedATKFrames >= ends || attackAnimationEnded(self)) {
        self.attackCD = 0;
        self.state = ENEMY_STATE_FREE;
        DaruvAttackCheck(self);
    }
}

void IND_ACT_Teleport(oDaruv& self, Real x, Real y) {
    self.xTarg = x;
    self.yTarg = y;
    self.state = ENEMY_STATE_ACTION;
    self.actionScript = IND_ACT_Vanish;
    self.actionFrames = 0;
    IND_ACT_Vanish(self);
}

void teleportBack(oDaruv& self, Real x, Real y) {
    // Raised first, because the teleport runs its opening frame at once and that frame reads the
    // flag.
    self.resetState = true;
    IND_ACT_Teleport(self, x, y);
}

void IND_ACT_Vanish(oDaruv& self) {
    untouchable(self);
    if (self.actionFrames == 0) {
        showActionSprite(self, sDaruv_vanish);
        playSound(snINDStep);
        // A 0 in either coordinate stands for no place given, and one is chosen from the attack in
        // her slot. A teleport back keeps its target even then.
        if ((self.xTarg == 0 || self.yTarg == 0) && !self.resetState) chooseDestination(self);
    }
    if (self.sprite == sDaruv_vanish && animation_end(self)) {
        arrive(self);
    } else if (self.sprite == sDaruv_vanish2 && animation_end(self)) {
        appear(self);
    }
}

}  // namespace qp
