/*
 * Fires missiles from turrets that shrug off every hit, and carries each missile on until it
 * explodes, expires or is batted away. A launcher's step refills its health and counts its
 * cooldown down; its attack script plays the firing animation and spawns a missile at frame 30.
 * The missile's step then goes by its state: free, it flies and burns its fuse; hit, it slows for
 * a step; dead, it is thrown back as a bomb.
 */
#include "roster/street/turrets/missile_launcher.h"

#include "art/roster/street/missiles.h"
#include "enemies/enemy.h"
#include "player/hurtbox.h"

namespace qp {

// A batted missile, which blows up on the first enemy in its way.
struct oMissileDead : enemy_dead {
    oMissileDead() {
        sprite = sMissile_batted;
        bomb = true;
        explodes = false;
    }
};

namespace {

// --- The launchers ---

// Runs a launcher's animation. True on the frame that the missile leaves.
bool playVolley(class_enemy& self, Sprite firing) {
    constexpr int fireFrame = 30;

    startAttackAnimation(self, firing);
    if (animation_end(self)) {
        endAttack(self);
        self.sprite = self.restingSprite;
        self.animFrame = 0;
    }
    return self.elapsedATKFrames == fireFrame;
}

void launch(const class_enemy& self, Real offset, Real offsetAngle, Real direction) {
    auto& missile =
        spawn<oMissile>(self.x + alongX(offset, offsetAngle), self.y + alongY(offset, offsetAngle), self.depth + 20);
    // baseDirection has no default, and fly() copies it into motionDir each step, so it must be
    // set here along with the direction of the first move.
    missile.baseDirection = missile.motionDir = missile.rotation = direction;
    missile.motionSpeed = missile.baseSpeed;
}

// Its mouth lies a little under its middle.
void EATK_missileFire(class_enemy& self) {
    const Real angle = wrapAngle(self.rotation);
    // A rotation off the quarter turns counts as 0. At 90 the missile starts 11 from the middle
    // along angle 0, and flies at 90.
    const Real mount = angle % 90 == 0 ? angle : 0;
    if (playVolley(self, sMissileLauncher)) launch(self, 11, mount - 90, mount);
}

void EATK_missileFireSmall(class_enemy& self) {
    if (playVolley(self, sMissileLauncherCompact)) launch(self, 48, self.rotation, self.rotation);
}

// --- The missile ---

void explode(oMissile& self) {
    constexpr Real nose = 16;
    createExplosion(self, self.x + alongX(nose, self.motionDir), self.y + alongY(nose, self.motionDir), sExplosion,
                    {.size = 2.5, .damagePlayer = true});
    destroy(self);
}

bool hasCrashed(const oMissile& self) {
    // A missile may start out overlapping its launcher, which would count as a crash and blow it
    // up at the muzzle. Walls are ignored too until it is clear.
    if (touching<oMissileLauncher>(self)) return false;
    return touching<class_attackable>(self) ||
           CollisionCheck(self, self.x + alongX(1, self.motionDir), self.y + alongY(1, self.motionDir));
}

// True once it has burnt down.
bool burnFuse(oMissile& self) {
    constexpr Real near = 64, veryNear = 16;

    const oHurtbox* hurtbox = first<oHurtbox>();
    if (!hurtbox || gapBetween(self, *hurtbox) > near) {
        self.proxTimer = oMissile::maxProxTimer;
        return false;
    }
    // The fuse of 24 loses 1 a step within 64, 3 within 16 and 11 on a touch without iFrames, so
    // it lasts 24, 8 or 3 steps. Getting out of reach refills it.
    --self.proxTimer;
    if (gapBetween(self, *hurtbox) <= veryNear) self.proxTimer -= 2;
    if (overlaps(self, *hurtbox) && any<oPlayer>() && !player().iFrames) {
        self.proxTimer -= oMissile::maxProxTimer / 3;
    }
    return self.proxTimer <= 0;
}

void fly(oMissile& self) {
    // Restores the speed that a pause set to 0 or a hit slowed.
    self.motionSpeed = self.baseSpeed;
    self.motionDir = self.baseDirection;
    // Off screen, step() takes 2 more from the timer, so its 420 lasts 140 steps there. Running
    // out ends it without an explosion.
    if (--self.timer <= 0) return destroy(self);
    if (hasCrashed(self) || burnFuse(self)) explode(self);
}

void shakeOffHit(oMissile& self) {
    self.motionSpeed *= 0.97;
    self.proxTimer = oMissile::maxProxTimer;
    self.flashTime = min(self.flashTime, 5);
    self.state = ENEMY_STATE_FREE;
}

void getBatted(oMissile& self) {
    self.intangible = true;
    // create() made it weightless, so it gets a weight before it is thrown.
    setWeight(self, 1);
    EnemyState_Dead(self, 15 * self.knockbackX, 10 * self.knockbackY);
}

}  // namespace

oMissileLauncher::oMissileLauncher() { sprite = sMissileLauncher_idle; }

void oMissileLauncher::create() {
    class_enemy::create();
    setUpFixture(*this);
    destroy(hpBar);
    setAttackCooldown(*this, 150);
    maxStunTime = 0;
    aggroRange = 1024;
    attackScript = EATK_missileFire;
    deadInst = {};
}

// Being invincible and not free, it goes on reloading off screen.
void oMissileLauncher::step() {
    HP = maxHP;
    superArmor = 9999;
    // Any state but an attack, a hit included, is overwritten here, and the cooldown is counted by
    // hand.
    if (state != ENEMY_STATE_ATTACK) {
        state = ENEMY_STATE_INVINCIBLE;
        --attackCD;
    }
    facingDir = 1;
    velX = velY = addlX = addlY = 0;
    EnemyStep(*this);
}
REGISTER_KIND(oMissileLauncher);

oMissileLauncherSmall::oMissileLauncherSmall() { sprite = sMissileLauncherCompact_idle; }

void oMissileLauncherSmall::create() {
    oMissileLauncher::create();
    attackScript = EATK_missileFireSmall;
}

void oMissileLauncherSmall::step() {
    oMissileLauncher::step();
    // At 180 the turned sprite would be upside down.
    scaleY = rotation == 180 ? -1 : 1;
}
REGISTER_KIND(oMissileLauncherSmall);

oMissile::oMissile() { sprite = sMissile; }

void oMissile::create() {
    class_attackable::create();
    setHealth(*this, 1);
    setWeight(*this, 0);
    baseGrav = 0;  // but not `grav`: it sags until its rest frames are over
    maxStunTime = 0;
    moveScript = {};
    deadInst = kind<oMissileDead>;
}

// Hitstop does not hold it, so a fight beside a launcher is no place to linger.
void oMissile::step() {
    constexpr Real offscreenAgeing = 2;
    if (gameIsPaused()) {
        // The world would go on moving it by motionSpeed during a pause. fly() sets the speed
        // again.
        motionSpeed = 0;
        return;
    }

    superArmor = 0;
    velX = velY = addlX = addlY = 0;
    if (!objectOnscreen(*this)) timer -= offscreenAgeing;

    if (state == ENEMY_STATE_DEAD) return getBatted(*this);
    if (state == ENEMY_STATE_HIT) {
        shakeOffHit(*this);
    } else if (state == ENEMY_STATE_FREE) {
        fly(*this);
    }
    // explode() and an expired timer both destroy it within fly().
    if (isDestroyed()) return;

    EnemyStep(*this);
    scaleX = size;
    // On top of the world's own move: it flies at twice its speed.
    x += alongX(motionSpeed, motionDir);
    y += alongY(motionSpeed, motionDir);
}

void oMissile::draw() {
    constexpr ShaderColor fuseOrange{2, 0.5, 0, 1};
    // Tints one count in four. Burning by 1 it flashes at 20, 16, 12 and so on; burning by 3 from
    // 24, only at 12.
    if (HP > 0 && proxTimer < maxProxTimer && proxTimer % 4 == 0) {
        shadeOverlay(*this, fuseOrange, 1);
    } else {
        drawSelf(*this);
    }
}

// A gun barrel without a gun. It follows the player, and never fires.
struct oEnemyLauncher_gunOLD : class_attackable {
    bool aimable = true, shake = false;

    oEnemyLauncher_gunOLD() { sprite = sLooseBarrel; }

    void create() override {
        class_attackable::create();
        destroy(hpBar);
        facingDir = 1;
        hazardImmune = true;
    }

    void step() override {
        if (playIsHalted() || !any<oPlayer>()) return;
        // Flips the barrel while it points left, so that it is not upside down.
        scaleY = rotation > 90 && rotation < 270 ? -1 : 1;
        if (aimable && facesPlayer(*this)) rotation = directionToPlayer(*this);
    }

    void draw() override {
        ScopedValue shakenX(x, shake ? x + randomInt(-2, 2) : x), shakenY(y, shake ? y + randomInt(-2, 2) : y);
        drawSelf(*this);
    }
};
REGISTER_KIND(oEnemyLauncher_gunOLD);

}  // namespace qp
