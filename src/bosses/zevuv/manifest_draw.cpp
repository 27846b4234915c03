// How MANIFEST ZEVUV is drawn: a body of layers whose arms change with his attack and flash as they do, under a halo
// of three rings of dark palms that turn against each other; the same picture as the title card's portrait; and the
// montage and the light of his arrival.
#include "art/bosses/zevuv/manifest.h"
#include "bosses/zevuv/manifest.h"
#include "bosses/zevuv/zevuv.h"
#include "core/backdrop/parallax.h"
#include "core/camera/camera.h"
#include "core/effects/screen.h"
#include "core/effects/shading.h"
#include "core/rings.h"
#include "player/player.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

// Both are measured upwards, where y falls: the centre of the rings is 256 above his position and
// the orb 64 above that, 320 in all.
constexpr Real haloAbove = 256, haloOrbAbove = 64;

struct ArmSet {
    Sprite upper, fore, hands;
};

// Any value without a case of its own, ARMS_IDLE among them, gets the idle set, so a drawable set
// always comes back.
ArmSet armsOf(int config) {
    switch (config) {
        case ARMS_ORBS: return {sZevuvFP2_Arms_Orbs, sZevuvFP2_Forearms_Orbs, sZevuvFP2_Hands_Orbs};
        case ARMS_CLAP: return {sZevuvFP2_Arms_Clap, sZevuvFP2_Forearms_Clap, sZevuvFP2_Hands_Clap};
        case ARMS_FISTS: return {sZevuvFP2_Arms_Fists, sZevuvFP2_Forearms_Fists, sZevuvFP2_Hands_Fists};
        case ARMS_METEOR: return {sZevuvFP2_Arms_Meteor, sZevuvFP2_Forearms_Meteor, sZevuvFP2_Hands_Meteor};
        case ARMS_PALM: return {sZevuvFP2_Arms_Palm, sZevuvFP2_Forearms_Palm, sZevuvFP2_Hands_Palm};
        case ARMS_RIFT: return {sZevuvFP2_Arms_Rift, sZevuvFP2_Forearms_Rift, sZevuvFP2_Hands_Rift};
        default: return {sZevuvFP2_Arms, sZevuvFP2_Forearms, sZevuvFP2_Hands};
    }
}

struct Ring {
    int palms;
    Real radius, scale;
    int turn;  // the way it turns with the halo
};
constexpr Ring haloRings[] = {{12, 640, 1, -1}, {18, 800, 0.75, 1}, {24, 1000, 0.5, -1}};

// Each ring works out its angles once and walks round from palm to palm; only the palms that reach into `seen` are
// drawn.
void drawHalo(const oZevuvFinalP2& self, Real x, Real y, const View& seen) {
    const Real cx = x, cy = y - haloAbove;
    // The palm's full reach is scaled by each ring before the test against the view, so the
    // half-size palms of the outer ring are dropped sooner and none is cut off while part of it
    // still shows.
    const Real palmReach = reachOf(sZevuvFP2_Palm_Dark);
    for (const Ring& ring : haloRings) {
        const Real step = 360.0 / ring.palms;
        RingWalk palm(ring.radius, ring.turn * self.haloAngle, step);
        // The walk advances in the loop's own increment, so a palm skipped by `continue` still
        // moves it on. Were it to lag, the positions would no longer match `angle`, which is
        // worked out from i.
        for (int i = 0; i < ring.palms; ++i, palm.next()) {
            // With the halo at 10, palm 3 of the inner ring stands at -10 + 30 * 3 = 80 and is
            // drawn turned by 80 - 90 = -10.
            const Real angle = ring.turn * self.haloAngle + step * i;
            const Real palmX = cx + palm.x(), palmY = cy + palm.y();
            if (!reachesInto(seen, palmX, palmY, palmReach * ring.scale)) continue;
            drawSprite(sZevuvFP2_Palm_Dark, 0, palmX, palmY, {.scale = ring.scale, .rotation = angle - 90});
        }
    }
    drawSprite(sZevuvFP2_HaloOrb, 0, cx, cy - haloOrbAbove);
    drawSprite(sZevuvFP2_Halo, 0, cx, cy, {.rotation = self.haloAngle});
}

}  // namespace

