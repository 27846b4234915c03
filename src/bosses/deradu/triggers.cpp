/*
 * Runs the hazards that Pyxa sets off by entering a zone: charges ahead of the camera, the zone
 * that ends them, and a turret with aimed shots. All of them stand still while play is halted or
 * there is no player. Touching an attacking zone sets active, which the charges keep, while the
 * turret drops it after a shot and needs a new touch. attackCD paces both; in the turret its full
 * value is the moment to aim and zero the moment to fire.
 */
#include "bosses/deradu/triggers.h"

#include "art/bosses/deradu/deradu.h"
#include "bosses/deradu/deradu.h"
#include "core/camera/camera.h"
#include "enemies/enemy.h"
#include "gimmicks/zones/wind.h"
#include "stage/arena/delayer.h"

namespace qp {
namespace {

bool triggersWait() { return playIsHalted() || !any<oPlayer>(); }

bool touchesPlayer(const Instance& self) { return touching<oPlayer>(self, self.x, self.y) != nullptr; }

}  // namespace

void trigDeraduExplosions::step() {
    if (triggersWait()) return;
    if (!active) {
        active = touchesPlayer(*this);
        return;
    }
    if (attackCD <= 0) {
        const oCamera& eye = camera();
        spawn<oDeraduExplosion>(eye.x + randomInt(288, 416), eye.y + randomInt(-192, 192), depth - 10);
        attackCD = maxAttackCD;
    } else if (camera().zoom == 1) {
        --attackCD;
    }
}

void trigDeraduExplosionsEnd::step() {
    if (triggersWait() || !touchesPlayer(*this)) return;
    destroyAll<trigDeraduExplosions>();
    destroy(*this);
}

trigDeraduLasers::trigDeraduLasers() { setEnemyArenaCoords(*this, 63008, 64352, 63680, 3248, 2428, 2896); }

void trigDeraduLasers::step() {
    constexpr Real spread = 192, inset = 64, stripLength = 1920, stripWidth = 192, speed = 64;

    if (triggersWait()) return;
    // The touch that wakes it is all it does on that frame, as after each shot: so a strip follows a shot by two.
    if (!active) {
        active = touchesPlayer(*this);
        return;
    }
    const oPlayer& pyxa = player();
    // attackCD starts at 120, so the first warning comes after 78 frames of counting; from then on
    // 42 lie between a warning and its shot. The angle is fixed here, so the shot follows the
    // strip even if Pyxa has moved. Ammo is checked before a new warning is put up.
    if (attackCD == maxAttackCD) {
        if (ammo <= 0) return destroy(*this);
        config = config == 1 ? 0 : 1;
        if (config == 1) {
            laserY = arenaGroundY + inset;
            laserX = clamp(pyxa.x + randomInt(-spread, spread), arenaLeft + inset, arenaRight - inset);
        } else {
            laserX = arenaRight + inset;
            laserY = clamp(pyxa.y + randomInt(-spread, spread), arenaTopY + inset, arenaGroundY - inset);
        }
        laserAngle = directionBetween(laserX, laserY, pyxa.x, pyxa.y);
        CreateDangerRect(*this, laserX, laserY, stripLength, stripWidth, laserAngle, maxAttackCD);
    }
    if (attackCD <= 0) {
        playSound(snWoosh);
        --ammo;
        attackCD = maxAttackCD;
        active = false;
        oBullet& shot = ShootBullet_NoCollide(*this, laserX, laserY, sDeraduLaserShot, laserAngle, speed, 1);
        shot.destroyOnContact = false;
        shot.facingDir = 1;
        if (laserAngle > 90 && laserAngle <= 270) shot.yDir = -1;
    } else {
        --attackCD;
    }
}

void trigDeraduLasers::cleanUp() {
    Zone::cleanUp();
    for (Kind under : {kind<oBossArenaDelayer>, kind<oWind>, kind<oForceRun>}) {
        destroy(touching(under, Probe(*this, x, y)));
    }
}

REGISTER_KIND(trigDeraduExplosions);
REGISTER_KIND(trigDeraduExplosionsEnd);
REGISTER_KIND(trigDeraduLasers);

}  // namespace qp
