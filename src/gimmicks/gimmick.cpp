/*
 * Lends the player to a gimmick script and takes her back. Her state and gimmickScript belong
 * together: startGimmick sets both, PlayerState_Gimmick runs the script once a frame, and
 * endGimmick clears both. The questions about her look at the first player, while the freezes and
 * resets without a parameter go through every player. The scripts at the end are for scenes, and
 * set their values anew on each frame for as long as they run.
 */
#include "gimmicks/gimmick.h"

#include "art/pyxa/poses.h"
#include "combat/attack.h"

namespace qp {
namespace {

bool playerIsIn(Script<Player> gimmick) {
    const oPlayer* pyxa = first<oPlayer>();
    return pyxa && inGimmick(*pyxa, gimmick);
}

void groundFlight(Player& self) {
    self.hyperFlight = false;
    // Both are set, as drill and scene scripts copy baseGrav back into grav and would otherwise
    // bring the gravity of her flight back.
    self.grav = self.baseGrav = self.constDefGrav;
    self.gravTimer = 0;
}

}  // namespace

bool startGimmick(Player& self, Script<Player> gimmick) {
    if (inGimmick(self, PlayerGimmick_Portal)) return false;
    self.state = PLAYER_STATE_GIMMICK;
    self.gimmickScript = gimmick;
    // The count starts over even if the same gimmick already has her.
    self.gimmickFrames = 0;
    return true;
}

// Call it before startGimmick, which overwrites the state that is tested here.
void interruptPlayer(Player& self) {
    if (self.state == PLAYER_STATE_ATTACK) PlayerAttackReset(self);
    if (self.state == PLAYER_STATE_DASH) PlayerDashReset(self);
}

void endGimmick(Player& self) {
    self.state = PLAYER_STATE_FREE;
    self.gimmickScript = {};
}

void PlayerState_Gimmick(Player& self) {
    // A gimmick state without a script gives her back instead of calling nothing.
    if (!self.gimmickScript) {
        self.gimmickFrames = 0;
        return endGimmick(self);
    }
    self.gimmickScript(self);
    // Counted after the call, so a script normally sees 0 on its first run. If one script hands
    // her to another from inside, the new one starts at 1.
    ++self.gimmickFrames;
}

bool PlayerIsGrinding() { return playerIsIn(PlayerGimmick_Grind); }
bool PlayerIsDrilling() { return playerIsIn(PlayerGimmick_Drill); }
bool PlayerIsWarping() { return playerIsIn(PlayerGimmick_Portal); }
bool PlayerIsHyperHit() { return playerIsIn(EXGimmick_HyperHit); }

bool PlayerIsBoarding() {
    const oPlayer* pyxa = first<oPlayer>();
    return pyxa && pyxa->state == PLAYER_STATE_GIMMICK &&
           (pyxa->gimmickScript == PlayerGimmick_Board || pyxa->boardGrinding);
}

bool PlayerIsHyper() {
    const oPlayer* pyxa = first<oPlayer>();
    return pyxa && pyxa->hyperForm();
}

void PlayerFreeze() {
    for (oPlayer& self : each<oPlayer>()) {
        self.velX = self.velY = self.addlX = self.addlY = 0;
        // The rides work out her velocity from these on each frame, as the drill does from
        // drillSpeed. Zeroing velX and velY alone would let them set her moving again.
        self.boardSpeed = self.drillSpeed = self.grindSpeed = 0;
        self.isJumping = false;
        self.grav = 0;
        atLeast(self.gravTimer, 3);
        atLeast(self.windIgnoreFrames, 3);
    }
}

void PlayerComboFreeze(Player& self) {
    self.comboTimer = self.maxComboTime;
    self.rezMaxedTimePercent = 100;
    self.rezMaxedTimeDecay = 0;
}

void PlayerResetHyper() {
    for (oPlayer& self : each<oPlayer>()) {
        self.form = PLAYER_FORM_BASE;
        self.hyperNodeTick = false;
        groundFlight(self);
    }
}

void PlayerResetHyperFlight() {
    for (oPlayer& self : each<oPlayer>()) {
        groundFlight(self);
        // Cuts off a climb: a velY of -10 becomes 1, while a fall at 5 stays as it is.
        atLeast(self.velY, 1);
    }
}

void PlayerGimmick_GenericNoControl(Player& self) {
    self.noControlFrames = 5;
    self.hasControl = false;
    // Emptying spriteTo makes the change happen once. After that the new sprite stays until the
    // caller names another.
    if (self.spriteTo && animation_end(self)) self.sprite = std::exchange(self.spriteTo, {});
    self.gimmickSprite = self.sprite;
}
NAME_SCRIPT(PlayerGimmick_GenericNoControl, "NOCONTROL");

void PlayerGimmick_GenericFreezeState(Player& self) {
    self.hyperNodeTick = false;
    // This stops every player, not only `self`.
    PlayerFreeze();
    PlayerComboFreeze(self);
    self.gimmickSprite = self.sprite;
}

void PlayerGimmick_CutsceneOffscreen(Player& self) {
    PlayerGimmick_GenericFreezeState(self);
    self.nodes = 99;
    self.x = self.xStart;
    self.y = self.yStart;
    self.ignoreCollision = true;
    self.hasControl = false;
    self.noControlFrames = 9999;
    self.cutscene = true;
    // baseGrav stays 0 after the script has ended, until something sets it again, as groundFlight
    // does.
    self.grav = self.baseGrav = 0;
}

void PlayerGimmick_ReactorGoal(Player& self) {
    self.hasControl = false;
    self.noControlFrames = 1000;
    self.gimmickSprite = self.fullRez() ? player_anim_run_fastestMAX : player_anim_run_fastest;
    self.grav = self.baseGrav;
    self.velX = self.addlX = 2 * self.walkSpeed;
    self.forceRun = false;
    self.face(1);
    self.forceDir = 1;
}

}  // namespace qp