void ZevuvDrawFinalP2(const oZevuvFinalP2& self, Real x, Real y, Real scaleX, Real scaleY) {
    const Real frame = floor(self.drawFrames / 5);
    const SpriteStyle body{.scaleX = scaleX, .scaleY = scaleY, .rotation = self.rotation, .opacity = self.opacity};
    const auto layer = [&](Sprite sprite) { drawSprite(sprite, frame, x, y, body); };
    // Idleness is judged by the sprite chosen, not by the config, so a config that falls back to
    // the idle arms gets their star layers too. The other sets are drawn without stars.
    const bool idle = armsOf(self.armConfig).upper == sZevuvFP2_Arms;
    const ArmSet arms = armsOf(self.armConfig);
    // The flash is the same limb drawn again in flat magenta at the strength of armFadeAlph. The
    // early return comes before the shader is set, and the scope holds the shader until the limb
    // is drawn.
    const auto flash = [&](Sprite sprite) {
        if (self.armFadeAlph <= 0) return;
        const ShaderScope flat(shadeSetHardOverlay(self, zevuvMagenta));
        SpriteStyle flashed = body;
        flashed.opacity = self.armFadeAlph;
        drawSprite(sprite, frame, x, y, flashed);
    };
    const auto limb = [&](Sprite sprite, Sprite stars) {
        layer(sprite);
        if (idle) layer(stars);
        flash(sprite);
    };

    // The order is back to front: the torso covers the joints of the arms, and the hands come last
    // so that they pass in front of the face.
    layer(sZevuvFP2_NecklaceB);
    layer(sZevuvFP2_Hair);
    layer(sZevuvFP2_HairStars);
    limb(arms.upper, sZevuvFP2_ArmsStars);
    layer(sZevuvFP2_Shoulders);
    layer(sZevuvFP2_ShouldersStars);
    limb(arms.fore, sZevuvFP2_ForearmsStars);
    layer(sZevuvFP2_Torso);
    layer(sZevuvFP2_TorsoStars);
    layer(sZevuvFP2_TorsoGem);
    layer(sZevuvFP2_NecklaceF);
    layer(sZevuvFP2_Face);
    limb(arms.hands, sZevuvFP2_HandsStars);
}

void oZevuvFinalP2::draw() {
    guiDraw = false;
    // Drawing moves him: while the arena is active his real position follows the camera, and
    // whatever homes on or overlaps him uses that position.
    if (bossArenaActive && any<oCamera>()) {
        x = camera().x;
        y = camera().y;
    }
    Real drawX = x, drawY = y;
    // The shake goes into copies, so he does not drift. It is counted down here and not in
    // drawScreen, which would otherwise use it up twice as fast when both run.
    if (shakeFrames > 0) {
        drawX += randomInt(-3, 3);
        drawY += randomInt(-3, 0);
        --shakeFrames;
    }
    drawHalo(*this, drawX, drawY, view());
    ZevuvDrawFinalP2(*this, drawX, drawY, scaleX, scaleY);
}

namespace {

Layer* registeredLayer(std::string_view name) {
    const oBGController* bg = first<oBGController>();
    if (!bg || bg->bgLayers.empty()) return nullptr;
    for (const oBGController::Row& row : bg->bgLayers) {
        if (row.layer && row.layer->name == name) return row.layer;
    }
    // An unknown name gets the layer of the first row, which may itself be null, so the caller has
    // to check the result.
    return bg->bgLayers.front().layer;
}

void drawFrontClouds() {
    for (const std::string_view name : {"BossP2CloudsFB", "BossP2CloudsFM", "BossP2CloudsFF"}) {
        const Layer* clouds = registeredLayer(name);
        if (!clouds || !clouds->background) continue;
        drawSpriteTiled(clouds->background, clouds->animFrame, ConvertToGUI_X(clouds->x), ConvertToGUI_Y(clouds->y));
    }
}

}  // namespace

