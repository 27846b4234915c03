/*
 * Decides what part of the room is shown and which objects stay awake around it. A step picks a
 * subject, eases the zoom, aims, follows the aim through two stages of smoothing, clamps the
 * camera to the room and adds shake; the resulting rectangle goes into view(), which culling and
 * the conversions to screen space read. The order matters, since following uses the view size that
 * the zoom has just set. The free functions at the end act on the camera from outside, mostly by
 * setting goals that later steps work towards.
 */
#include "core/camera/camera.h"

#include "core/camera/lookahead.h"
#include "core/camera/triggers.h"
#include "core/core.h"
#include "player/body.h"
#include "player/player.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

// What the camera looks at in this frame.
struct Subject {
    Instance* target = nullptr;
    CameraBands bands;
};

// A band for this frame goes before a lasting one.
const Instance* bandOf(const Target& temporary, const Target& lasting) {
    return temporary ? temporary.get() : lasting.get();
}

// A dramatic zoom's target goes before a locked one, and both before the usual subject with its
// bands. A lock also wipes the lasting bands, so they do not return when it ends.
Subject chooseSubject(oCamera& self) {
    if (self.followLock) self.followH = self.followV = {};
    if (self.forceZoom && self.forceZoomTarget) return {self.forceZoomTarget.get()};
    if (self.followLock) return {self.followLock.get()};
    return {self.follow.get(), {bandOf(self.followVTemp, self.followV), bandOf(self.followHTemp, self.followH)}};
}

void debugZoomKeys(oCamera& self, const Subject& subject) {
    if (!game().debugMode || !keyPressed(Key::Z)) return;
    const bool up = keyHeld(Key::Up), down = keyHeld(Key::Down);
    if (up != down) self.zoom *= up ? 0.5 : 2;
    if (!up && !down && subject.target) {
        self.x = (subject.bands.holdsX ? subject.bands.holdsX : subject.target)->x;
        self.y = (subject.bands.holdsY ? subject.bands.holdsY : subject.target)->y;
    }
}

// The cool-down starts only once the camera is back at its old zoom.
void runDramaticZoom(oCamera& self) {
    if (!self.forceZoom) return countDown(self.forceZoomCD);
    if (self.forceZoomTime > 0) {
        // Someone has asked for another zoom meanwhile, so that is the one to go back to.
        if (self.zoom != clamp(self.forceZoomScale, self.minZoom, self.maxZoom)) self.oldZoom = self.zoom;
        --self.forceZoomTime;
    }
    // The time is up, so the goal becomes the old zoom, but the zoom counts as forced until the
    // easing has got there.
    if (self.forceZoomTime <= 0) self.forceZoomScale = clamp(self.oldZoom, self.minZoom, self.maxZoom);
    self.zoom = self.forceZoomScale;
    // Comparing for equality works because easeZoom() assigns the goal itself when it snaps.
    if (self.forceZoomTime <= 0 && self.currentZoom == self.zoom) self.forceZoom = false;
}

// Only a zoom out snaps onto its mark. A zoom in steps past it, and so ends as a zoom out.
void easeZoom(oCamera& self) {
    constexpr Real stride = 0.015, snapReach = 0.025, forceZoomSpeed = 3;
    self.zoom = clamp(self.zoom, self.minZoom, self.maxZoom);
    self.zoomCoeff = sign(self.zoom - self.currentZoom) * (self.currentZoom >= 0.5 ? 2 : 1);
    if (self.forceZoom) self.zoomCoeff *= forceZoomSpeed;

    self.currentZoom += stride * self.zoomCoeff;
    // Forced from 1 to 0.5, it moves by 0.09 a step down to 0.46, then out by 0.045 to 0.505, and
    // snaps. The reach is negative on the way in and thus cannot match.
    if (abs(self.zoom - self.currentZoom) <= snapReach * self.zoomCoeff) self.currentZoom = self.zoom;
    self.view_w_half = screenWidth * self.currentZoom / 2;
    self.view_h_half = screenHeight * self.currentZoom / 2;
}

void timeCutsceneFocus(oCamera& self) {
    // A hold at or below holdForever does not run down. A hold of 2 goes to 1, then 0, and the
    // third step ends the focus.
    if (!self.cutsceneActive || self.cutResetTime <= self.holdForever) return;
    if (self.cutResetTime > 0) {
        --self.cutResetTime;
    } else {
        self.cutsceneActive = false;
        self.cutResetTime = self.holdForever;
    }
}

