/*
 * Turns keyboard, mouse and gamepad into the flags that one InputFlags carries for a step.
 * PlayerInputCheck reads the keys first even while the gamepad is active, then settles which
 * device counts. If that is the gamepad, PlayerControllerCheck writes its own readings over those
 * of the keys. Within a read, presses are found before holds, since a hold leaves out the frame of
 * its press, and the repeats for held attacks come after both. The hold counters live in the flags
 * and carry over from step to step, so each may be advanced only once a step.
 */
#include "player/input.h"

#include "core/game_system.h"
#include "player/player.h"
#include "ui/bindings.h"

namespace qp {
namespace {

// Some conveniences are only for playing, and would get in the way of a menu.
bool isPlayer(const InputFlags& self) { return &self == first<oPlayer>(); }

bool either(bool (*test)(Key), Key a, Key b) { return test(a) || test(b); }

// The first held frame gives 1 and a release gives 0, so a count of exactly 1 marks a new press.
// readPadDirections relies on that.
void countHold(int& frames, bool held) { frames = held ? frames + 1 : 0; }

void countHeldDirections(InputFlags& self) {
    countHold(self.holdLeftTime, self.key_left);
    countHold(self.holdRightTime, self.key_right);
    countHold(self.holdUpTime, self.key_up);
    countHold(self.holdDownTime, self.key_down);
}

// A step with a real punch or heavy press is turned down here, because the repeaters assign
// key_punch and key_heavy outright and would wipe that press.
bool repeatsAttacks(const InputFlags& self) {
    return globals().punchHold && !self.holdAttackIgnore && !self.key_punch && !self.key_heavy && isPlayer(self);
}

// Stays with the current slot while it is connected, otherwise takes the lowest connected one.
// With no gamepad at all the index is left as it was.
void findPad(InputFlags& self) {
    if (padConnected(self.gamepadIndex)) return;
    for (int slot = 0; slot < padSlots; ++slot) {
        if (!padConnected(slot)) continue;
        self.gamepadIndex = slot;
        return;
    }
}

// --- Keyboard and mouse ---

void readFixedKeys(InputFlags& self) {
    self.key_confirm = either(keyPressed, Key::Enter, Key::Space);
    self.key_start = keyPressed(Key::Escape);
    self.key_start_hold = keyHeld(Key::Escape);
    self.key_back = keyPressed(Key::Backspace);

    self.key_left = either(keyHeld, Key::Left, Key::A);
    self.key_right = either(keyHeld, Key::Right, Key::D);
    self.key_up = either(keyHeld, Key::Up, Key::W);
    self.key_down = either(keyHeld, Key::Down, Key::S);
    // Taps come from the keys themselves, so pressing A while Left is still held is a new tap. On
    // the gamepad the direction has to be let go first.
    self.key_left_tap = either(keyPressed, Key::Left, Key::A);
    self.key_right_tap = either(keyPressed, Key::Right, Key::D);
    self.key_up_tap = either(keyPressed, Key::Up, Key::W);
    self.key_down_tap = either(keyPressed, Key::Down, Key::S);
    self.lastPressedDir = (self.key_left_tap + self.key_right_tap + self.key_up_tap + self.key_down_tap) % 2 == 1;
}

void readBoundKeys(InputFlags& self) {
    const KeyboardBindings& keys = bindings();
    self.key_jump = either(keyPressed, keys.k_jump, keys.k_jump2);
    // Needs key_jump from the line above. Pressing the second jump key while the first is held
    // counts as a press, and interrupts the hold for that frame.
    self.key_jump_hold = either(keyHeld, keys.k_jump, keys.k_jump2) && !self.key_jump;
    self.key_jump_release = either(keyReleased, keys.k_jump, keys.k_jump2) && !self.key_jump;
    self.key_dash = either(keyHeld, keys.k_dash, keys.k_dash2);
    self.key_dash_tap = either(keyPressed, keys.k_dash, keys.k_dash2);
    self.key_punch = either(keyPressed, keys.k_punch, keys.k_punch2);
    self.key_punch_hold = either(keyHeld, keys.k_punch, keys.k_punch2) && !self.key_punch;
    self.key_heavy = either(keyPressed, keys.k_heavy, keys.k_heavy2);
    self.key_heavy_hold = either(keyHeld, keys.k_heavy, keys.k_heavy2) && !self.key_heavy;
    self.key_super = either(keyPressed, keys.k_form, keys.k_form2);
    self.key_super_hold = either(keyHeld, keys.k_form, keys.k_form2);
    self.key_super_release = either(keyReleased, keys.k_form, keys.k_form2);
}

// The left half of a touch screen is for steering.
void readMouse(InputFlags& self) {
    const std::optional<MouseButton> button = bindings().m_heavy;
    // A click exactly on the middle of the screen still belongs to the left half. Leaving here
    // keeps what the keyboard found, and the lines below only add to it.
    if (!button || !anyMouseHeld() || mouseOnScreen().x <= screenWidth / 2 || !isPlayer(self)) return;
    self.key_heavy |= mousePressed(*button);
    self.key_heavy_hold |= mouseHeld(*button);
}

void repeatHeldKeys(InputFlags& self) {
    constexpr int punchInterval = 10, heavyInterval = 20;

    if (!repeatsAttacks(self)) return;
    // Counting starts the frame after the press, so a held punch repeats on counts 10, 20, 30 and
    // a held heavy on 20, 40. Both share this count, so with both held they coincide on 20.
    countHold(self.holdAttackTime, self.key_punch_hold || self.key_heavy_hold);
    self.key_punch = self.key_punch_hold && self.holdAttackTime % punchInterval == 0;
    self.key_heavy = self.key_heavy_hold && self.holdAttackTime % heavyInterval == 0;
}

// --- Gamepad ---

void readPadDirections(InputFlags& self, int slot) {
    // Up and down answer to a slightly smaller tilt than left and right. With a deadzone of 0.3, a
    // tilt of 0.28 counts as up but not as left.
    const Real deadX = bindings().stick_deadzone, deadY = deadX - 0.025;
    const Real tiltX = padAxis(slot, PadAxis::LeftX), tiltY = padAxis(slot, PadAxis::LeftY);
    self.key_left = tiltX < -deadX || padHeld(slot, PadButton::Left);
    self.key_right = tiltX > deadX || padHeld(slot, PadButton::Right);
    self.key_up = tiltY < -deadY || padHeld(slot, PadButton::Up);
    self.key_down = tiltY > deadY || padHeld(slot, PadButton::Down);

    // A stick has no press event, so taps are taken from the hold counts. This also means that
    // passing from the stick to the directional buttons without a gap is not a second tap.
    countHeldDirections(self);
    self.key_left_tap = self.holdLeftTime == 1;
    self.key_right_tap = self.holdRightTime == 1;
    self.key_up_tap = self.holdUpTime == 1;
    self.key_down_tap = self.holdDownTime == 1;
}

void readPadButtons(InputFlags& self, int slot) {
    const PadBindings& pad = bindings();
    const auto pressed = [slot](auto... buttons) { return (padPressed(slot, buttons) || ...); };
    const auto held = [slot](auto... buttons) { return (padHeld(slot, buttons) || ...); };
    const auto released = [slot](auto... buttons) { return (padReleased(slot, buttons) || ...); };

    self.key_punch = pressed(pad.b_punch, pad.b_punch2);
    self.key_punch_hold = held(pad.b_punch, pad.b_punch2) && !self.key_punch;
    self.key_dash = held(pad.b_dash, pad.b_dash2);
    self.key_dash_tap = pressed(pad.b_dash, pad.b_dash2);
    self.key_jump = pressed(pad.b_jump, pad.b_jump2);
    self.key_jump_hold = held(pad.b_jump, pad.b_jump2) && !self.key_jump;
    self.key_jump_release = released(pad.b_jump, pad.b_jump2) && !self.key_jump;
    self.key_heavy = pressed(pad.b_heavy);
    self.key_heavy_hold = held(pad.b_heavy) && !self.key_heavy;

    // Confirm, back and start are fixed buttons, so rebinding the attacks or the jump leaves them
    // alone.
    self.key_confirm = pressed(PadButton::FaceBottom);
    self.key_back = pressed(PadButton::FaceRight);
    self.key_start = pressed(PadButton::Start, PadButton::Select);
    self.key_start_hold = held(PadButton::Start, PadButton::Select);

    self.key_super = pressed(pad.b_form);
    self.key_super_hold = held(pad.b_form);
    self.key_super_release = released(pad.b_form);
    self.key_form = self.key_form_hold = self.key_form_release = self.key_form_reset = self.key_form_restrict = false;
}

// By the game's clock, not from the press.
void repeatHeldButtons(InputFlags& self) {
    constexpr int punchInterval = 15, heavyInterval = 20;

    if (!repeatsAttacks(self)) return;
    // The first repeat can follow the press by anything from 1 to 15 frames. A punch pressed on
    // frame 100 repeats on 105, then on 120.
    self.key_punch = self.key_punch_hold && game().frames % punchInterval == 0;
    self.key_heavy = self.key_heavy_hold && game().frames % heavyInterval == 0;
}

// Has to follow readPadDirections, which supplies Up, and readPadButtons, which would overwrite
// the jump flags that are added to here.
void takeUpForJump(InputFlags& self) {
    const bool enabled = bindings().tap_jumpC && isPlayer(self);
    self.key_tapjump = enabled && self.key_up_tap;
    self.key_tapjump_hold = enabled && self.key_up;
    // The restriction is used up only by a read in which Up may jump at all; otherwise it waits.
    // The tapjump flags are set even when the jump itself is withheld.
    if (!enabled || std::exchange(self.restrictTapJump, false)) return;
    self.key_jump |= self.key_tapjump;
    self.key_jump_hold |= self.key_tapjump_hold;
}

// A direction, once taken, holds until the stick is nearly back in the middle.
void readRightStick(InputFlags& self, int slot) {
    // With a deadzone of 0.3, a sideways tilt must pass 0.35 to be taken. Falling back to 0.25
    // keeps ATTACK_DIR_SIDE, and at 0.15 it becomes neutral.
    const Real sideways = bindings().stick_deadzone + 0.05, centred = bindings().stick_deadzone - 0.1;
    const Real tiltX = padAxis(slot, PadAxis::RightX), tiltY = padAxis(slot, PadAxis::RightY);
    self.s_stickHorz = abs(tiltX) > sideways ? sign(tiltX) : 0;
    self.s_stickVert = abs(tiltY) > centred ? sign(tiltY) : 0;

    // Up and down are looked at first and need less tilt, so a diagonal gives a vertical attack.
    if (self.s_stickVert != 0) {
        self.s_stickDir = self.s_stickVert < 0 ? ATTACK_DIR_UP : ATTACK_DIR_DOWN;
    } else if (self.s_stickHorz != 0) {
        self.s_stickDir = ATTACK_DIR_SIDE;
    } else if (abs(tiltX) <= centred) {
        self.s_stickDir = ATTACK_DIR_NEUTRAL;
    }
}

void PlayerControllerCheck(InputFlags& self, int slot) {
    readPadDirections(self, slot);
    readPadButtons(self, slot);
    repeatHeldButtons(self);
    takeUpForJump(self);
    readRightStick(self, slot);
}

// Whichever was touched last is the active one.
void switchDevice(InputFlags& self) {
    if (self.controller) {
        // The keys were already read this step, so the press that brings the keyboard back is
        // itself not lost.
        self.controller = !anyKeyPressed();
    } else if (gamepad_is_active(self.gamepadIndex)) {
        // Drops what the keys left behind, hold counts included, so a direction already held on
        // the gamepad starts at 1 and gives a tap in this same step.
        PlayerButtonReset(self);
        self.controller = true;
    }
}

}  // namespace

void PlayerControlInit(InputFlags& self) {
    self.gamepadIndex = 0;
    self.controller = false;
    self.holdAttackIgnore = false;
    PlayerButtonReset(self);
}

void PlayerButtonReset(InputFlags& self) {
    // Only the InputButtons part is replaced. The gamepad slot, the active device and the two
    // settings for held attacks and Up jumps survive a wipe.
    static_cast<InputButtons&>(self) = {};
    self.hasControl = true;
}

void PlayerInputCheck(InputFlags& self) {
    // Nothing is sampled on this step, so the active device cannot change either.
    if (!self.hasControl) return PlayerButtonReset(self);

    findPad(self);
    readFixedKeys(self);
    readBoundKeys(self);
    // Left out while the gamepad is active, because idle keys would set the direction counts to 0
    // each step and a held stick would then tap on every frame.
    if (!self.controller) {
        self.s_stickHorz = self.s_stickVert = 0;
        self.s_stickDir = ATTACK_DIR_NEUTRAL;
        countHeldDirections(self);
        readMouse(self);
    }
    repeatHeldKeys(self);

    switchDevice(self);
    if (self.controller) {
        PlayerControllerCheck(self, self.gamepadIndex);
    } else {
        // Up never stands for a jump on the keyboard, so whatever the gamepad left in these is
        // cleared when the keys take over.
        self.key_tapjump = self.key_tapjump_hold = false;
    }
}

}  // namespace qp
