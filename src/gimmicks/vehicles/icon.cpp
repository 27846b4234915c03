/*
 * Shows which ride a stretch offers, and whirls copies of its icon round the player as she gets on
 * or off. A start trigger goes through announceRide, which runs the ride's start function at once
 * or leaves it to an oGimmickTransition whose timer must first run out. An end trigger uses
 * finishIcon and seeRideOff. A spiral raises globals().hardStop in create and lowers it in finish,
 * so a spiral that ends without finish would leave the game held.
 */
#include "gimmicks/vehicles/icon.h"

#include "art/gimmicks/icons.h"
#include "gimmicks/ride_kit.h"

namespace qp {
namespace {

struct IconSprites {
    Sprite idle, inUse, finished;
};

IconSprites spritesOf(Script<Player> ride) {
    if (ride == PlayerGimmick_Board) return {sGimmickIcon_board, sGimmickIcon_board2, sGimmickIcon_board3};
    if (ride == PlayerGimmick_Jet) return {sGimmickIcon_jet, sGimmickIcon_jet2, sGimmickIcon_jet3};
    return {ptBlank, ptBlank, ptBlank};
}

struct oGimmickIcon_Board : oGimmickIcon {};

struct oGimmickIcon_Jet : oGimmickIcon {
    oGimmickIcon_Jet() {
        gimmickScript = PlayerGimmick_Jet;
        sprite = sGimmickIcon_jet;
    }
};

// Unseen until an end trigger under it makes it the finished icon.
struct oGimmickIcon_Active : oGimmickIcon {
    // With no script, spritesOf gives blanks, so step draws nothing while active is set.
    // finishIcon then clears active and fills in the ride, and the finished sprite appears.
    oGimmickIcon_Active() {
        gimmickScript = {};
        sprite = ptBlank;
        active = true;
    }
};

// Gives the share of its time that is left.
Real whirl(IconSpiral& self, int direction) {
    constexpr int copies = 4;

    // The timer drops before the division, so a 75-frame spiral gives 74/75 first and 0 last. The
    // turn per step grows with it, from about 6 degrees to 12.
    const Real left = --self.timer / self.maxTimer;
    self.angle += direction * 6 * (2 - left);
    for (int copy = 0; copy < copies; ++copy) {
        // The copies stand 90 degrees apart. The spiral's own draw is empty, so it moves itself to
        // each bearing and leaves an afterimage there, which must ignore the hitstop that create
        // sets.
        const Real bearing = self.angle + copy * 360 / copies;
        self.x = self.playerX + alongX(self.offset, bearing);
        self.y = self.playerY + alongY(self.offset, bearing);
        leaveAfterimage(self, {1, 1, 1, 1}, 3, 2).hitstopIgnore = true;
    }
    return left;
}

void finish(IconSpiral& self) {
    globals().hardStop = false;
    destroy(self);
}

}  // namespace

oGimmickIcon::oGimmickIcon() : gimmickScript(PlayerGimmick_Board) {
    sprite = mask = sGimmickIcon_board;
    deactiveOverride = true;
}

void oGimmickIcon::step() {
    if (playIsHalted()) return;
    const IconSprites sprites = spritesOf(gimmickScript);
    if (active) {
        sprite = sprites.inUse;
        opacity = 0.25;
    } else if (activeEnd) {
        sprite = sprites.finished;
        opacity = 0.5;
    } else if (gimmickScript) {
        const bool starting = any<oGimmickTransition>();
        sprite = starting ? sprites.inUse : sprites.idle;
        opacity = starting ? 0.5 : 1;
        ObjectFloat(*this, 60, 8);
    }
}

REGISTER_KIND(oGimmickIcon);
REGISTER_KIND(oGimmickIcon_Board);
REGISTER_KIND(oGimmickIcon_Jet);
REGISTER_KIND(oGimmickIcon_Active);

IconSpiral::IconSpiral(Real frames) : maxTimer(frames), timer(frames) { deactiveOverride = true; }

void IconSpiral::create() {
    class_active::create();
    const Instance* pyxa = first<oPlayer>();
    playerX = pyxa ? pyxa->x : x;
    playerY = pyxa ? pyxa->y : y;
    angle = randomRange(0, 360);
    globals().hitstopFrames = maxTimer;
    globals().hardStop = true;
    darkenBackground(maxTimer, 0.5);
}

void oGimmickTransition::step() {
    if (gameIsPaused()) return;
    offset = maxOffset * whirl(*this, 1);
    if (timer > 0) return;

    if (oPlayer* pyxa = first<oPlayer>(); pyxa && gimmickScriptTo) {
        playSound(snAEGThunder);
        screenShake(5, 5);
        createEffectImpactBeams(*pyxa, pyxa->x, pyxa->y, 10, 0, 360);
        pyxa->gimmickFrames = 0;
        gimmickScriptTo(*pyxa);
    }
    finish(*this);
}

void oGimmickTransitionEnd::step() {
    if (gameIsPaused()) return;
    offset = maxOffset * (1 - whirl(*this, -1));
    if (timer <= 0) finish(*this);
}

void announceRide(const Instance& trigger, Script<Player> ride, void (*start)()) {
    oGimmickIcon* icon = touching<oGimmickIcon>(trigger);
    if (!icon) return start();
    // Tests and marks the icon in one go, so a second trigger under it cannot spawn another
    // transition.
    if (std::exchange(icon->active, true)) return;

    auto& transition = spawn<oGimmickTransition>(icon->x, icon->y, player().depth - 1);
    transition.sprite = spritesOf(ride).inUse;
    transition.gimmickScriptTo = start;
}

oGimmickIcon* finishIcon(const Instance& trigger, Script<Player> ride) {
    oGimmickIcon* icon = touching<oGimmickIcon>(trigger);
    if (!icon) return nullptr;
    playSound(snModeReset);
    // step looks at active before activeEnd, so the finished look needs active cleared.
    icon->active = false;
    icon->activeEnd = true;
    icon->gimmickScript = ride;
    return icon;
}

void seeRideOff(const Instance& at, Script<Player> ride) {
    spawn<oGimmickTransitionEnd>(at.x, at.y, player().depth - 1).sprite = spritesOf(ride).finished;
}

}  // namespace qp
