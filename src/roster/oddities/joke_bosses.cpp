/*
 * Stages a sham boss fight that breaks off at the first hit. Grubwick goes from phase one to the
 * switch when he is struck, and to phase two when activeTimer has run out. After that his sprite
 * serves as state too, as step() tests it to choose frames, shake the screen and allow his last
 * word. Fenwort shares the setup in JokeBoss::create() but merely stands there.
 */
#include "roster/oddities/joke_bosses.h"

#include "art/pyxa/poses.h"
#include "art/roster/oddities/joke_bosses.h"
#include "combat/attack.h"
#include "core/camera/triggers.h"
#include "dialogue/textbox.h"
#include "enemies/enemy.h"
#include "roster/habits.h"
#include "ui/hp_bar.h"

namespace qp {
namespace {

// Throws her up and to the left while she faces right, with no control for 60 frames. The speeds
// are set after the attack and dash resets, so that these cannot undo the throw.
void throwPlayerBack(oPlayer& pyxa) {
    pyxa.hitstopIgnore = false;
    pyxa.noControlFrames = 60;
    pyxa.facingDir = 1;
    pyxa.overrideSprite = player_anim_hit;
    PlayerAttackReset(pyxa);
    PlayerDashReset(pyxa);
    pyxa.velX = -8;
    pyxa.velY = -10;
}

void stopTheShow(oEnemyGrubwick& self) {
    self.phase = BOSS_PHASE_SWITCH;
    stopMusic();
    globals().hitstopFrames = 15;
    if (oPlayer* pyxa = first<oPlayer>()) throwPlayerBack(*pyxa);
    destroy(self.hpBar);
    destroyAll<trigCameraFocus>();
}

void takeOffence(oEnemyGrubwick& self) {
    self.phase = BOSS_PHASE_TWO;
    camera().follow = self;
    camera().zoom = 0.25;
    start_dialogue(self, "DIA_MEME");
    self.sprite = sGrubwick2;
    self.restingSprite = sGrubwick3;
}

void haveLastWord(oEnemyGrubwick& self) {
    start_dialogue(self, "DIA_MEME2");
    self.sprite = sGrubwick4;
    self.deactiveTimer = -1;
}

}  // namespace

void JokeBoss::create() {
    class_enemy::create();
    type = ENEMY_TYPE_BOSS;
    state = ENEMY_STATE_ATTACK;
    setUpFixture(*this);
    showMinibossBar(*this);
    phase = BOSS_PHASE_ONE;
    setHealth(*this, 250);
    setArmor(*this, 50);
    setAttackCooldown(*this, 150);
    maxStunTime = 150;
    breakResist = 0.25;
    shakeCoeff = 0.33;
    aggroRange = 1024;
    deadInst = {};
    deadOverride = eSolid = true;
    introTime = 12;
    boomTimer = maxBoomTimer = 240;
}

oEnemyGrubwick::oEnemyGrubwick() { sprite = sGrubwick1; }

void oEnemyGrubwick::create() {
    JokeBoss::create();
    name = "REVOR";
    description = "Highway Ordinance";
}

void oEnemyGrubwick::step() {
    if (inHitstop() && state == ENEMY_STATE_ATTACK) animFrame = 0;
    // Nothing below runs during hitstop, so the 60 steps of silence do not start until the freeze
    // is over.
    if (inHitstop() || (textboxIsOpen() && attackCD <= 1)) return;

    // Until phase two the cooldown is put back up and the script cleared on every step, so he
    // cannot attack. The test depends on the order of the phase constants.
    if (phase < BOSS_PHASE_TWO) {
        attackCD = 99999;
        attackScript = {};
    } else {
        attackCD = min(attackCD, 6);
    }
    if (state != ENEMY_STATE_ATTACK && sprite == sGrubwickBlast) sprite = sGrubwick2;
    if (hitThisFrame && phase == BOSS_PHASE_ONE) stopTheShow(*this);
    if (sprite == sGrubwick2) animFrame = 1;
    if (sprite == sGrubwick3 || sprite == sGrubwick5) screenShake(10, 10);

    if (phase == BOSS_PHASE_SWITCH && --activeTimer <= 0) takeOffence(*this);
    // At -1 the timer is idle. If it runs out while he shows another sprite, it stops there and
    // the last word is not spoken.
    if (deactiveTimer > 0 && --deactiveTimer <= 0 && sprite == sGrubwick2) haveLastWord(*this);
    class_enemy::step();
}
REGISTER_KIND(oEnemyGrubwick);

oFenwort::oFenwort() { sprite = sFenwort; }

void oFenwort::create() {
    JokeBoss::create();
    name = "GREEN FENWORT";
    description = "The Boundless";
    size = 0.42;
}

// The base step is not called, so no script or cooldown runs from here. The scale is taken from
// size on every step.
void oFenwort::step() {
    if (!init || enemyFreezeCheck(*this)) return;
    facingDir = 1;
    scaleX = scaleY = size;
}
REGISTER_KIND(oFenwort);

}  // namespace qp
