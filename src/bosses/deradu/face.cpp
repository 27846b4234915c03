// Deradu's face attack: she throws her head up out of view and lets it fall on the platforms. Struck, the head is
// juggled; parried, it flies back into her face, the one blow that reaches her in the whole attack.
#include "art/bosses/deradu/final.h"
#include "bosses/deradu/final.h"
#include "bosses/kit.h"
#include "combat/strike.h"
#include "core/camera/camera.h"
#include "core/effects/effect.h"
#include "core/effects/screen.h"
#include "enemies/attacks/hitbox.h"
#include "enemies/attacks/telegraph.h"
#include "enemies/step.h"
#include "player/player.h"
#include "sound/bosses/deradu_final.h"
#include "sound/common.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

// Drives the whole attack from one frame clock, elapsedATKFrames, while three objects take turns
// as the head: oDeraduFinal_Head is shown when she spins it or takes it back,
// oDeraduFinal_HeadShot flies and falls by its own step, and oDeraduFinal_HeadParry replaces a
// parried or broken one. While either of the last two exists, FRAF_ATK_Face holds its clock near
// frame 304. From there it runs on once the shot has fallen through, or is cut off when
// headStrikes hands her to FRAF_ACT_FaceRecoil. Both scripts finish in endFace, which lifts her
// intangibility and restarts the cooldowns.
constexpr Real spin = 18, settle = 0.3;
constexpr Real headSize = 0.5 * 1.15;

// Sets size but not sizeTo, so a caller must have put sizeTo back to 1 beforehand, or easeSize
// would shrink her again.
void endFace(oDeraduFinal& self) {
    self.size = 1;
    self.x = self.xStart;
    self.y = self.yStart;
    self.iFrames = 0;
    self.intangible = self.ultimateIntangible = false;
    self.state = ENEMY_STATE_FREE;
    self.attackCD = self.maxAttackCD;
    self.strongAtkCD = self.maxStrongAtkCD;
}

void handsRest(oDeraduFinal& self) {
    self.forEachHand([](oDeraduFinal_Hand& h) {
        h.angTo = 0;
        h.sprite = sDeraduFinal_hand;
        h.handFollow = true;
        h.active = false;
    });
}

// Harmless, out of reach, and gone if she is.
void setUpHead(class_hazard& self) {
    self.damage = self.attackDamage = 0;
    self.intangible = self.ultimateIntangible = true;
    self.counterable = false;
    self.damageTaken = 0;
    self.facingDir = 1;
    self.deactiveOverride = self.hazardImmune = self.ignoreCollision = true;
    self.size = 1;
    if (!deraduFinal()) destroy(self);
}

bool headIsOut() { return any<oDeraduFinal_HeadShot>() || any<oDeraduFinal_HeadParry>(); }

// The falling head is done with once it has dropped well into the pit: out of view, or so far down that no view of
// the arena shows it any more.
bool headHasFallenThrough(const oDeraduFinal_HeadShot& shot) {
    // y grows downwards. With the nearest platform at y 1000 the line is 1320: the head is done
    // with there if it is off screen, and at 2920 even if still in view. Without a platform the
    // arena's ground is used, and then she must exist, since deraduFinal() is dereferenced.
    constexpr Real below = 320, farBelow = 1600;
    const oDeraduFinalPlat* plat = nearestPlatform(shot.x);
    const Real line = (plat ? plat->y : deraduFinal()->arenaGroundY) + below;
    return shot.y >= line && (!objectOnscreen(shot) || shot.y >= line + farBelow);
}

}  // namespace

