#include "drive/autopilot/guard.h"

#include <optional>

#include "core/core.h"
#include "enemies/attacks/hitbox.h"
#include "player/hurtbox.h"
#include "player/player.h"

namespace qp::drive {
namespace {

constexpr int foresight = 2;  // frames ahead that she sees a blow coming
constexpr Real sight = 320;   // how far off a hazard can be and still matter

struct Threat {
    const class_attackable* hazard = nullptr;
    int inFrames = 0;
};

// What is out of view cannot be seen coming.
bool inView(const Instance& thing) {
    const View& shown = view();
    const Box box = thing.box();
    return box.right >= shown.x && box.left <= shown.x + shown.width && box.bottom >= shown.y &&
           box.top <= shown.y + shown.height;
}

// Her moves wait out a hitstop that is not hers, and a press made then would be lost.
bool heldStill(const oPlayer& pyxa) {
    return globals().hitstopFrames > 1 && !(pyxa.hitstopIgnore || pyxa.dashDodge || pyxa.dashCounter);
}

// Nothing can hurt her now anyway.
bool untouchable(const oPlayer& pyxa) {
    return pyxa.state == PLAYER_STATE_DASH || pyxa.state == PLAYER_STATE_HIT || pyxa.state == PLAYER_STATE_DEAD ||
           pyxa.timeStopped || pyxa.recoveryFrames > foresight || pyxa.hyperForm();
}

bool canDodge(const oPlayer& pyxa) {
    const bool lockedMove = pyxa.breakAttack && pyxa.elapsedATKFrames <= 1;
    return pyxa.dashes >= 1 && pyxa.dodgeCD <= 0 && !pyxa.dashCounter && !lockedMove &&
           (pyxa.state != PLAYER_STATE_GIMMICK || pyxa.gimmickCanDash);
}

}  // namespace

bool Guard::protect(const oPlayer& pyxa, int way, Hands& hands) {
    std::vector<Sighting> seen;
    std::optional<Threat> threat;
    const oHurtbox* hurtbox = pyxa.hurtbox.get();
    const Real herVelX = pyxa.velX + pyxa.addlX, herVelY = pyxa.velY + pyxa.addlY;

    for (class_hazard& hazard : each<class_hazard>()) {
        if (hazard.attackDamage <= 0 || gapBetween(pyxa, hazard) > sight || !inView(hazard)) continue;
        Real velX = 0, velY = 0;
        for (const Sighting& before : seen_) {
            if (before.hazard != Handle(&hazard)) continue;
            velX = hazard.x - before.x, velY = hazard.y - before.y;
        }
        seen.push_back({Handle(&hazard), hazard.x, hazard.y});
        if (!hurtbox) continue;
        for (int frames = 0; frames <= foresight && (!threat || frames < threat->inFrames); ++frames) {
            const Real shiftX = frames * (herVelX - velX), shiftY = frames * (herVelY - velY);
            if (overlaps({*hurtbox, hurtbox->x + shiftX, hurtbox->y + shiftY}, hazard)) {
                threat = Threat{&hazard, frames};
            }
        }
    }
    seen_ = std::move(seen);

    if (!threat || untouchable(pyxa) || heldStill(pyxa)) return false;
    const Box body = threat->hazard->box();
    const int side = sign(body.midX() - pyxa.x);
    if (canDodge(pyxa)) {
        // Straight on, so that a dash over a gap or off a rail still lands where she was going. Its first frames
        // sweep through the blow anyway, which is what stops time.
        hands.steer(way != 0 ? way : side == 0 ? pyxa.facingDir : side);
        hands.dash();
        return true;
    }
    const bool low = body.bottom > pyxa.box().top + 8;
    if (pyxa.onGround && low) {
        hands.steer(-side);
        hands.jump();
        return true;
    }
    hands.steer(side == 0 ? -pyxa.facingDir : -side);
    return true;
}

}  // namespace qp::drive
