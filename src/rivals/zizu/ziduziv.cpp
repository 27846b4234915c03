/*
 * Sets up and moves Zizu's floating gun in its plain and its skeletal form. Creation builds a boss
 * record and then strips it down in setUpGun. Until partnerInit is set the gun does not follow
 * her; from then on followZizu copies her facing, stun and depth and glides it to its offset from
 * her. Her attacks steer it through poseZiduziv and loopZiduziv, and what they set holds while she
 * is attacking. The copied stunTime is also what drawFaded reads, so the plain gun's fade goes by
 * her stun.
 */
#include "rivals/zizu/ziduziv.h"

#include "art/rivals/zizu/ziduziv.h"
#include "bosses/kit.h"
#include "rivals/zizu/zizu.h"

namespace qp {

oZiduziv::oZiduziv() { sprite = sZiduziv_idle; }

namespace {

// Either gun, once its boss record is set up: no bar, afloat and untouchable where it was placed, and no moves of
// its own until Zizu or a scene gives it one.
template <class Gun>
void setUpGun(Gun& self) {
    destroy(self.hpBar);
    // Its targets start out where it stands, so it has no way to go before she takes it up.
    self.xTo = self.xToLast = self.x;
    self.yTo = self.yToLast = self.y;
    self.phase = BOSS_PHASE_TWO;
    setGravity(self, 0);
    self.ignoreCollision = self.intangible = self.ultimateIntangible = self.hazardImmune = true;
    self.moveScript = self.attackScript = {};
    self.walkSpeed = 0;
    self.showFlashing = false;
    self.ignoreStatusIcon = true;
    SetEnemySprites(self, {.resting = sZiduziv_idle});
}

}  // namespace

void oZiduziv::create() {
    class_enemy::create();
    BossInit(*this);
    // Has to come after BossInit, as it takes away or overrides parts of the boss record.
    setUpGun(*this);
}

void oZiduziv::step() {
    if (enemyFreezeCheck(*this) || !partnerInit) return;
    // drawFaded hides the gun once it has faded out, and this shows it again so that the fade back
    // in can begin.
    if (stunTime <= 0) visible = true;
    intangible = true;
    ZiduzivStep(*this);
}

// It slips back behind her as it fades, by as much as it has faded, and forward again as it comes back.
template <class Draw>
void drawFaded(oZiduziv& self, Draw draw) {
    constexpr Real slide = 96, fadeOut = 0.75, fadeIn = 1.6, gone = 0.05, faintest = 0.1;
    // The frame is drawn with the opacity from before this step; the new value counts from the
    // next draw.
    const Real shown = self.opacity;
    if (self.stunTime > 0 && self.opacity > 0) {
        // From full, 11 draws bring it to about 0.04, below the cut-off, and it is set to 0.
        self.opacity *= fadeOut;
        if (self.opacity <= gone) {
            self.opacity = 0;
            self.visible = false;
        }
    } else if (self.stunTime <= 0 && self.opacity < 1) {
        // Multiplying 0 would leave it at 0, so the lower bound starts it off: 0.1, 0.16, 0.26,
        // 0.41, 0.66, 1.
        self.opacity = clamp(self.opacity * fadeIn, faintest, 1);
    }
    // Both values are lent for the draw and put back after it, so the slide never moves the real
    // gun. At an opacity of 0.25 it is drawn 72 px behind its place.
    ScopedValue x(self.x, self.x - slide * (1 - shown) * self.facingDir);
    ScopedValue opacity(self.opacity, shown);
    draw();
}

void oZiduziv::draw() {
    // guiDraw decides which of the two draw methods runs the fade, so that opacity takes one step
    // a frame and not two.
    if (guiDraw || !objectOnscreen(*this)) return class_enemy::draw();
    drawFaded(*this, [this] { class_enemy::draw(); });
}

void oZiduziv::drawScreen() {
    if (!guiDraw) return class_enemy::drawScreen();
    drawFaded(*this, [this] { class_enemy::drawScreen(); });
}

REGISTER_KIND(oZiduziv);

void poseZiduziv(oZiduziv& gun, Sprite pose, Real offX, Real offY) {
    // restingSprite must be set as well, because followZizu copies it over sprite on each step.
    gun.sprite = gun.restingSprite = pose;
    gun.animFrame = 0;
    gun.offX = offX;
    gun.offY = offY;
}

void loopZiduziv(const oZizu& self) {
    constexpr Real loopFrom = 4;
    oZiduziv* gun = posedPartner(self);
    // Going back to frame 4 and not 0 plays the opening of the pose once and then repeats the
    // rest.
    if (gun && animation_end(*gun)) gun->animFrame = loopFrom;
}

namespace {

template <class Gun>
void followZizu(Gun& self) {
    const Glide follow{.rate = self.mRate, .minSpeed = self.mSpeed, .snapDist = 8};
    if (enemyFreezeCheck(self) || inHitstop() || !any<oPlayer>()) return;
    const oZizu* zizu = self.partner.get();
    if (!zizu) return destroy(self);

    self.ignoreCollision = true;
    EnemyFreeze(self);
    self.facingDir = zizu->facingDir;
    // Outside her attacks the pose and offsets are reset on each step, so an attack has no need to
    // put them back when it ends.
    if (zizu->state != ENEMY_STATE_ATTACK) {
        self.restingSprite = sZiduziv_idle;
        self.offX = self.offY = -80;
    }
    self.intangible = self.ultimateIntangible = true;
    self.state = ENEMY_STATE_INTANGIBLE;
    self.sprite = self.restingSprite;
    self.stunTime = zizu->stunTime;

    self.xTo = zizu->x + self.offX * self.facingDir;
    self.yTo = zizu->y + self.offY;
    if (self.x != self.xTo || self.y != self.yTo) {
        EnemyGotoPosition(self, self.xTo, self.yTo, follow);
        self.xToLast = self.xTo;
        self.yToLast = self.yTo;
    }
    EnemyFreeze(self);
    EnemyStep(self);
    self.depth = zizu->depth + 20;  // behind her, so that her gun never hides her face
}

}  // namespace

void ZiduzivStep(oZiduziv& self) { followZizu(self); }
void ZiduzivStep(oZiduzivSkel& self) { followZizu(self); }

oZiduzivSkel::oZiduzivSkel() { sprite = sZiduziv_idle; }

void oZiduzivSkel::create() {
    class_enemySkel::create();
    BossInit(*this);
    skeletalAnims = true;  // which the boss's set-up clears
    setUpGun(*this);
    mRate = 5;
    mSpeed = 10;
    skelSprite = sZiduziv_idle;
    skelAnim = restingSprite;
    mask = maskSprite = sZiduziv_skelMask;
}

void oZiduzivSkel::step() {
    if (partnerInit) ZiduzivStep(*this);
}
REGISTER_KIND(oZiduzivSkel);

void ZiduzivPartnerReactions(oZiduziv& self) {
    oZizu* zizu = self.partner.get();
    if (!zizu) return;
    self.phase = zizu->phase;
    if (self.phase < BOSS_PHASE_TWO || self.state != ENEMY_STATE_ATTACK) return;
    zizu->attackCD = zizu->maxAttackCD;
    zizu->actionCD = zizu->maxActionCD;
}

void ZiduzivFloat(oZiduziv& self) {
    constexpr Real reach = 32, microsPerRadian = 1'000'000;
    // Leaves it alone while it moves or is farther than 32 px from its resting height. The bob
    // itself stays within that reach, so it does not shut itself off.
    if (self.velY != 0 || abs(self.y - self.yToLast) > reach) return;
    self.y = self.yToLast + reach * sinRad(Real(clockMicros()) / microsPerRadian);
}

}  // namespace qp
