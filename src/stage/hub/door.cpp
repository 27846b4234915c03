/*
 * Runs a hub door from its lock to the way through it. Doors share ioFrames, and step goes no
 * further while one of them is at the records. After that, attendTo picks a state: standBy,
 * welcome for a player who stops close by, or offerEntry once the door is active. These set the
 * flags and timers that slidePanel and moveLeaves turn into motion later in the same step. The
 * camera is shared as well, and a door leaves it alone inside a focus area.
 */
#include "stage/hub/door.h"

#include "art/core/basics.h"
#include "art/stage/doors.h"
#include "art/ui/digits.h"
#include "core/camera/triggers.h"
#include "core/core.h"
#include "dialogue/text.h"
#include "player/player.h"
#include "progress/records.h"
#include "sound/common.h"
#include "stage/hub/district.h"
#include "stage/shutter.h"

namespace qp {
namespace {

bool isClose(const oDoor& self, const oPlayer& pyxa) { return gapBetween(self, pyxa) <= 16; }

// In a focus area the room steers the camera.
bool maySteerCamera(const oDoor& self) { return !touching<class_camFocus>(self); }

// The doors of a hub take turns at the records, two frames apart. False while any is at it.
bool readRecord(oDoor& self) {
    int& ioFrames = globals().ioFrames;
    if (!self.checkedData && ioFrames <= 0 && any<game_data>()) {
        ioFrames = 2;
        static_cast<LevelStats&>(self) = doorCheckLevelData(self.destination);
        self.checkedData = true;
        self.deactiveOverride = false;
        // This takes the lock off but does not put it on, so a door with no record of its own
        // still waits for updateLock to open it through prevRoom.
        if (self.hasRecord || self.lvlClear || self.firstLevel) self.locked = false;
    }
    return ioFrames <= 0;
}

void showLabel(oDoor& self, bool shown) { self.text->visible = shown && self.levelDoor && !self.textForceInvis; }

void updateLock(oDoor& self) {
    // Asked anew each step, because the door before may read its record after this one.
    if (self.normalUnlock && self.prevRoom.alive() && self.prevRoom->lvlClear) self.locked = false;
    self.text->txt = self.levelChar;
    self.text->font = self.locked ? HUDFontGrey : self.lvlClear ? HUDFontGreen : HUDFontBlue;
}

void showSign(oDoor& self) {
    if (self.levelDoor || self.levelText.empty() || game().htmlBuild) return;
    destroy(self.signText);
    oTextSign& sign = spawn<oTextSign>(self.x, self.box().top - 32, layerDepth("GUI"));
    sign.txt = self.levelText;
    sign.size = 0.5;
    self.signText = sign;
    if (maySteerCamera(self)) camera().follow = sign;
}

void welcome(oDoor& self, oPlayer& pyxa) {
    pyxa.restrictTapJump = true;
    if (maySteerCamera(self) && camera().follow.covers(pyxa)) camera().follow = self;
    // A locked door gets this too, but moveLeaves clears it in the same step unless active is set
    // below, so its leaves stay shut.
    self.swing = 1;
    if (self.locked || !overlaps(self, pyxa) || !pyxa.onGround || pyxa.state != PLAYER_STATE_FREE) return;

    pyxa.key_up_tap = false;
    showSign(self);
    self.deactiveTimer = self.maxDeactiveTimer;
    self.activateTimer = self.maxActivateTimer;
    self.active = true;
}

void offerEntry(oDoor& self, oPlayer& pyxa) {
    showLabel(self, false);
    PlayerInputCheck(self);
    pyxa.restrictTapJump = true;
    if (!self.key_up_tap || pyxa.state != PLAYER_STATE_FREE || abs(pyxa.velY) > 4) return;

    playSoundIfIdle(snRestore);
    pyxa.hasControl = false;
    pyxa.dashSpeed = 0;
    // Kept so that the hub can find this door again by its placed id when she comes back.
    game().currentLevel = self.placedId();
    SlideTrans(self.destination);
}

// Hands the camera from door to door as she walks along a row of them, and at last back to her.
void passCameraOn(const oDoor& self, const oPlayer& pyxa) {
    constexpr Real reach = 96;
    if (camera().follow.covers(pyxa) || !maySteerCamera(self)) return;

    bool byADoor = false;
    // Each waiting door runs this, so it looks at the whole row. If she is 50 from the nearest
    // door, that is within 96 but not within 16, and the camera goes to that door. At 100 from all
    // of them it returns to her, once no sign is up and this door's deactiveTimer is spent.
    for (const oDoor& door : each<oDoor>()) byADoor |= gapBetween(door, pyxa) <= reach;
    if (byADoor) {
        if (!isClose(self, pyxa)) camera().follow = nearest<oDoor>(pyxa.x, pyxa.y);
    } else if (!any<oTextSign>() && self.deactiveTimer <= 0) {
        camera().follow = kind<oPlayer>;
    }
}

void standBy(oDoor& self, const oPlayer& pyxa) {
    showLabel(self, true);
    destroy(self.signText);
    passCameraOn(self, pyxa);
    if (self.deactiveTimer <= 0) self.swing = -1;
    // slidePanel runs activateTimer down only while the door is active and on screen, so a door
    // that has just opened stays active for a while even if she leaves at once.
    if (self.activateTimer <= 0) self.active = false;
}

void attendTo(oDoor& self, oPlayer& pyxa) {
    const bool close = isClose(self, pyxa);
    if (!close) countDown(self.deactiveTimer);

    const bool stopped = abs(pyxa.velX) < 1 && abs(pyxa.velY) < 5;
    if (!close || !stopped || !objectOnscreen(self)) {
        standBy(self, pyxa);
    } else if (!self.active) {
        welcome(self, pyxa);
    } else if (self.controllable) {
        offerEntry(self, pyxa);
    }
}

void slidePanel(oDoor& self) {
    constexpr int fullyOut = 120, drawCycle = 600;
    if (self.active && objectOnscreen(self)) {
        // From end to end the panel takes 60 frames out, at 2 a frame, and 30 back, at 4.
        self.frames = min(self.frames + 2, fullyOut);
        countDown(self.activateTimer);
    } else if (self.activateTimer <= 0) {
        self.frames = max(self.frames - 4, 0);
    }
    self.drawFrames = (self.drawFrames + 1) % drawCycle;
}

void moveLeaves(oDoor& self) {
    if (self.swing > 0 && (!self.active || isWideOpen(self))) self.swing = 0;
    if (self.swing > 0) slideOpen(self);
    if (self.swing < 0) slideShut(self);
}

}  // namespace

// However far off, it stays awake until it has read its record: the next door's lock depends on that.
oDoor::oDoor() {
    sprite = sDoor;
    deactiveOverride = true;
}

void oDoor::create() {
    class_active::create();
    oText& label = spawn<oText>(x, box().top - 64, layerDepth("GUI"));
    label.size = 1.25;
    text = label;
}

void oDoor::step() {
    if (!constantImageSpeed) animSpeed = 0;
    if (!levelDoor) showLabel(*this, false);
    if (!roomHasSettled() || gameIsPaused() || !readRecord(*this)) return;

    updateLock(*this);
    if (oPlayer* pyxa = first<oPlayer>()) attendTo(*this, *pyxa);
    slidePanel(*this);
    if (!constantImageSpeed) moveLeaves(*this);
    if (textForceInvis) showLabel(*this, false);
}

void oDoor::draw() {
    if (doorForceInvis) return;
    if (active) drawSprite(sCursor, 0, x, box().top - 21.44, {.rotation = 90});
    drawSelf(*this);
}

void oDoor::drawScreen() {
    if (levelDoor && (active || deactiveTimer > 0) && objectOnscreen(*this)) drawLevelStats2(*this, lvlTitle, *this);
}

void oDoor::cleanUp() { destroy(text); }

oBossLevelDoor::oBossLevelDoor() {
    constexpr Sprite byDistrict[] = {sBossDoor,      sBossDoorHexane,  sBossDoorPhospha,
                                     sBossDoorNitra, sBossDoorTritium, sBossDoor};
    // The table is read by the district's number, so its order must follow District. A new
    // district needs an entry here, or this reads past the end.
    sprite = byDistrict[static_cast<int>(currentDistrict())];
}

void oBossLevelDoor::step() {
    oDoor::step();
    const oPlayer* pyxa = first<oPlayer>();
    if (swing > 0 && pyxa && isClose(*this, *pyxa) && !gameIsPaused()) screenShake(10, 10, 90);
}

REGISTER_KIND(oDoor);
REGISTER_KIND(oBossLevelDoor);

}  // namespace qp
