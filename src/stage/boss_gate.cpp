/*
 * Keeps a gate shut until the player pushes against it, then steers her through by writing to her
 * state in each step. While active is set the gate first opens all the way and then moves her.
 * Once she is clear on the far side, active gives way to used, and from then on the gate just
 * slides shut and stays so. A push counts only when the gate is fully shut and no active arena
 * holds it.
 */
#include "art/stage/doors.h"
#include "combat/attack.h"
#include "core/core.h"
#include "enemies/attackable.h"
#include "player/player.h"
#include "stage/arena/arena.h"
#include "stage/hub/district.h"
#include "stage/shutter.h"

namespace qp {
namespace {

// Opens once for a player who walks into it, leads her through, and shuts behind her for good.
// Its origin is at the height of hers when she stands beside it.
struct oBossGate : class_attackable {
    static constexpr Real safeFrames = 10;

    bool active = false;  // it has her
    bool used = false;

    oBossGate() {
        constexpr Sprite byDistrict[] = {sBossGate,      sBossGateHexane,  sBossGatePhospha,
                                         sBossGateNitra, sBossGateTritium, sBossGate};
        // The district's number is the index, so the table must keep the order of that enumeration
        // and have an entry for each value that can occur here.
        sprite = byDistrict[static_cast<int>(currentDistrict())];
        animSpeed = 0;
    }

    void create() override {
        class_attackable::create();
        destroy(hpBar);
        intangible = ultimateIntangible = solid = true;
    }

    void step() override {
        oPlayer* pyxa = first<oPlayer>();
        if (!pyxa) return;
        // Refilled in each step that has a player, so damage cannot add up.
        HP = 60'000'000;
        // It must stop blocking while she is led through. As this is set before active changes
        // below, it turns solid again one step after she is clear.
        solid = !active;

        if (active) {
            hold(*pyxa);
            isWideOpen(*this) ? leadThrough(*pyxa) : slideOpen(*this);
        } else if (!isShut(*this)) {
            slideShut(*this);
        } else if (!used && !inActiveArena(*this) && isPushedBy(*pyxa)) {
            pyxa->recoveryFrames = safeFrames;
            active = true;
        }
    }

    void draw() override { drawSelf(*this); }

    // She cannot overlap a solid gate, so the test moves it 8 towards her: with the gate at 100
    // and her moving right, it is tried at 92. Standing still, the held direction counts instead.
    // She must also face the gate and fit within its height.
    bool isPushedBy(const oPlayer& pyxa) const {
        constexpr Real reach = 8;
        const int moving = sign(pyxa.velX + pyxa.addlX);
        const int direction = moving != 0 ? moving : pyxa.heldX();
        const bool fits = pyxa.box().bottom <= box().bottom && pyxa.box().top >= box().top;
        return fits && overlaps({*this, x - reach * direction, y}, pyxa) && pyxa.facingDir == sign(x - pyxa.x);
    }

    // Repeated in each step of the passage, because noControlFrames lasts for just one frame and
    // gravity and speed must stay at zero.
    void hold(oPlayer& pyxa) const {
        if (pyxa.state != PLAYER_STATE_FREE) {
            PlayerDashReset(pyxa);
            PlayerAttackReset(pyxa);
        }
        pyxa.state = PLAYER_STATE_FREE;
        pyxa.recoveryFrames = safeFrames;
        pyxa.comboTimer = pyxa.maxComboTime;
        pyxa.hyperNodeTick = false;
        pyxa.velX = pyxa.velY = pyxa.addlX = pyxa.addlY = pyxa.grav = 0;
        pyxa.iFrames = pyxa.forceRun = true;
        pyxa.noControlFrames = 1;
        // With gravity off she would hang in the air after a jump into the gate, so she sinks by 1
        // a step to standing height.
        if (pyxa.y < y) ++pyxa.y;
    }

    void leadThrough(oPlayer& pyxa) {
        constexpr Real pace = 2, clearance = 32;
        pyxa.velX = pace * pyxa.facingDir;
        pyxa.x += pace * pyxa.facingDir;
        pyxa.overrideSprite = pyxa.runningSprite;
        // The side matters as well as the gap. Walking right towards a gate at 100, at 60 she may
        // be far enough away, but the sign is -1 against a facing of 1, so she walks on until she
        // is past it and 32 clear.
        if (pyxa.facingDir != sign(pyxa.x - x) || gapBetween(*this, pyxa) < clearance) return;

        PlayerDashReset(pyxa);
        pyxa.grav = pyxa.baseGrav;
        pyxa.forceRun = false;
        pyxa.overrideSprite = {};
        active = false;
        used = true;
    }
};

}  // namespace

REGISTER_KIND(oBossGate);

}  // namespace qp
