/*
 * Moves a drill clone that waits for its maker's signal, then either races level or rises to
 * Soma's height. Each step runs down the delay; after that setOff moves the clone and wearOff
 * decides whether it is spent. The rising path follows Soma's present height, so a clone without a
 * Soma removes itself.
 */
#include "rivals/soma/drill_clone.h"

#include "art/rivals/soma/soma.h"
#include "bosses/kit.h"
#include "core/effects/trail.h"
#include "rivals/soma/soma.h"
#include "sound/bosses/vavezirov.h"

namespace qp {
namespace {

void setOff(oSomaDrillClone& self, const oSoma& soma) {
    constexpr Real wrapAt = 3.8;
    // Made once, on the first moving step, so a waiting clone has no hitbox; the clone's own
    // damage stays zero.
    if (!self.hitbox) CreateEnemyHitbox(self, self.ultVer ? sSoma_drillUpHB : sSoma_drillDashHB, 10, true, 0);
    self.visible = true;
    if (self.ultVer) {
        self.y -= abs(self.baseSpeed);
        if (self.animFrame >= wrapAt) self.animFrame = 0;
        // Holding it at her height is what lets wearOff begin the fade.
        atLeast(self.y, soma.y);
    } else {
        self.x += self.baseSpeed * self.facingDir;
    }
    if (toInt(self.frames) % 2 == 0) leaveAfterimage(self, tints::yellow, 5);
}

// A level clone goes once it has spent long enough out of view; a rising one fades out as it reaches her.
void wearOff(oSomaDrillClone& self, const oSoma& soma) {
    constexpr Real fade = 0.75, faded = 0.1;
    if (self.ultVer ? self.y > soma.y : objectOnscreen(self)) return;
    if (self.ultVer) {
        // From full opacity the ninth step is the first to fall below 0.1 (about 0.075), before
        // the default cleanupTime of 15 runs out.
        self.opacity *= fade;
        if (self.opacity <= faded) self.cleanupTime = 0;
    }
    if (--self.cleanupTime <= 0) destroy(self);
}

}  // namespace

oSomaDrillClone::oSomaDrillClone() { sprite = sSoma_drillDashClone; }

void oSomaDrillClone::create() {
    class_hazard::create();
    maskSprite = mask = sSoma_drillDashHB;
    facingDir = -1;
    visible = false;
    intangible = true;
    grav = 0;
    ignoreCollision = true;
    attackDamage = damage = 0;
}

void oSomaDrillClone::step() {
    if (inHitstop() || gameIsPaused()) return;
    const oSoma* soma = first<oSoma>();
    if (!soma) return destroy(*this);
    deactiveOverride = true;
    if (ultVer) sprite = sSoma_drillUp;
    if (active) {
        if (initDelay > 0) {
            // The sound marks the step on which the delay runs out; movement begins on the next.
            if (--initDelay <= 0) playSound(snLDMDashMove);
        } else {
            setOff(*this, *soma);
            wearOff(*this, *soma);
            if (isDestroyed()) return;
        }
    }
    scaleX = facingDir;
    frames = toInt(frames + 1) % 60;
}

void oSomaDrillClone::draw() {
    class_hazard::draw();
    if (ultVer && visible) drawSprite(sSoma_drillUp_clone, animFrame, x, y, styleOf(*this));
}

REGISTER_KIND(oSomaDrillClone);

}  // namespace qp
