// The Pseudonatural Preserve: VAZADEROZ bursts from the clearing and makes off, and at the quarry's rim it comes down
// on Pyxa and drills her through the floor.
#include "bosses/vazaderoz/vazaderoz.h"
#include "core/audio/music.h"
#include "core/camera/camera.h"
#include "core/core.h"
#include "dialogue/scenes/scenes.h"
#include "gimmicks/gimmick.h"
#include "player/player.h"
#include "sound/bosses/vazaderoz.h"
#include "sound/common.h"
#include "sound/enemies.h"
#include "sound/roster/districts.h"

namespace qp {

void CUT_PS1_Drill() {
    constexpr Real leapX = 9.6, leapY = -16;
    PlayerResetHyperFlight();
    for (oDrillBoss& drill : each<oDrillBoss>()) {
        playSound(snKBWoosh);
        playSound(snDRLAggro2);
        screenShake(30, 30);
        drill.velX = leapX;
        drill.velY = leapY;
        drill.rotation = directionOf(leapX, leapY);
    }
}

// It drops from just above the view, so that she sees it coming down on her.
void CUT_PS1_Drill2() {
    constexpr Real dive = 32, pointingDown = 270, halfLength = 128;
    const oPlayer* pyxa = first<oPlayer>();
    for (oPlayer& her : each<oPlayer>()) {
        her.form = PLAYER_FORM_BASE;
        her.grav = her.baseGrav;
        her.gravTimer = 0;
        her.hyperFlight = false;
    }
    activateAll(kind<oDrillBoss>);  // after a restart she comes here without passing the clearing, where it sleeps
    for (oDrillBoss& drill : each<oDrillBoss>()) {
        stopMusic();
        playSound(snKOWoosh);
        playSound(snDRLAggroFull);
        drill.targPlayer = true;
        if (pyxa) drill.x = pyxa->x;
        drill.y = camera().y - 360 * camera().currentZoom - halfLength;
        drill.velX = 0;
        drill.velY = dive;
        drill.rotation = pointingDown;
    }
}

}  // namespace qp
