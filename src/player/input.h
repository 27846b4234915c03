// The one input layer. Whatever reads input derives from InputFlags, calls PlayerInputCheck once a step and then looks
// only at its own flags, which it is free to wipe or to forge.
#pragma once

#include "player/states.h"
#include "runtime/real.h"

namespace qp {

// What one read found. For directions and the dash the bare flag means held and `_tap` newly pressed; for the other
// buttons the bare flag is the press, and `_hold` follows from the next frame on.
struct InputButtons {
    bool key_left = false, key_right = false, key_up = false, key_down = false;
    bool key_left_tap = false, key_right_tap = false, key_up_tap = false, key_down_tap = false;
    int holdLeftTime = 0, holdRightTime = 0, holdUpTime = 0, holdDownTime = 0;
    bool lastPressedDir = false;  // an odd number of direction keys went down

    bool key_jump = false, key_jump_hold = false, key_jump_release = false;
    bool key_tapjump = false, key_tapjump_hold = false;  // the jump came from Up
    bool key_dash = false, key_dash_tap = false;
    bool key_punch = false, key_punch_hold = false;
    bool key_heavy = false, key_heavy_hold = false;
    int holdAttackTime = 0;
    bool key_super = false, key_super_hold = false, key_super_release = false;  // held includes the press
    bool key_confirm = false, key_back = false, key_start = false, key_start_hold = false;

    // The stance switch has no device behind it.
    bool key_form = false, key_form_hold = false, key_form_release = false;
    bool key_form_reset = false, key_form_restrict = false;

    // The right stick.
    int s_stickHorz = 0, s_stickVert = 0;
    AttackDir s_stickDir = ATTACK_DIR_NEUTRAL;

    // Presses kept for when they can be honoured. They are here so that a wipe forgets them too.
    bool queueAttack = false, queueHeavy = false, queueJump = false;

    // -1, 0 or 1. Opposite directions cancel, and down is positive.
    int heldX() const { return key_right - key_left; }
    int heldY() const { return key_down - key_up; }
};

struct InputFlags : InputButtons {
    int gamepadIndex = 0;
    bool controller = false;        // the gamepad is the active device
    bool hasControl = true;         // false makes the next read a wipe, and only that one
    bool holdAttackIgnore = false;  // suspends "hold to attack"
    bool restrictTapJump = false;   // the next gamepad read does not take Up for a jump
};

// Starts a reader afresh, on the keyboard.
void PlayerControlInit(InputFlags& self);
// Forgets every press, so that whatever happens next sees no stale one. Also ends the one-frame lock.
void PlayerButtonReset(InputFlags& self);
// Samples the devices.
void PlayerInputCheck(InputFlags& self);

}  // namespace qp
