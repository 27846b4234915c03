// Putting her on the screen. She is turned, squashed and shaken only for as long as it takes to draw her.
#include "art/core/basics.h"
#include "art/fx/common.h"
#include "art/pyxa/poses.h"
#include "art/pyxa/stance_wheel.h"
#include "combat/moves.h"
#include "combat/shelved/stances.h"
#include "core/core.h"
#include "enemies/step.h"
#include "gimmicks/gimmick.h"
#include "player/looks.h"
#include "player/phases.h"

namespace qp {
namespace {

constexpr Real arrowDistance = 48;

void drawArrow(const Player& self, Real angle) {
    // At exactly 180 degrees the picture is flipped so that it does not hang upside down.
    drawSprite(sCursor, 0, self.x + alongX(arrowDistance, angle), self.y + alongY(arrowDistance, angle),
               {.scaleY = angle == 180 ? -1 : 1, .rotation = angle});
}

void poseInDrill(Player& self) {
    self.rotation = self.drillAngle;
    self.scaleX = 1;
    // The rotation already holds the direction, so facing left is a flip across the drill's axis
    // and scaleX stays positive.
    self.scaleY = self.facingDir;
    if (self.drillBoostCharge && everyNth(self, 2)) {
        // Spares the random width from squash for this one draw.
        self.ignoreSquashStretch = true;
        self.scaleX = randomRange(0.8, 1.2);
    }
}

void poseInGimmick(Player& self) {
    const Script<Player> gimmick = self.gimmickScript;
    if (gimmick == PlayerGimmick_Grind || gimmick == PlayerGimmick_StickyLaunchPad ||
        (gimmick == PlayerGimmick_Board && self.onGround)) {
        // The slope angle is mirrored along with her when she faces left.
        self.rotation = self.slopeAngle * self.facingDir;
    } else if (gimmick == PlayerGimmick_JumpPad_Cling) {
        self.rotation = self.padAngle;
    } else if (gimmick == PlayerGimmick_Drill) {
        poseInDrill(self);
    } else if (gimmick == PlayerGimmick_Orbit) {
        // Travelling the other way round the orbit, she leaves along the opposite tangent.
        drawArrow(self, self.orbitTangent + (self.orbitDir < 0 ? 180 : 0));
    }
}

// Head first, and mirrored rather than upside down when that is to the left.
void poseInDash(Player& self) {
    // Homing dashes fly at any angle, and she stays upright in them.
    if (self.homingDash || self.elecHomingDash || (self.dashDirX == 0 && self.dashDirY == 0)) return;
    self.rotation = dashAngle(self);
    self.scaleX = abs(self.scaleX);
    self.scaleY = abs(self.scaleY) * (self.dashDirX != 0 ? sign(self.dashDirX) : self.facingDir);
}

// Her scales are factors here, because above a screen shader they also hold the camera's zoom.
void squash(Player& self, const Box& box) {
    // The flag is tested first so that it is cleared on every draw, even during an attack. The
    // other way round, an attack would leave it set for a later frame.
    if (std::exchange(self.ignoreSquashStretch, false) || self.state == PLAYER_STATE_ATTACK) return;
    if (self.squashStretchAmount <= 0) {
        if (self.squashFrames > 0) resetSquashStretch(self);
        return;
    }
    squashStretchSprite(self);

    const Real amount = self.squashStretchAmount;
    const SpriteInfo& picture = info(self.sprite);
    if (self.squashDirX != 0) {
        // Measured before the scales change below. With amount 1, a right edge at 100, a picture
        // 40 wide and squashX 0.5, x becomes 100 - 20 * 0.5 = 90. The squashed picture is 20 wide,
        // so its edge still touches 100.
        const Real halfWidth = picture.width * abs(self.scaleX) / 2;
        self.x = lerp(self.x, self.squashDirX > 0 ? box.right : box.left, amount) -
                 halfWidth * self.squashX * amount * self.squashDirX;
    }
    if (self.squashDirY != 0) {
        const Real halfHeight = picture.height * abs(self.scaleY) / 2;
        self.y = lerp(self.y, self.squashDirY > 0 ? box.bottom : box.top, amount) - halfHeight * self.squashY * amount;
    }
    // An amount above 1 cannot push the scale past its target. Half of a squash to 0.5 gives 0.75.
    self.scaleX *= lerp(1, self.squashX, min(amount, 1));
    self.scaleY *= lerp(1, self.squashY, min(amount, 1));
}

void shakeFromHit(Player& self) {
    if (self.state != PLAYER_STATE_HIT || !inHitstop()) return;
    // Strongest at the start of the hitstop and fading with it: 20 frames left give 12 pixels, 1
    // frame gives 2. Both axes share one sign, so she jolts along a diagonal.
    const Real jolt = clamp(globals().hitstopFrames, 2, 12) * choose({-1, 1});
    self.x += jolt;
    self.y += jolt;
}

bool flashes(const Player& self) {
    if (self.noFlashFrames > 0 || !self.invFlash || !self.iFrames) return false;
    // Ordinary invulnerability blinks on every third frame. A dash, the invincible status and the
    // meteor spin hold the flash steadily.
    return everyNth(self, 3) || self.state == PLAYER_STATE_DASH || self.status == PLAYER_STATUS_INVINCIBLE ||
           PlayerIsMeteorSpinning();
}

void drawFrozen(Player& self) {
    ScopedValue pose(self.sprite, self.fullRez() ? player_anim_hitMAX : player_anim_hit);
    // These shifts add up on her real position, and the scope around drawBody in drawPlayer takes
    // them back.
    self.x += randomInt(-3, 3);
    self.y += randomInt(-3, 3);
    outlineSprite(self, tints::cyan);
    shadeOverlay(self, tints::cyan, 2);
}

// The first match wins, so a flash hides the frozen look, and her chosen palette shows only in the
// base form.
void drawBody(Player& self) {
    constexpr int flashRow = 7;

    if (flashes(self)) return drawSelf(self, Shader::paletteSwap(sPyxaPalette, flashRow));
    if (self.status == PLAYER_STATUS_FROZEN) return drawFrozen(self);
    if (self.hyperForm()) return drawSelf(self);
    if (self.form != PLAYER_FORM_BASE) return drawSelf(self, Shader::paletteSwap(sPyxaPalette, self.form));
    if (self.palette > 0) return drawSelf(self, Shader::paletteSwap(sPyxaColors, self.palette));
    drawSelf(self);
}

void drawFormWheel(const Player& self) {
    constexpr Real radius = 42.56;
    constexpr int chosenIcon = 0, lockedIcon = 6;
    constexpr std::pair<PlayerForm, Real> spokes[] = {
        {PLAYER_FORM_WIND, 90}, {PLAYER_FORM_ELEC, 0}, {PLAYER_FORM_FIRE, 180}, {PLAYER_FORM_ICE, 270}};

    for (const auto& [form, angle] : spokes) {
        const Real dx = alongX(radius, angle), dy = alongY(radius, angle);
        const bool unlocked = checkFormUnlocked(form);
        // Icon 0 marks the form she is in and 6 a locked one. The others use the number of the
        // form itself.
        const int icon = !unlocked ? lockedIcon : form == self.form ? chosenIcon : form;
        drawSprite(player_gui_rez, icon, self.x + dx + info(player_gui_rez).width / 2.0, self.y + dy);
        if (!unlocked) continue;
        drawSprite(sStanceArrow, 0, self.x + dx / 2, self.y + dy / 2,
                   {.scale = 0.5, .scaleY = angle >= 180 ? -1 : 1, .rotation = angle});
    }
}

void drawSensors(const Player& self) {
    constexpr std::array<Color, SENSOR_COUNT> shades{colors::lime,     colors::fuchsia,   colors::purple,
                                                     colors::yellow,   colors::orange,    colors::blue,
                                                     Color{128, 0, 0}, Color{0, 128, 128}};
    // A copy, so that showing the slope points in place of the bottom pair does not alter the
    // sensors she collides with.
    auto points = self.sensorCoords;
    if (self.onGround) {
        outlineSprite(self, {1, 1, 1, 1});
        points[SENSOR_BOTTOM_LEFT] = {self.slopeLeftX, self.slopeLeftY};
        points[SENSOR_BOTTOM_RIGHT] = {self.slopeRightX, self.slopeRightY};
    }
    for (int i = 0; i < SENSOR_COUNT; ++i) drawSprite(sPixelMid, 0, points[i].x, points[i].y, {.tint = shades[i]});
}

}  // namespace

void drawPlayer(Player& self) {
    // Stays in force after drawing, and is applied even when she is fully transparent.
    if (self.overrideSprite) self.sprite = self.overrideSprite;
    if (self.opacity == 0) return;

    // Taken before any pose changes her scale, so squash and the grind spark work from her unposed
    // edges.
    const Box box = self.box();
    ScopedValue rotation(self.rotation), scaleX(self.scaleX), scaleY(self.scaleY);
    if (self.state == PLAYER_STATE_GIMMICK) poseInGimmick(self);
    hitstopFreeze(self);
    if (self.state == PLAYER_STATE_DASH) poseInDash(self);
    {
        // Position gets a narrower scope than rotation and scale. The wheel, sensors and arrows
        // below are then placed where she really is, without the squash or the shake.
        ScopedValue x(self.x), y(self.y);
        squash(self, box);
        shakeFromHit(self);
        drawBody(self);
    }

    if (self.showFormWheel) drawFormWheel(self);
    if (game().debugMode || here().testBench) drawSensors(self);
    if (inGimmick(self, PlayerGimmick_Grind)) {
        // The frame index climbs from 0 to 2.8 in steps of 0.2 and starts over every 15 frames.
        drawSprite(sGrindSpark, self.frames % 15 * 0.2, self.x - 8 * self.facingDir, box.bottom,
                   {.scaleX = self.facingDir, .rotation = self.rotation});
    }
    if (self.showArrows) {
        for (Real angle : {0, 90, 180, 270}) drawArrow(self, angle);
    }
}

}  // namespace qp
