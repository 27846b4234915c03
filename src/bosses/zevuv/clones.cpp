// Zevuv's shades and the moves that he makes with them: he blinks from post to post, leaves a shade at each, and they
// strike with him, or throw a staff round his box between them.
#include "art/bosses/zevuv/zevuv.h"
#include "art/dialogue/props.h"
#include "art/stage/arena.h"
#include "bosses/kit.h"
#include "bosses/zevuv/zevuv.h"
#include "core/effects/trail.h"
#include "sound/bosses/zevuv.h"
#include "sound/common.h"
#include "sound/stage.h"
#include "stage/hazards/hazard_kit.h"

namespace qp {
namespace {

constexpr ShaderColor shade{0.75, 0, 1, 1};
constexpr Real edgeInset = 64;

void removeShades() {
    destroyAll<oZevuv_Clone>();
    if (ZevuvBody* zevuv = duelingZevuv()) zevuv->clonesSummoned = 0;
}

// His own end of a move with shades takes them with it; a shade's end leaves it idle.
void endShadeMove(ZevuvBody& self) {
    clearEnemyHitboxes(self);
    self.state = ENEMY_STATE_FREE;
    if (self.cloneAttack) return;
    removeShades();
    self.ammo = 0;
    self.attackCD = self.maxAttackCD;
}

void strikeAsOne(ZevuvBody& self, EnemyScript move) {
    for (oZevuv_Clone& clone : each<oZevuv_Clone>()) {
        clone.state = ENEMY_STATE_ATTACK;
        clone.attackScript = move;
        clone.elapsedATKFrames = 0;
    }
    self.attackScript = move;
    self.elapsedATKFrames = 0;
}

// The next post of a move that blinks from one to the next: true once he stands at the last, where the shades are all
// placed. At each post but the last he leaves a shade.
bool blinkAlong(ZevuvBody& self, int posts, Real x, Real y, const std::function<void(oZevuv_Clone&)>& shadeDoes) {
    Real& t = self.elapsedATKFrames;
    const int post = toInt(self.ammo);  // his ammo counts the posts that he has blinked to
    if (post >= posts) return true;
    if (t == 0) self.teleportDone = false;
    if (!arrive(self, x, y)) return false;
    if (post < posts - 1) {
        shadeDoes(VDH_ACT_SummonClone(self));
        t = -1;
    }
    ++self.ammo;
    return post == posts - 1;
}

}  // namespace

// --- A shade ---

oZevuv_Clone::oZevuv_Clone() { sprite = sZevuvHover; }

void oZevuv_Clone::create() {
    ZevuvBody::create();
    destroy(hpBar);
    opacity = 0.75;
    forceOverlay = true;
    forceOverlayCol = shade;
    intangible = ultimateIntangible = true;
    cloneAttack = true;
    hazardImmune = true;
    setHealth(*this, 999);
    baseGrav = 0;
    showFlashing = false;
    moveScript = {};
    walkSpeed = 0;
    trails = false;
}

void oZevuv_Clone::step() {
    if (enemyFreezeCheck(*this)) return;
    const ZevuvBody* zevuv = duelingZevuv();
    if (!zevuv || zevuv->stunTime > 0) return destroy(*this);
    velX = velY = addlX = addlY = grav = 0;
    facingDir = x > arenaMidX ? -1 : 1;
    if (state == ENEMY_STATE_FREE) state = ENEMY_STATE_INTANGIBLE;
    EnemyStep(*this);
    attackCD = maxAttackCD;
    actionCD = maxActionCD;
    HP = maxHP;
    intangible = true;
}

oZevuv_Clone& VDH_ACT_SummonClone(ZevuvBody& caller) {
    ZevuvBody& self = duelingZevuv() ? *duelingZevuv() : caller;
    auto& clone = spawn<oZevuv_Clone>(self.x, self.y, self.depth);
    playSound(snLandMineStart);
    createEffect(self.x, self.y, self.depth - 1, sSpawnFlash);
    clone.attackCD = clone.maxAttackCD;
    static_cast<ArenaBox&>(clone) = self;
    clone.floatY = self.y;
    clone.facingDir = self.facingDir;
    ++self.clonesSummoned;
    return clone;
}

// --- The bouncing staff ---

void VDH_ATK_BoomerangEX(ZevuvBody& self) {
    constexpr int posts = 4, throwFrame = 5, heldFrom = 6, heldTo = 20;
    constexpr Real windUpImages = 6, throwImage = 7;
    constexpr Real high = 32, low = 48, below = 32;
    Real& t = self.elapsedATKFrames;
    if (self.ammo == 0 && t == 0) {
        self.invertPattern = Chance(0.5);
        showAttackSprite(self, sZevuvThrow);
    }
    // Round his box from the corner beside the one he throws from, to that one: a shade at each of the first three.
    const Real near = self.invertPattern ? self.arenaLeft + edgeInset : self.arenaRight - edgeInset;
    const Real far = self.invertPattern ? self.arenaRight - edgeInset : self.arenaLeft + edgeInset;
    const Real top = self.arenaTopY + high, bottom = self.arenaGroundY - low;
    const std::array<std::array<Real, 2>, posts> round{{{far, top}, {far, bottom}, {near, bottom}, {near, top}}};
    const int post = min(toInt(self.ammo), posts - 1);
    const auto asHisShade = [](oZevuv_Clone& clone) { clone.sprite = clone.restingSprite = sZevuv2; };
    if (self.ammo < posts && !blinkAlong(self, posts, round[post][0], round[post][1], asHisShade)) return;

    if (t < throwFrame) self.animFrame = min(self.animFrame, windUpImages);
    if (t == throwFrame && !any<oZevuvStaffSpinEX>()) {
        self.animFrame = throwImage;
        auto& staff = spawn<oZevuvStaffSpinEX>(self.x, self.y + below, self.depth + 10);
        staff.invertPattern = self.invertPattern;
        staff.xDir = self.invertPattern ? 1 : -1;
        staff.yDir = 0;
        playSound(snLandMineStart);
    }
    // It waits for the staff, which ends it once it is back in his hand.
    if (t > heldTo) t = heldFrom;
}

oZevuvStaffSpinEX::oZevuvStaffSpinEX() { sprite = sZevuvStaffSpin; }

void oZevuvStaffSpinEX::create() {
    class_hazard::create();
    mask = maskSprite = sZevuvStaffSpin_HB;
    intangible = true;
    counterable = solid = false;
    deactiveOverride = true;
    ignoreCollision = true;
    setHarmful(*this, false);
    if (const ZevuvBody* owner = duelingZevuv()) static_cast<ArenaBox&>(*this) = *owner;
}

void oZevuvStaffSpinEX::step() {
    constexpr Real settle = 10;
    if (playIsHalted()) return;
    ZevuvBody* owner = duelingZevuv();
    if (!owner || owner->state != ENEMY_STATE_ATTACK) return destroy(*this);
    scaleX = xDir != 0 ? xDir : scaleX;
    if (delay > 0) {
        --delay;
        return;
    }
    counterable = true;
    setHarmful(*this, true);
    x += xDir * baseSpeed;
    y += yDir * baseSpeed;
    ++legSteps;
    if (toInt(legSteps) % 2 == 0) leaveAfterimage(*this, staffViolet, 4);

    if (bounces >= maxBounces && overlaps(*this, *owner)) {
        playSound(snLand);
        showAttackSprite(*owner, sZevuvStaffPose);
        owner->attackScript = VDH_ATK_Fake;
        owner->elapsedATKFrames = 0;
        return destroy(*this);
    }

    // What turns it: one of them that it meets once it is well under way, or the side of his box.
    ZevuvBody* turner = nullptr;
    if (legSteps >= settle) {
        for (ZevuvBody& zevuv : each<ZevuvBody>()) {
            if (overlaps(*this, zevuv)) turner = &zevuv;
        }
    }
    const bool horizontal = xDir != 0;
    const bool atSide = horizontal ? x <= arenaLeft || x >= arenaRight : y <= arenaTopY || y >= arenaGroundY;
    if (!turner && !atSide) return;
    if (turner) {
        x = turner->x;
        y = turner->y;
    }
    x = clamp(x, arenaLeft, arenaRight);
    y = clamp(y, arenaTopY, arenaGroundY);
    if (horizontal) {
        xDir = 0;
        yDir = y < arenaMidY ? 1 : -1;
    } else {
        yDir = 0;
        xDir = x < arenaMidX ? 1 : -1;
    }
    legSteps = 0;
    ++bounces;
    restartSound(snVDHTeleImpact);
}

// --- The row of giant staves ---

void VDH_ATK_HugeEX(ZevuvBody& self) {
    constexpr int posts = 5, ownRowFrom = 60;
    constexpr Real belowTop = 96;
    const Real width = self.arenaRight - self.arenaLeft;
    const Real xs[posts] = {self.arenaLeft + 32, self.arenaLeft + width / 4, self.arenaLeft + width / 2,
                            self.arenaLeft + 3 * width / 4, self.arenaRight};
    if (self.ammo == 0 && self.elapsedATKFrames == 0) showAttackSprite(self, sZevuvRaise);
    const auto raisesItsStaff = [](oZevuv_Clone& clone) {
        clone.state = ENEMY_STATE_ATTACK;
        clone.attackScript = VDH_CLONE_Huge;
        clone.elapsedATKFrames = 0;
        showAttackSprite(clone, sZevuvSummon);
    };
    const int post = min(toInt(self.ammo), posts - 1);
    if (!blinkAlong(self, posts, xs[post], self.arenaTopY + belowTop, raisesItsStaff)) return;
    showAttackSprite(self, sZevuvSummon);
    self.attackScript = VDH_CLONE_Huge;
    self.elapsedATKFrames = ownRowFrom;
    VDH_CLONE_Huge(self);
}

void VDH_CLONE_Huge(ZevuvBody& self) {
    constexpr int raiseFrame = 60, endFrame = 120;
    constexpr Real aboveTop = 64;
    const Real t = self.elapsedATKFrames;
    EnemyFreeze(self);
    if (t == raiseFrame) {
        auto& staff = hangGiantStaff(self, self.x, aboveTop);
        staff.sprite = sZevuvBigStaffEX;
        self.bigStaff = staff;
    }
    if (t >= endFrame) {
        if (oZevuvBigStaff* staff = self.bigStaff.get()) destroy(*staff);
        endShadeMove(self);
    }
}

// --- The slash from every post ---

void VDH_ATK_SwingEX(ZevuvBody& self) {
    constexpr int posts = 5, waitFrames = 45;
    constexpr Real aboveMiddle = 64;
    Real& t = self.elapsedATKFrames;
    if (self.ammo == 0 && t == 0) showAttackSprite(self, sZevuvStaffPose);
    const int post = min(toInt(self.ammo), posts - 1);
    const Real x = self.arenaLeft + post * (self.arenaRight - self.arenaLeft) / (posts - 1);
    const Real y = post % 2 == 0 ? self.arenaMidY - aboveMiddle : self.arenaGroundY;
    if (self.ammo < posts && !blinkAlong(self, posts, x, y, [](oZevuv_Clone&) {})) return;
    if (t < waitFrames) return;
    strikeAsOne(self, VDH_CLONE_Swing);
    VDH_CLONE_Swing(self);
}

void VDH_CLONE_Swing(ZevuvBody& self) {
    constexpr int wooshFrame = 20, latestEnd = 120;
    const Real t = self.elapsedATKFrames;
    EnemyFreeze(self);
    if (t == 0) {
        showAttackSprite(self, sZevuvSlash);
        CreateEnemyHitbox(self, sZevuvSlashHB, 10);
        if (!self.cloneAttack) CreateEnemyParryZone(self, sZevuvSlashParry, false, 100);
    }
    if (t == wooshFrame) playSound(snWoosh);
    if ((t > 0 && animation_end(self)) || t >= latestEnd) endShadeMove(self);
}

REGISTER_KIND(oZevuv_Clone);
REGISTER_KIND(oZevuvStaffSpinEX);

}  // namespace qp