// Anything but the player is caught up with quickly.
void tightenScroll(oCamera& self) {
    constexpr Real base = oCamera::baseScrollTime;
    if (self.scrollTime >= base) {
        // The lag in chaseAim() is divided by scrollTime, so twice the base halves it.
        self.scrollTime = 2 * base;
    } else {
        self.scrollTime = lerp(self.scrollTime, base, 0.2);
        if (base - self.scrollTime <= 1) self.scrollTime = base;
    }
}

void aimAt(oCamera& self, const Instance* target) {
    constexpr Real headroom = 64;
    if (self.cutsceneActive) {
        self.xTo = self.cutFocusX;
        self.yTo = self.cutFocusY;
    } else {
        self.xTo = target->x + self.followOffX;
        self.yTo = target->y + self.followOffY;
        const oPlayer* pyxa = self.follow == kind<oPlayer> && !self.forceZoom ? first<oPlayer>() : nullptr;
        // Scaled by the zoom, the headroom stays 64 pixels on the screen.
        if (pyxa && (pyxa->onGround || pyxa->closeToGround)) self.yTo -= headroom * self.currentZoom;
    }
    // The target may be null during a cutscene. A dead player is centred even then.
    if (target && is<player_dead>(*target)) {
        self.xTo = target->x;
        self.yTo = target->y;
        self.smoothingTime = 1;
        self.scrollTime = self.baseScrollTime;
    }
}

// The smoothed aim xCur closes in on xTo, and x on xCur, by 1/lag of the gap per step: a gap of
// 100 at lag 5 shrinks to 80, then 64.
void chaseAim(oCamera& self, const Player* followed) {
    const bool forced = followed && followed->forceRun, riding = followed && ridesRail(*followed);
    const auto hurried = [&](Real time) {
        return self.tempScrollSpeedCoeff == 0 ? time : max(time * self.tempScrollSpeedCoeff, 1);
    };

    Real lag = self.smoothingTime;
    if (forced) lag = min(lag, 5);
    if (riding) lag = max(lag, 10);
    self.xCur += (self.xTo - self.xCur) / hurried(lag);
    self.yCur += (self.yTo - self.yCur) / hurried(lag);

    lag = self.baseScrollTime * self.baseScrollTime / self.scrollTime * self.scrollTimeCoeff;
    if (self.cutsceneActive) {
        lag *= self.cutScrollSpeed;
    } else if (forced || riding) {
        lag = min(lag, 7);
    }
    lag = max(hurried(lag), 1);  // any less would overshoot
    self.x += (self.xCur - self.x) / lag;
    // A shorter lag than sideways, but with a floor: lag 9 gives about 6, while lag 3 gives 4.
    self.y += (self.yCur - self.y) / (forced ? max(0.8 * lag, 6) : max(0.67 * lag, 4));

    countDown(self.tempScrollSpeedCoeffFrames);
    // The coefficient needs its frames set with it, or it is dropped after one step.
    if (self.tempScrollSpeedCoeffFrames <= 0) self.tempScrollSpeedCoeff = 0;
}

// A room that is smaller than the view is shown in its middle.
Real keptInRoom(Real centre, Real halfView, Real roomSize) {
    constexpr Real posBuffer = 16;
    // With half a view of 640, a room 3000 wide keeps the centre between 656 and 2344; in one 1000
    // wide both limits are 500.
    const Real margin = min(halfView + posBuffer, roomSize / 2);
    return clamp(centre, margin, roomSize - margin);
}

void followSubject(oCamera& self, const Subject& subject) {
    const oPlayer* followed = self.cutsceneActive ? nullptr : as<oPlayer>(subject.target);
    if (subject.target || self.cutsceneActive) {
        aimAt(self, subject.target);
        followed ? aimAhead(self, *followed, subject.bands) : tightenScroll(self);
    }
    // Holds the camera still on the blow; the aim above has been updated all the same.
    if (inHitstop() && followed && followed->state == PLAYER_STATE_HIT) return;

    chaseAim(self, followed);
    if (self.forceZoom && subject.target) {
        self.x = subject.target->x;
        self.y = subject.target->y;
    }
    // Comes after the jump to the target, so a zoom near a wall stays inside the room.
    self.x = keptInRoom(self.x, self.view_w_half, roomWidth());
    self.y = keptInRoom(self.y, self.view_h_half, roomHeight());
}

