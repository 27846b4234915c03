// The Gumball runs on the plain enemy step, with a few lines of its own after it: it neither waits for an arena nor has
// a KO sequence, and dies as any enemy does. Its bombs are the stage's own, and stay in the room when it goes.
#include "bosses/gumball/gumball.h"

#include "art/bosses/gumball.h"
#include "art/enemies/shots.h"
#include "art/gimmicks/bombs.h"
#include "bosses/kit.h"
#include "core/effects/shading.h"
#include "gimmicks/bombs/combo_bomb.h"
#include "player/terrain.h"
#include "rivals/zizu/beam.h"
#include "sound/bosses/whack.h"
#include "sound/common.h"

namespace qp {
namespace {

// --- Its bombs ---

// The middle of the pile, from the corner of the globe's picture, and each bomb's place there.
constexpr Real pileX = 117, pileY = 140;
constexpr std::array<std::array<Real, 2>, 14> pilePlaces{{{67, 132},
                                                          {91, 160},
                                                          {125, 184},
                                                          {115, 176},
                                                          {144, 166},
                                                          {172, 154},
                                                          {144, 133},
                                                          {117, 144},
                                                          {83, 120},
                                                          {106, 145},
                                                          {137, 126},
                                                          {93, 113},
                                                          {55, 150},
                                                          {78, 167}}};
constexpr Real flashFrames = 12;

// The pile shows the kind of the bomb to come: plain, lasers or bullets.
Sprite spriteOfKind(int config) {
    constexpr std::array sprites{sComboBomb, sComboBombLaser, sComboBombSpread};
    return sprites[config];
}

void showComingKind(oGumball& self) {
    for (oGumball::PiledBomb& bomb : self.bombStructList) {
        bomb.sprite = spriteOfKind(self.config);
        bomb.flashTime = flashFrames;
    }
}

void nextKind(oGumball& self) { self.config = (self.config + 1) % 3; }

void bobPile(oGumball& self) {
    constexpr Real wrap = 3600;
    for (oGumball::PiledBomb& bomb : self.bombStructList) {
        bomb.xx = self.x + bomb.offsetX;
        bomb.yy = self.y + bomb.offsetY + sinRad(bomb.floatFrames / bomb.oscFrames) * bomb.oscDist;
        bomb.floatFrames = bomb.floatFrames + 1 >= wrap ? Real(0) : bomb.floatFrames + 1;
        countDown(bomb.flashTime);
    }
}

// A bomb of the current kind falls out of the chute. Lasers and bullets may turn out to be nodes instead.
void dropBomb(oGumball& self) {
    const bool low = self.lowHP();
    auto& bomb = spawn<oComboBomb>(self.x, self.box().bottom - 16, self.depth - 10);
    bomb.grav = bomb.baseGrav = 0;
    bomb.velY = (5 + self.config) * (low ? 2 : 1);
    bomb.config = static_cast<BombConfig>(self.config + 1);
    if (bomb.config != BombConfig::Plain && randomRange(0, 1) < (low ? 0.125 : 0.25)) {
        bomb.config = BombConfig::Nodes;
        createEffect(bomb.x, bomb.y, bomb.depth - 1, sWarningSpark);
        playSound(snPlink);
    }
    playSound(snBombDrop);
    --self.ammo;
}

// --- The attack's marks, which come sooner from half health on ---

struct DropTimes {
    Real bomb, end, close;  // a bomb falls, the attack is over, and its closing animation must be
};
constexpr DropTimes calm{40, 70, 100}, riled{40, 59, 89};
constexpr Real nextBombFrame = 38;  // where the attack goes back to for another bomb

const DropTimes& dropTimes(const oGumball& self) { return self.lowHP() ? riled : calm; }

void finishAttack(oGumball& self) {
    self.animSpeed = 1;
    self.attackDone = self.closing = self.dropped = false;
    nextKind(self);
    endAttack(self);
}

}  // namespace

oGumball::oGumball() { sprite = sGumball_idle; }

void oGumball::create() {
    class_enemy::create();
    keepOwnDepth(*this);
    BossInit(*this);

    setGravity(*this, 0);
    SetEnemySprites(*this, {.resting = sGumball_idle, .hit = sGumball_hurt, .ko = {sGumball_KO}});
    setHealth(*this, 100);
    breakResist = 0.1;
    breakForceExposed = breakExposed = true;
    walkSpeed = 6;
    phase = BOSS_PHASE_PINCH;
    setWeight(*this, 0);
    moveScript = EMOV_Gumball;
    attackScript = EATK_Gumball;
    setAttackCooldown(*this, 60);
    forceDir = 1;
    aggroRange = 1280;
    deadOverride = false;
    config = 0;

    constexpr std::array bodySprites{sComboBomb, sComboBombLaser, sComboBombSpread, sComboBombNode};
    for (std::size_t i = 0; i < bombStructList.size(); ++i) {
        PiledBomb& bomb = bombStructList[i];
        bomb.sprite = choose(bodySprites);
        bomb.offsetX = pilePlaces[i][0] - pileX;
        bomb.offsetY = pilePlaces[i][1] - pileY;
        bomb.xx = x + bomb.offsetX;
        bomb.yy = y + bomb.offsetY;
        bomb.oscFrames = randomRange(8, 13);
        bomb.oscDist = randomRange(1, 4);
    }
}

void oGumball::step() {
    if (enemyFreezeCheck(*this) || !any<oPlayer>()) return;

    class_enemy::step();
    if (state == ENEMY_STATE_DEAD) return;
    if (state != ENEMY_STATE_ATTACK) animSpeed = 1;
    if (state == ENEMY_STATE_HIT) brake(velX, 0.75);
    if (lowHP()) walkSpeed = 11;
    bobPile(*this);
}

void oGumball::draw() {
    constexpr ShaderColor yellow{1, 1, 0, 1};
    if (state == ENEMY_STATE_DEAD) return class_enemy::draw();

    drawSprite(sGumball_back, 0, x, y);
    for (const PiledBomb& bomb : bombStructList) {
        const bool lit = bomb.flashTime > 0 && toInt(bomb.flashTime) % 3 == 0;
        const ShaderScope flash(lit ? shadeSetOverlay(*this, yellow, 1) : shaders::none);
        drawSprite(bomb.sprite, 0, bomb.xx, bomb.yy);
    }
    class_enemy::draw();
}

REGISTER_KIND(oGumball, {.shownAs = "Gumball"});

void EMOV_Gumball(oGumball& self) {
    self.facingDir = 1;
    self.grav = 0;
    self.velX = self.walkSpeed * self.forceDir;
    self.velY = 0;
    if (CollisionCheck(self, self.x + self.velX, self.y)) self.forceDir = -self.forceDir;
}

// Each mark fires once, on its frame or the first after it: from half health on the end comes sooner, also in the
// middle of an attack, so it may already lie behind.
void EATK_Gumball(oGumball& self) {
    const DropTimes& times = dropTimes(self);
    const Real t = self.elapsedATKFrames;
    const int frames = self.frameCount();

    if (self.lowHP()) {
        EMOV_Gumball(self);
    } else {
        brake(self.velX, 0.75);
    }

    if (t == 0) {
        showComingKind(self);
        self.ammo = self.lowHP() ? 3 : 1;  // the bombs still to drop
        self.attackDone = self.closing = self.dropped = false;
        showAttackSprite(self, sGumball_attack);
    }
    if (!self.attackDone && t >= times.bomb && self.ammo > 0 && !self.dropped) {
        self.dropped = true;
        dropBomb(self);
    }
    if (!self.closing && self.animFrame >= frames - 1 && self.animSpeed > 0) self.animFrame = frames - 4;

    if (!self.attackDone && t >= times.end) {
        if (self.ammo > 0) {
            self.elapsedATKFrames = nextBombFrame;
            self.dropped = false;
            nextKind(self);
            showComingKind(self);
            return;
        }
        self.attackDone = self.closing = true;
        self.animFrame = frames - 5;
        self.animSpeed = -1;
    }
    if (self.attackDone && (self.animFrame <= 0 || t >= times.close)) finishAttack(self);
}

// --- The bomb that nothing hands out yet ---

oGumballBomb::oGumballBomb() { sprite = sComboBombSpread; }

void oGumballBomb::create() {
    class_attackable::create();
    makeComboBomb(*this);
    if (config == 2) sprite = sComboBombLaser;
}

void oGumballBomb::step() {
    constexpr Real warning = 30, reach = 1280, bulletSpeed = 7;
    constexpr std::array diagonals{45, 135, 225, 315};
    if (!any<oPlayer>() || playIsHalted()) return;
    HP = maxHP;
    breakPercent = 0;
    sprite = config == 2 ? sComboBombLaser : sComboBombSpread;

    if (std::exchange(hitThisFrame, false) && !armed) {
        armed = intangible = true;
        velX = velY = 0;
        EnemyFreeze(*this);
        timer = warning;
        if (config == 1) {
            for (int angle = 0; angle < 360; angle += 45) CreateDangerRect(*this, x, y, reach, 32, angle, warning);
        } else {
            for (const int angle : diagonals) CreateDangerRect(*this, x, y, reach, 64, angle, warning);
        }
    }
    if (!armed) return;
    velX = velY = 0;
    if (--timer > 0) return;

    if (config == 1) {
        for (int angle = 0; angle < 360; angle += 45) ShootBullet(*this, x, y, sBullet, angle, bulletSpeed, 1, depth);
    } else {
        for (const int angle : diagonals) {
            auto& beam = spawn<oZizuLaser>(x, y, depth + 10);
            beam.rotation = angle;
            beam.scaleX = 0.5;
        }
    }
    playSound(snPunchDeep);
    showBombBurst(*this);
    screenShake(30, 20, 90);
    destroy(*this);
}

void oGumballBomb::draw() {
    constexpr ShaderColor yellow{1, 1, 0, 1};
    if (armed && toInt(timer) % 3 == 0) return shadeOverlay(*this, yellow, 1);
    drawSelf(*this);
}

REGISTER_KIND(oGumballBomb);

}  // namespace qp