// The title card's portrait: all of him, the front clouds and Pyxa, in screen space.
void oZevuvFinalP2::drawScreen() {
    if (!init || !(drawIntro || guiDraw)) return;
    // The request lasts for one drawing: drawIntro must be set again for each frame that is to
    // show the portrait, and draw clears guiDraw in the same way.
    drawIntro = false;
    // The body is divided by the zoom, so at a zoom of 2 it is drawn at half its scale. The floor
    // of 0.01 keeps the division away from zero.
    const Real zoom = any<oCamera>() ? max(camera().currentZoom, 0.01) : 1;
    const Real screenX = ConvertToGUI_X(x), screenY = ConvertToGUI_Y(y);
    Real drawX = screenX, drawY = screenY;
    if (shakeFrames > 0) {
        drawX += randomInt(-3, 3);
        drawY += randomInt(-3, 0);
    }
    drawHalo(*this, drawX, drawY, {0, 0, screenWidth, screenHeight});
    ZevuvDrawFinalP2(*this, drawX, drawY, scaleX / zoom, scaleY / zoom);
    drawFrontClouds();
    if (oPlayer* pyxa = first<oPlayer>()) {
        ScopedValue shown(pyxa->guiDraw, true);
        pyxa->drawScreen();
    }
}

// --- His arrival ---

oFinalPhaseIntroBG::oFinalPhaseIntroBG() {
    sprite = sZevuvFP2_IntroBG;
    animSpeed = 0;
    visible = false;
}

// Its own depth, whatever layer it was placed on: a hidden layer of markers would hide it at the layer's.
void oFinalPhaseIntroBG::create() {
    class_active::create();
    depth = 500;
}

void oFinalPhaseIntroBG::step() {
    visible = active;
    animSpeed = 0;
}

void oFinalPhaseIntroBG::drawScreen() {
    constexpr Real scale = 2.1, scrollSpeed = 30;
    if (!active) return;
    drawSprite(sprite, animFrame, screenWidth / 2 + randomInt(-5, 5), screenHeight / 2 + randomInt(-5, 5),
               {.scale = scale});
    drawSpriteTiled(sZevuvFP2_IntroStreaks, 0, 0, -yTarg);
    for (fxSpeedLines& lines : each<fxSpeedLines>()) lines.drawScreen();
    // The scroll advances per drawing, not per step. yTarg falls by 30 and is negated above, so
    // the streaks are drawn at 0, 30, 60 and move down the screen.
    yTarg -= scrollSpeed;
}

REGISTER_KIND(oFinalPhaseIntroBG);

fxZevuvFP2_Intro::fxZevuvFP2_Intro() {
    sprite = sZevuvFP2_Arrival;
    visible = false;
}

void fxZevuvFP2_Intro::create() {
    class_active::create();
    depth = 0;
}

void fxZevuvFP2_Intro::step() {
    constexpr Real fade = 0.8, gone = 0.1;
    if (!active) {
        animFrame = 0;
        visible = false;
        return;
    }
    visible = true;
    // On reaching the last frame it goes back by one, so the last two frames alternate for as long
    // as the light stays: of ten frames, 8 and 9.
    if (animFrame >= frameCount() - 1) animFrame = frameCount() - 2;
    // This is reached only while active, so deactive alone does nothing. From full opacity the
    // light takes eleven steps to go, as 0.8 to the eleventh is about 0.09.
    if (deactive) {
        opacity *= fade;
        if (opacity <= gone) destroy(*this);
    }
}

void fxZevuvFP2_Intro::drawScreen() {
    if (active) drawSprite(sprite, animFrame, screenWidth / 2, screenHeight / 2, {.opacity = opacity});
}

REGISTER_KIND(fxZevuvFP2_Intro);

}  // namespace qp