// It jolts the camera itself, so the smoothing pulls it back.
void camerascreenShake(oCamera& self) {
    if (self.shakeRem <= 0) return;
    const Real jolt = randomRange(-self.shakeRem / 2, self.shakeRem / 2);
    self.x += self.shakeAngle ? alongX(jolt, *self.shakeAngle) : jolt;
    self.y += self.shakeAngle ? alongY(jolt, *self.shakeAngle) : jolt;
    // A length of 0 gives a single jolt and avoids the division.
    self.shakeRem = self.shakeLen > 0 ? max(self.shakeRem - self.shakeMag / self.shakeLen, 0) : 0;
}

Box viewGrownBy(const View& area, Real margin) {
    return {toInt(area.x - margin), toInt(area.y - margin), toInt(area.x + area.width + margin),
            toInt(area.y + area.height + margin)};
}

View areaOf(const oCamera& self) {
    return {self.x - self.view_w_half, self.y - self.view_h_half, 2 * self.view_w_half, 2 * self.view_h_half};
}

void cull(const oCamera& self) {
    constexpr Real baseMargin = 384;
    const oPlayer* pyxa = first<oPlayer>();
    const Real stretch = pyxa && pyxa->forceRun ? 1.5 : globals().optimized ? 0.5 : 1;
    // Uses the goal zoom, so a zoom out wakes objects before the view has widened to them.
    const Box awake = viewGrownBy(view(), baseMargin * self.zoom * stretch);

    for (class_active& active : each<class_active>()) {
        if (active.deactiveOverride || awake.meets(active.box())) continue;
        if (pointInRect(active.x, active.y, awake.left, awake.top, awake.right, awake.bottom)) continue;
        if (!inActiveArena(active)) deactivate(active);
    }
    activateRegion(awake);
}

}  // namespace

void oCamera::create() {
    // Aim and smoothing start on the camera itself, so it has nowhere to glide at first.
    xTo = xCur = cutFocusX = x;
    yTo = yCur = cutFocusY = y;
    if (!here().titleScreen) follow = kind<oPlayer>;
    if (here().farZoom) {
        minZoom = 0.125;
        maxZoom = 4;
    }
    culling = !here().sandbox;
}

// In a stage it starts where it was placed and glides to the player.
void oCamera::roomStart() {
    if (here().camera != CAMERA_PLAY) {
        zoom = currentZoom = defaultZoom;
        if (here().camera == CAMERA_SCENE_FOCUS) follow = kind<oCameraFocus>;
        return;
    }
    if (game().roomType != ROOM_TYPE_STAGE && !camSnapOverride && follow) camGotoInstant(follow->x, follow->y);
    // Last, so it overrides the jump to the player. A checkpointX of 0 counts as none.
    if (game().checkpointX) camGotoCheckpoint();
}

// With Ctrl held, a developer pans the view instead of moving the player.
void oCamera::keyEvents() {
    constexpr Real panSpeed = 16;
    if (!game().debugMode || !keyHeld(Key::Ctrl)) return;
    if (oPlayer* pyxa = first<oPlayer>()) atLeast(pyxa->noControlFrames, 2);
    const InputFlags& input = game();
    debugOffsetX = input.key_jump ? 0 : debugOffsetX + panSpeed * input.heldX();
    debugOffsetY = input.key_jump ? 0 : debugOffsetY + panSpeed * input.heldY();
}

void oCamera::step() {
    constexpr int cullEvery = 5;
    if (gameIsPaused() || !roomHasSettled()) return;
    const Real startX = x, startY = y;
    const bool timeIsFrozen = game().frozen || game().freezeQueue > 0;

    const Subject subject = chooseSubject(*this);
    if (!here().mainMenu) {
        debugZoomKeys(*this, subject);
        runDramaticZoom(*this);
        easeZoom(*this);
    }
    timeCutsceneFocus(*this);
    followSubject(*this, subject);
    if (!timeIsFrozen) camerascreenShake(*this);
    view() = areaOf(*this);
    // Culling reads view(), so it follows the update. The frame count wraps at 60, a multiple of
    // 5, which keeps the spacing even.
    if (culling && frames % cullEvery == 0 && !timeIsFrozen) cull(*this);

    frames = (frames + 1) % 60;
    // Temporary offsets and bands last one step, so whoever wants them must set them again.
    tempOffsetX = tempOffsetY = 0;
    followHTemp = followVTemp = {};
    camVX = x - startX;
    camVY = y - startY;
}