// She shrinks and aims at Pyxa's side of the pit, throws her head up and lets it fall over three platforms. A parried
// head ends the attack in her recoil; one that falls through comes back to her from below.
void FRAF_ATK_Face(oDeraduFinal& self) {
    constexpr int aimFrom = 21, detach = 72, spinFrom = 77, spinUntil = 121, shot = 122, sinkUntil = 131, fire = 132,
                  warn = 153, fall = 213, holdFrom = 214, heldAt = 304, darkUntil = 309, rejoin = 369, end = 396;
    constexpr Real aside = 160, aboveTop = 480, dropFrom = 640, under = 320, band = 1280, up = -60;
    const Real t = self.elapsedATKFrames;
    oDeraduFinal_Head* head = first<oDeraduFinal_Head>();

    if (t == 0) {
        clearEnemyHitboxes(self);
        becomeIntangible(self, end);
        // DeraduFinalStep recomputes intangible but not this flag, so it lasts until endFace
        // clears it, even when the held clock stretches the attack past `end` steps.
        self.ultimateIntangible = true;
        self.sizeTo = 0.5;
        self.forEachHand([](oDeraduFinal_Hand& h) {
            h.angTo = -90 * h.facingDir;
            h.sprite = sDeraduFinal_hand_sideATK;
        });
    }
    if (t <= aimFrom - 1) EnemyGotoPosition(self, self.x, self.arenaMidY + 32, {10, 2, 4});
    if (during(t, aimFrom, detach - 1)) {
        EnemyGotoPosition(self, clamp(self.playerX, self.arenaLeft, self.arenaRight), self.y, {10, 2, 4});
    }
    if (t == detach) {
        const Real left = self.arenaMidX - aside, right = self.arenaMidX + aside;
        // The side nearer to her wins and a tie goes left. With the middle at 1000 and her at
        // 1050, left is 840 (210 away) and right is 1160 (110 away), so the head will fall at
        // 1160.
        self.xTarg = abs(self.x - left) <= abs(self.x - right) ? left : right;
        darkenBackground(darkUntil - detach, 0.6);
        self.drawHead = false;
        playSound(snDeraduFinalRoar, {.pitch = randomRange(1.05, 1.25)});
        head = &spawn<oDeraduFinal_Head>(self.x, self.y, self.depth - 2);
        head->size = headSize;
        head->visible = true;
    }
    if (during(t, detach, sinkUntil)) EnemyGotoPosition(self, self.xTarg, self.y, {10, 5, 10});
    if (head && during(t, spinFrom, spinUntil)) {
        head->visible = true;
        head->rotation += spin;
        head->x = self.x;
        head->y = self.y;
    }
    if (t == shot) {
        if (head) head->visible = false;
        // The head on show is swapped for the one that can fall. The old one is only hidden,
        // because she needs it again when she takes her head back, here or in the recoil.
        oDeraduFinal_HeadShot& thrown = spawn<oDeraduFinal_HeadShot>(self.x, self.y, self.depth - 2);
        thrown.rotation = 180;
        thrown.size = head ? head->size : headSize;
        thrown.yStart = self.y;
    }
    oDeraduFinal_HeadShot* thrown = first<oDeraduFinal_HeadShot>();
    if (thrown && during(t, shot, sinkUntil)) EnemyGotoPosition(*thrown, thrown->x, thrown->yStart + 64, {20, 1, 2});
    if (t == fire) {
        if (head) head->visible = false;
        // An inactive shot has no gravity, so it keeps its 60 px a step: the 81 steps until frame
        // 213 carry it about 4860 px up, and then it is placed above the arena.
        if (thrown) thrown->velY = up;
    }
    if (t == warn) {
        // The 60 at the end equals fall - warn (213 - 153), so moving either frame means changing
        // this number too.
        CreateDangerRect(self, self.xTarg, self.arenaTopY - aboveTop, band, 3 * oDeraduFinal::platformOffset, 270, 60);
    }
    if (t == fall && thrown) {
        thrown->velY = thrown->baseSpeed;
        thrown->velX = 0;
        thrown->active = true;
        thrown->depth = player().depth + 10;
        thrown->rotation = 0;
        thrown->x = self.xTarg;
        thrown->y = self.arenaTopY - dropFrom;
    }
    // The clock is held while a head is out, however long Pyxa juggles it: past frame 304 it is
    // set back to 304 and the script returns. The darkness is asked for again each time, since the
    // first request covers only the unheld run to frame 309.
    if (during(t, holdFrom, darkUntil - 1) && headIsOut()) {
        darkenBackground(darkUntil - t, 0.6);
        if (thrown && t >= heldAt - 1 && headHasFallenThrough(*thrown)) {
            destroy(*thrown);
        } else if (t > heldAt) {
            self.elapsedATKFrames = heldAt;
            return;
        }
    }
    if (t == darkUntil && head) {
        head->visible = true;
        head->y = self.arenaGroundY + under;
        head->x = self.x;
        head->rotation = 180;
    }
    if (head && during(t, darkUntil, rejoin - 1)) {
        // The last ten frames turn the head upright instead of spinning it. Closing 30 % of the
        // gap each step leaves under 3 % of it, so 180 degrees end near 5 and the swap to her own
        // head hardly shows.
        head->rotation = t >= rejoin - 10 ? lerp_angle(head->rotation, 0, settle) : head->rotation + spin;
        EnemyGotoPosition(*head, self.x, self.y, {20, 2, 4});
    }
    if (t == rejoin) {
        destroyAll<oDeraduFinal_Head>();
        self.drawHead = true;
        handsRest(self);
    }
    if (during(t, rejoin, end - 1)) {
        self.sizeTo = 1;
        EnemyGotoPosition(self, self.xStart, self.yStart, {10, 2, 5});
    }
    if (t >= end) {
        endFace(self);
        handsRest(self);
    }
}

