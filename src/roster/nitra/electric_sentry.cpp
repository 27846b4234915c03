/*
 * Follows the player from above, stops, and strikes straight down with a column of lightning. The
 * attack script does the chase, the warning and the strike, and moves the column along with the
 * cloud. Outside an attack, step() takes the cloud home and removes the column. Both reach it
 * through zap, which is empty while there is none.
 */
#include "art/roster/nitra/electric_sentry.h"

#include "art/roster/shots.h"
#include "enemies/enemy.h"
#include "roster/habits.h"
#include "sound/bosses/revor.h"
#include "sound/stage.h"

namespace qp {

// The column of lightning under an electric sentry, which places it and removes it.
struct oElecSentryZap : class_hazard {
    oElecSentryZap() { sprite = sElecSentry_zap; }

    void create() override {
        class_hazard::create();
        counterable = intangible = true;
        scaleY = 10;
    }

    // Only to be drawn above the tint of stopped time.
    void step() override { enemyFreezeCheck(*this); }
};

// A thundercloud that drifts over the player and stands on a column of lightning.
struct oEnemyElecSentry : class_enemy {
    Ref<oElecSentryZap> zap;

    oEnemyElecSentry() { sprite = sElecSentry_idle; }
    void create() override;
    void step() override;
    // Nothing else would remove the column if the cloud were destroyed in the middle of a strike.
    void onDestroy() override { destroy(zap); }
};
REGISTER_KIND(oEnemyElecSentry, {.shownAs = "Lightning Mosquito", .district = Room::windH, .trainingEnemy = 3});

namespace {

void thunder(const oEnemyElecSentry& self) {
    stopSound(snAEGBall);
    playSound(snAEGThunder);
    createEffect(self.x, self.box().bottom, self.depth - 10, sMuzzleFlash, {.rotation = 270});
    screenShake(10, 5, 90);
}

void EATK_ElecSentry(oEnemyElecSentry& self) {
    constexpr int chaseFrame = 5, settleFrame = 50, zapFrame = 60, endFrame = 150;
    const Real t = self.elapsedATKFrames;
    const Real zapY = self.box().bottom + 4;

    self.velY = 0;
    if (t == 0) {
        showAttackSprite(self, sElecSentry_charge);
        self.animSpeed = 1;
        playSound(snAEGBall);
        playSound(snLandMineStart);
        CreateDangerRectFollow(self, self.x, zapY, 1080, 32, 270, zapFrame, self, {}).depth = self.depth + 10;
    }
    // Goes back to frame 1, not 0, so the first frame of the charge is shown once and the rest
    // repeat.
    if (attackAnimationEnded(self)) self.animFrame = 1;
    // Steers on frames 5 to 49. The ten frames before the strike give the player time to step
    // aside.
    if (t >= chaseFrame && t < settleFrame) EnemyGotoPosition(self, player().x, self.y, {7, 2, 2});
    if (t == zapFrame) thunder(self);

    // The end is tested first. Otherwise the branch below would run on frame 150 too and put up a
    // new column.
    if (t == endFrame) {
        destroy(self.zap);
        endAttack(self);
    } else if (t >= zapFrame) {
        if (!self.zap) self.zap = spawn<oElecSentryZap>(self.x, zapY, self.depth + 10);
        self.zap->x = self.x;
        self.zap->y = zapY;
    }
}

}  // namespace

void oEnemyElecSentry::create() {
    class_enemy::create();
    keepOwnDepth(*this);
    makeAirborne(*this);
    setHealth(*this, 15);
    setHitLook(*this, sElecSentry_hit);
    maxStunTime = 90;
    attackScript = EATK_ElecSentry;
}

void oEnemyElecSentry::step() {
    if (enemyMustWait(*this)) return;

    fallWhenStruck(*this);
    if (state == ENEMY_STATE_FREE) EnemyGotoPosition(*this, xStart, yStart, {10, 1, 4});
    // A cloud struck out of its attack never reaches the script's last frame, so the column is
    // removed here.
    if (state != ENEMY_STATE_ATTACK) destroy(zap);
    class_enemy::step();
}

}  // namespace qp
