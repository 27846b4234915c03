// What Pyxa is doing, what has come over her, and which shape she is in.
#pragma once

namespace qp {

// Picks the function that runs her each frame.
enum PlayerState {
    PLAYER_STATE_FREE = 0,
    PLAYER_STATE_WALLJUMP = 1,
    PLAYER_STATE_CLING = 4,
    PLAYER_STATE_SLIDE = 5,
    PLAYER_STATE_DASH = 6,
    PLAYER_STATE_ATTACK = 7,
    PLAYER_STATE_CHARGE = 8,
    PLAYER_STATE_RAILREQ = 9,
    PLAYER_STATE_GIMMICK = 10,
    PLAYER_STATE_HIT = 11,
    PLAYER_STATE_DEAD = 12,
    PLAYER_STATE_REVIVE = 13,
};

// A condition on top of the state. It lasts for `statusTimer` frames.
enum PlayerStatus {
    PLAYER_STATUS_NONE = 0,
    PLAYER_STATUS_INVINCIBLE = 1,
    PLAYER_STATUS_SUPER = 2,
    PLAYER_STATUS_HYPER = 3,  // the endless flight of the final battle
    PLAYER_STATUS_SLOW = 4,
    PLAYER_STATUS_LOWGRAV = 7,
    PLAYER_STATUS_FROZEN = 8,
};

// The numbers are rows of her palette.
enum PlayerForm {
    PLAYER_FORM_BASE,
    PLAYER_FORM_FIRE,
    PLAYER_FORM_ICE,
    PLAYER_FORM_WIND,
    PLAYER_FORM_ELEC,
    PLAYER_FORM_SHIELD,
    PLAYER_FORM_HYPER,
};

// Where a move is aimed. The two that fill the screen have no aim.
enum AttackDir {
    ATTACK_DIR_ULTIMATE = -2,
    ATTACK_DIR_MAXOUT = -1,
    ATTACK_DIR_NEUTRAL,
    ATTACK_DIR_SIDE,
    ATTACK_DIR_UP,
    ATTACK_DIR_DOWN,
};

// How a move knocks its target: as told, away from her, or toward a point in front of her.
enum HitboxType { HB_TYPE_DEFAULT, HB_TYPE_RADIAL, HB_TYPE_PULL };

}  // namespace qp