// Her head has struck her: she shakes, it settles back on her, and she goes home.
void FRAF_ACT_FaceRecoil(oDeraduFinal& self) {
    constexpr int shakeUntil = 59, rejoin = 75, end = 120;
    const Real t = self.actionFrames;
    // DeraduFinalStep takes one off iFrames each step and clears intangible at zero, so this is
    // refilled on every frame until endFace zeroes it.
    self.iFrames = 999;
    self.intangible = true;
    oDeraduFinal_Head* head = first<oDeraduFinal_Head>();
    if (t <= shakeUntil) {
        self.shakeFrames = 5;
        if (head) {
            head->visible = true;
            head->rotation += spin;
        }
    }
    if (t == 0) {
        self.forEachHand([](oDeraduFinal_Hand& h) {
            h.angTo = 0;
            h.sprite = sDeraduFinal_hand;
            h.handFollow = true;
        });
    }
    if (t > shakeUntil && t < end) {
        if (head) {
            head->x = self.x;
            head->y = self.y;
            head->rotation = lerp_angle(head->rotation, 0, settle);
        }
        EnemyGotoPosition(self, self.xStart, self.yStart, {10, 2, 5});
    }
    if (t == rejoin) {
        self.drawHead = true;
        self.sizeTo = 1;
        destroyAll<oDeraduFinal_Head>();
    }
    if (t >= end) {
        endFace(self);
        self.actionCD = self.maxActionCD;
        self.actionScript = {};
        handsRest(self);
    }
}

// --- The heads ---

oDeraduFinal_Head::oDeraduFinal_Head() { sprite = sDeraduFinal_head; }

void oDeraduFinal_Head::create() {
    class_hazard::create();
    setUpHead(*this);
}

void oDeraduFinal_Head::step() {
    if (gameIsPaused() || enemyFreezeCheck(*this) || !deraduFinal() || !visible) return;
    scaleX = scaleY = size;
}

void oDeraduFinal_Head::draw() {
    drawSelf(*this);
    if (fadeAlph <= 0) return;
    const ShaderScope white(Shader::hardOverlay({1, 1, 1, 1}));
    SpriteStyle style = styleOf(*this);
    style.opacity = fadeAlph;
    drawSprite(sprite, animFrame, x, y, style);
}

REGISTER_KIND(oDeraduFinal_Head);

oDeraduFinal_HeadShot::oDeraduFinal_HeadShot() { sprite = sDeraduFinal_head; }

void oDeraduFinal_HeadShot::create() {
    class_hazard::create();
    setUpHead(*this);
    baseResist = breakResist = 0.025;
    breakForceExposed = breakExposed = true;
    velX = velY = 0;
    baseSpeed = 10;
    grav = 0.2;
}