REGISTER_KIND(oCamera);

oCamera& camera() {
    oCamera* found = first<oCamera>();
    return found ? *found : suppressed<oCamera>();
}

void screenShake(Real magnitude, Real frames, std::optional<Real> angle) {
    constexpr Real fastestDecay = 30;  // so a harder shake also lasts longer
    if (angle == -1) angle.reset();
    oCamera& self = camera();
    // A weaker shake is ignored unless its direction differs.
    if (magnitude <= self.shakeRem && angle == self.shakeAngle) return;
    // With a coefficient of 1, magnitude 60 over 10 frames loses 3 a step and lasts 20; magnitude
    // 30 lasts 10.
    self.shakeMag = min(magnitude, fastestDecay) * globals().screenShakeCoeff;
    self.shakeRem = magnitude * globals().screenShakeCoeff;
    self.shakeLen = frames;
    self.shakeAngle = angle;
}

void dramaticZoom(Real frames, const Target& target) {
    constexpr Real maxZoomCD = 60;
    oCamera& self = camera();
    // Since the count stands still during a zoom, a second call cannot overwrite oldZoom with the
    // halved one.
    if (self.forceZoomCD > 0) return;
    self.forceZoom = true;
    self.forceZoomTime = frames;
    self.forceZoomTarget = target;
    self.oldZoom = self.zoom;
    self.forceZoomScale = self.zoom / 2;
    self.forceZoomCD = maxZoomCD;
}

// Leaves the goal alone, so easeZoom() brings the view back.
void screenPulse(Real amount) { camera().currentZoom += amount; }

void camGotoInstant(Real x, Real y) {
    oCamera& self = camera();
    self.x = self.xTo = self.xCur = x;
    self.y = self.yTo = self.yCur = y;
}

void camGotoCheckpoint() {
    camGotoInstant(game().checkpointX, game().checkpointY);
    camera().zoom = camera().currentZoom = oCamera::defaultZoom;
}

void camSetZoom(Real zoom) { camera().zoom = zoom; }

void camCutsceneFocus(Real x, Real y, Real holdFrames, Real slowness) {
    oCamera& self = camera();
    self.cutsceneActive = true;
    self.cutFocusX = x;
    self.cutFocusY = y;
    self.cutResetTime = holdFrames;
    self.cutScrollSpeed = slowness;
}

void camCutsceneTime(Real holdFrames) { camera().cutResetTime = holdFrames; }

void camResetLookahead() {
    oCamera& self = camera();
    self.ignoreLookahead = false;
    self.scrollTimeCoeff = 1;
    self.scrollTime = self.baseScrollTime;
    // Also undoes the value of 1 that aimAt() sets for a dead player.
    self.smoothingTime = CameraSmoothing().smoothingTime;
    self.tempOffsetX = self.tempOffsetY = self.debugOffsetX = self.debugOffsetY = self.tempScrollSpeedCoeff = 0;
}

bool objectOnscreen(const Instance& self, Real extraMargin) {
    constexpr Real baseMargin = 32, minMargin = 8;
    if (!self.exists() || !self.posedMask().mask) return false;
    const SpriteInfo& sprite = info(self.sprite);
    // Mirrored or upside down, it is as large as it was: the check must not turn with its facing.
    const Real size = (sprite.width * abs(self.scaleX) + sprite.height * abs(self.scaleY)) / 2;
    const oCamera* eye = first<oCamera>();
    // The lower limit keeps a negative extraMargin from shrinking the tested area below the view.
    return viewGrownBy(eye ? areaOf(*eye) : view(), max(baseMargin + size + extraMargin, minMargin)).meets(self.box());
}

// At zoom 2 the view is twice the screen's width, so 200 units from its left edge become 100.
Real ConvertToGUI_X(Real x) { return (x - view().x) * screenWidth / view().width; }
Real ConvertToGUI_Y(Real y) { return (y - view().y) * screenHeight / view().height; }

// Scales shrink in the same ratio as distances: at zoom 2 a scale of 1 becomes 0.5.
ScreenPose::ScreenPose(Instance& self)
    : x_(self.x, ConvertToGUI_X(self.x)),
      y_(self.y, ConvertToGUI_Y(self.y)),
      scaleX_(self.scaleX, self.scaleX * screenWidth / view().width),
      scaleY_(self.scaleY, self.scaleY * screenHeight / view().height) {}

}  // namespace qp
