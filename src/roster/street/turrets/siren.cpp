#include "art/roster/street/siren.h"

#include "bosses/shots/soundwave.h"
#include "enemies/enemy.h"
#include "sound/roster/pawn.h"
#include "sound/roster/street.h"

namespace qp {

// A pair of horns that blare down to both sides. It is there to be avoided, not fought.
struct oSiren : class_enemy {
    int maxAmmo = 1, ammo = 1;  // volleys in an attack

    oSiren() { sprite = sSiren_idle; }
    void create() override;
    void step() override;
    void draw() override;
};

namespace {

void blare(const oSiren& self, int side) {
    constexpr Real hornX = 32, hornY = 23;
    constexpr int scatter = 10;

    auto& wave = spawn<oVavezirovSoundwave>(self.x + side * hornX, self.y + hornY, self.depth - 10);
    wave.size = 1;
    wave.rotation = wave.motionDir = directionBetween(self, wave) - side * randomInt(0, scatter);
}

void EATK_sirenFire(oSiren& self) {
    if (self.elapsedATKFrames == 0) playSound(snBaseAggro);
    if (!attackAnimationEnded(self)) return;

    self.attackPrep = 0;
    if (self.ammo > 0) {
        for (const int side : {1, -1}) blare(self, side);
        --self.ammo;
        self.animFrame = 0;
        playSound(snBaseShot);
    } else {
        self.superArmor = 0;
        self.ammo = self.maxAmmo;
        endAttack(self);
    }
}

}  // namespace

void oSiren::create() {
    class_enemy::create();
    setUpFixture(*this);
    aggroRange = 640;
    attackScript = EATK_sirenFire;
    attackSprite = sSiren_fire;
}

void oSiren::step() {
    velX = velY = addlX = addlY = 0;
    intangible = false;
    damageTaken = 0;
    if (state == ENEMY_STATE_HIT) state = ENEMY_STATE_FREE;
    if (any<oPlayer>()) EnemyStep(*this);
}

// Attacks pass through it from here to its next step, but it must not blink like something that is dodging.
void oSiren::draw() {
    flashTime = 0;
    intangible = false;
    class_enemy::draw();
    intangible = true;
}
REGISTER_KIND(oSiren);

}  // namespace qp