void oDeraduFinal_HeadShot::step() {
    constexpr Real fullSize = 1.15, firstArmor = 100, juggle = 8, belowPlatform = 96, faster = 25, wipeOut = 352;
    if (gameIsPaused() || enemyFreezeCheck(*this) || !visible) return;
    if (active) {
        screenShake(10, 10, 90);
        size = fullSize;
        damage = attackDamage = 1;
        damageTaken = 1;
        counterable = true;
        intangible = ultimateIntangible = false;
        breakResist = 0.01;
        if (!parryZone) CreateEnemyParryZone(*this, sprite, true, firstArmor);
        grav = 1;
        velY = min(velY + grav, baseSpeed);
        if (std::exchange(hitThisFrame, false)) {
            // A blow lifts by 8: falling at 10 the head slows to 2, and another blow a step later
            // gives 3 - 8 = -5. The rise is limited to twice baseSpeed, which is -20 at first.
            velY = max(velY - juggle, -2 * baseSpeed);
            if (parryZone) parryZone->parryArmor /= 2;
        }
        const oDeraduFinalPlat* nearest = nearestPlatform(x);
        // Once the head is 96 px below the nearest platform its speed cap grows by 25 a step, far
        // more than gravity's 1, so it keeps accelerating out of the pit instead of staying at 10.
        if (nearest && y >= nearest->y + belowPlatform) baseSpeed += faster;
        if (const oDeraduFinalPlat* under = touching<oDeraduFinalPlat>(*this); under && under->y >= y - 1) {
            for (oDeraduFinalPlat& plat : each<oDeraduFinalPlat>()) {
                if (plat.active && abs(plat.x - x) < wipeOut) plat.knockOut();
            }
        }
        if (std::exchange(parriedThisFrame, false) || breakPercent >= 100) {
            // The returning head is spawned before this one goes, so headIsOut stays true
            // throughout and the attack's clock is not let go.
            spawn<oDeraduFinal_HeadParry>(x, y, depth).size = size;
            clearEnemyHitboxes(*this);
            return destroy(*this);
        }
    } else {
        ultimateIntangible = intangible = true;
        counterable = false;
        damage = attackDamage = 0;
    }
    x += velX;
    y += velY;
    scaleX = scaleY = size;
}

REGISTER_KIND(oDeraduFinal_HeadShot);

oDeraduFinal_HeadParry::oDeraduFinal_HeadParry() { sprite = sDeraduFinal_head; }

void oDeraduFinal_HeadParry::create() {
    class_hazard::create();
    setUpHead(*this);
    duration = 30;
}

namespace {

// The head strikes her as Pyxa's blow: a fixed 13 % of her health, never her last point.
void headStrikes(oDeraduFinal& boss) {
    constexpr Real share = 0.13;
    constexpr int nodes = 40;
    playSound(snAEGThunder);
    GenerateNodes(boss, boss.x, boss.y, nodes);
    // With a maxHP of 1000 the blow is 130. At 131 HP that leaves 1; at 130 or less HP - 1 is
    // dealt, which leaves 1 as well.
    const Real damage = boss.HP <= share * boss.maxHP ? boss.HP - 1 : share * boss.maxHP;
    {
        // She is intangible throughout the attack, so the flag and iFrames are lowered just for
        // this strike and restored at the closing brace, as is Pyxa's setDamage.
        ScopedValue tangible(boss.intangible, false);
        ScopedValue noIFrames(boss.iFrames, Real(0));
        oPlayer& pyxa = player();
        ScopedValue fixed(pyxa.setDamage, true);
        BorrowedAttack(pyxa, boss).strikeAfresh(sHitMaskLarge, {.damage = damage});
    }
    createEffectImpactBeams(boss, boss.x, boss.y, 20, 0, 360);
    screenFlash();
    screenShake(40, 60);
    if (boss.HP > 0) {
        cancelBGDarken();
        boss.state = ENEMY_STATE_ACTION;
        boss.actionScript = FRAF_ACT_FaceRecoil;
        boss.actionFrames = boss.elapsedATKFrames = 0;
        boss.attackCD = boss.maxAttackCD;
        boss.strongAtkCD = boss.maxStrongAtkCD;
        FRAF_ACT_FaceRecoil(boss);
    } else {
        boss.state = ENEMY_STATE_DEAD;
        boss.drawHead = true;
    }
    boss.intangible = true;
}

}  // namespace

void oDeraduFinal_HeadParry::step() {
    constexpr Real near = 32, shrink = 0.95;
    oDeraduFinal* boss = deraduFinal();
    if (gameIsPaused() || enemyFreezeCheck(*this) || !boss || !visible) return;
    EnemyGotoPosition(*this, boss->x, boss->y, {10, 2, 2});
    --duration;
    if (size > boss->size) size = max(size * shrink, boss->size);
    rotation += spin;
    scaleX = scaleY = size;
    // It strikes after at least 30 steps and only within 32 px of her. By then, losing 5 % a step,
    // it has shrunk from 1.15 to her 0.5, which takes 17 steps.
    if (duration > 0 || distanceBetween(x, y, boss->x, boss->y) > near) return;
    headStrikes(*boss);
    destroy(*this);
}

REGISTER_KIND(oDeraduFinal_HeadParry);

}  // namespace qp
