// Which sprite she shows. Moves and gimmicks pick their own.
#include "art/pyxa/poses.h"
#include "core/core.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/zones/wind.h"
#include "player/body.h"
#include "player/looks.h"
#include "player/phases.h"
#include "sound/common.h"

namespace qp {
namespace {

// Where a run cycle starts, and half-way through it.
void playFootstep(const Player& self) {
    // The test for two frames or fewer also protects the remainder below, where half of 0 or 1
    // frames would be a division by zero.
    if (self.hyperForm() || self.frameCount() <= 2 || soundIsPlaying(snStep)) return;
    // With 8 frames, a step sounds at shown frames 0 and 4.
    if (self.shownFrame() % (self.frameCount() / 2) == 0) playSound(snStep, {.pitch = randomRange(0.95, 1.05)});
}

// A wall run takes precedence over clinging; with neither, the sprite stays as it was.
void animateOnWall(Player& self) {
    constexpr Pose cling{player_anim_cling, player_anim_clingMAX, player_anim_clingEX};
    constexpr Pose climb{player_anim_wallrun, player_anim_wallrun_fastMAX, player_anim_wallrunEX};
    constexpr Pose run{player_anim_wallrun_fast, player_anim_wallrun_fastMAX, player_anim_wallrunEX};
    constexpr Pose sprint{player_anim_wallrun_faster, player_anim_wallrun_fasterMAX, player_anim_wallrunEX};

    if (self.wallRun) {
        // With a walkSpeed of 4, she is brisk from 1.8 up or down. A forced run or carried
        // momentum shows the sprint at any speed.
        const bool brisk = abs(self.velY) >= 0.45 * self.walkSpeed;
        self.animSpeed = 1;
        self.sprite = (self.forceRun || self.carriesMomentum() ? sprint : brisk ? run : climb).of(self);
        playFootstep(self);
    } else if (self.onWall) {
        self.animSpeed = 1;
        self.sprite = cling.of(self);
    }
}

// The first match wins, so crouching on a board still shows the board.
Pose railPose(const Player& self) {
    if (self.downJumpGimmickPersist) return {sMeteorSpin_full, sMeteorSpin_fullMAX};
    if (self.boardGrinding) return {player_anim_board_grind, player_anim_board_grindMAX};
    if (self.grindCrouch) return {player_anim_slide, player_anim_slideMAX, player_anim_grindEX};
    return {player_anim_grind, player_anim_grindMAX, player_anim_grindEX};
}

// Facing right (1) with velX at -5 counts as backwards; standing still does not, as its sign is 0.
bool drivenBackwards(const Player& self) { return self.forceRun && sign(self.velX) == -self.facingDir; }

Pose airDashPose(const Player& self) {
    if (self.dashDodge) return {player_anim_fall, player_anim_fallMAX, sResonanceBreaker_ChargeEX};
    if (!self.hyperDash && (self.dashDamage > 0 || self.elecHomingDash)) {
        return {player_anim_jump_spin, player_anim_jumpMAX, player_anim_dashEX};
    }
    // This choice matters only for the last pose. Being pushed against the way she faces overrides
    // both the recovery and the fastest run.
    Sprite hyper = self.hyperRecoveryFrames > 0 ? player_anim_dashEX : player_anim_run_fastestEX;
    if (self.forceDir != 0 && sign(self.velX) == -self.facingDir) hyper = player_anim_fly_idleEX;
    return {player_anim_dash_air, player_anim_dash_airMAX, hyper};
}

Sprite flightSprite(const Player& self) {
    // Speeds up to 3 either way count as hovering, and so does a forced run backwards at any
    // speed.
    if (abs(self.velX) <= 3 || drivenBackwards(self)) return player_anim_fly_idleEX;
    return abs(self.velX) >= self.runSpeed ? player_anim_run_fastestEX : player_anim_run_fastEX;
}

bool flying(const Player& self) { return self.hyperFlight || self.status == PLAYER_STATUS_HYPER; }

void animateInAir(Player& self) {
    if (self.state == PLAYER_STATE_DASH) {
        self.sprite = airDashPose(self).of(self);
        // Turned on every call, so that the effect follows a dash that changes course.
        if (self.hyperDash && self.hyperDashFX) self.hyperDashFX->rotation = directionOf(self.velX, self.velY);
    } else if (flying(self)) {
        self.sprite = flightSprite(self);
    } else {
        self.sprite = self.velY <= self.fallThresh && !self.forceFall ? self.jumpingSprite : self.fallingSprite;
    }
}

// The frame is rewound only when the clip changes, so asking for the same clip on every call lets
// it play on.
void startClip(Player& self, Sprite clip) {
    if (std::exchange(self.sprite, clip) != clip) self.animFrame = 0;
}

// Left alone, she fidgets every few seconds.
void fidget(Player& self) {
    // Taken before anything below changes the sprite, so the whole call goes by what she was doing
    // when it began.
    const bool fidgeting = self.sprite == pyxa_idle1;
    const bool steered = self.key_left || self.key_right;
    if (fidgeting && self.idleTimer > 0) self.restingSprite = skin_pyxa;
    // The countdown stops while she fidgets or is steered. Looking up does not stop it, but does
    // hold off the start of a fidget.
    if (!steered && !fidgeting) --self.idleTimer;
    if (self.idleTimer <= 0 && (fidgeting || (!steered && !self.key_up))) {
        startClip(self, pyxa_idle1);
        // stand copies restingSprite into sprite right after this, so without this line the fidget
        // would be overwritten at once.
        self.restingSprite = pyxa_idle1;
    }
    if (self.sprite == pyxa_idle1 && animation_end(self)) {
        // A draw of 3 makes the next wait 180 unsteered calls.
        self.idleTimer = 60 * randomInt(2, 4);
        self.animFrame = 0;
        self.restingSprite = skin_pyxa;
    }
}

void stand(Player& self) {
    // Crouching returns before fidget is reached, so the idle timer does not run down meanwhile.
    if (self.key_down && !self.key_left && !self.key_right) {
        self.sprite = Pose{player_anim_crouch, player_anim_crouchMAX, player_anim_crouchEX}.of(self);
        return;
    }
    if (self.fullRez()) {
        self.restingSprite = self.hyperForm() ? skin_pyxaEX : skin_pyxaMAX;
    } else {
        fidget(self);
    }
    self.sprite = self.restingSprite;
}

void animateFreeOnGround(Player& self) {
    constexpr Pose skid{player_anim_skid, player_anim_skidMAX, player_anim_fly_idleEX};
    constexpr Pose crouchSkid{player_anim_crouch_skid, player_anim_crouch_skidMAX, player_anim_fly_idleEX};

    const bool jumping = self.key_jump || self.queueJump;
    // At rest she stands, unless a jump is pending or she has no control. In motion she skids when
    // her heading is not the direction held, which includes holding none.
    if (self.velX == 0) {
        if (!jumping && self.hasControl) stand(self);
    } else if (sign(self.velX) != self.heldX() && !self.forceRun && !touching<oWind>(self)) {
        // A low gap locks the controls, and she must stay down all the same.
        self.sprite = (self.key_down || self.inCranny ? crouchSkid : skid).of(self);
        stopSound(snStep);
    }
    // Comes last so that it replaces a stand or a skid, and the frame is set to 0 on each call,
    // which holds the pose at its start.
    if (jumping && self.jumpPrep > 0) {
        self.sprite = Pose{player_anim_jump, player_anim_jumpMAX, player_anim_jumpEX}.of(self);
        self.animFrame = 0;
    }
}

Pose groundDashPose(const Player& self) {
    if (self.dashDodge) return {player_anim_skid, player_anim_skidMAX, sResonanceBreaker_ChargeEX};
    if (self.elecHomingDash) return {player_anim_jump_spin, player_anim_jumpMAX};
    return {player_anim_dash, player_anim_dashMAX, player_anim_dash_groundEX};
}

void animateOnGround(Player& self) {
    self.animSpeed = 1;
    if (self.velX != 0 || self.forceRun) {
        // The running sprite goes in first; a skid, a jump or a dash below may write over it.
        startClip(self, self.runningSprite);
        // A forced run without control keeps the running sprite and makes no footsteps here.
        if (self.forceRun && !self.hasControl) return;
        if (objectOnscreen(self) && !here().titleScreen && self.state != PLAYER_STATE_DASH) playFootstep(self);
    } else if (!self.fullRez()) {
        // Set afresh on each call at rest, which is why fidget puts pyxa_idle1 back for as long as
        // it lasts.
        self.restingSprite = self.key_up ? pyxa_lookUp : skin_pyxa;
    }

    if (self.state == PLAYER_STATE_FREE) animateFreeOnGround(self);
    if (self.state == PLAYER_STATE_DASH) self.sprite = groundDashPose(self).of(self);
}

// Other code puts plain poses into her sprite slots without asking how charged she is.
void matchCharge(Player& self) {
    Sprite& sprite = self.sprite;
    // In hyper form at full charge, player_anim_jump_spin becomes player_anim_jumpEX here, and the
    // tests below leave that alone.
    if (self.fullRez() && sprite == player_anim_jump_spin) {
        sprite = self.hyperForm() ? player_anim_jumpEX : player_anim_jumpMAX;
    }
    if (!self.hyperForm()) return;
    if (sprite == player_anim_jump_spin || sprite == player_anim_jumpMAX) sprite = player_anim_jump_spinEX;
    if (sprite == player_anim_crouch || sprite == player_anim_crouchMAX) sprite = player_anim_crouchEX;
}

void pickSprite(Player& self) {
    // During an attack the sprite stays as it was set elsewhere, though matchCharge still runs on
    // it.
    if (self.state == PLAYER_STATE_ATTACK) return;
    // The order decides: a hit or a wall comes before the rail, and the rail before other
    // gimmicks, so grinding uses railPose and not gimmickSprite. Flying counts as being in the air
    // even when she is on the ground.
    if (self.state == PLAYER_STATE_HIT) {
        self.sprite = self.fullRez() || self.rezPermaMax ? player_anim_hitMAX : player_anim_hit;
    } else if (self.state == PLAYER_STATE_CLING) {
        animateOnWall(self);
    } else if (inGimmick(self, PlayerGimmick_Grind)) {
        self.sprite = railPose(self).of(self);
    } else if (self.state == PLAYER_STATE_GIMMICK) {
        self.sprite = self.gimmickSprite;
    } else if (!self.onGround || flying(self)) {
        animateInAir(self);
    } else {
        animateOnGround(self);
    }
}

}  // namespace

void PlayerAnims(Player& self) {
    if (any<player_dead>()) return;
    // An override is shown exactly as given: it skips matchCharge as well, and the idle timer
    // stands still.
    if (self.overrideSprite) {
        self.sprite = self.overrideSprite;
        return;
    }
    pickSprite(self);
    matchCharge(self);
}

}  // namespace qp
