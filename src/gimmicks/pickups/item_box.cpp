/*
 * Runs a box from its closed state to the gift inside. While closed it rides belts, falls, and can
 * be hit only after it has noticed her nearby. A hit breaks it, and the dead state leads to the
 * intangible one, in which standOpen() throws nodes or counts down to the gift. burst() then hands
 * over the power-up once and the box goes when its animation ends. The powerup field picks the
 * label and the gift, and may still change to nodes while the box stands open.
 */
#include "gimmicks/pickups/item_box.h"

#include "art/fx/common.h"
#include "art/gimmicks/containers.h"
#include "enemies/enemy.h"
#include "gimmicks/pickups/container.h"
#include "gimmicks/zones/conveyor.h"
#include "music/tunes.h"
#include "player/hurtbox.h"
#include "sound/combat.h"

namespace qp {
namespace {

struct Label {
    std::string_view name;
    Sprite sprite;
};

// The value of the power-up is the row number, so the rows must keep the order of the Powerup
// values, and a new one needs its row in the same place.
const Label& labelOf(Powerup powerup) {
    static constexpr Label labels[] = {
        {"node box", sMonitor},
        {"max box", sMonitorRez},
        {"invincibility", sMonitorInvinc},
        {"1up box", sMonitor1UP},
        {"magnet box", sMonitorMagnet},
        {"shield box", sMonitorShield},
        {"flameshield box", sMonitorShieldFlame},
        {"fake box", sMonitorFake},
    };
    return labels[static_cast<int>(powerup)];
}

// --- The power-ups ---

void showShieldGain(oPlayer& pyxa, Sprite flourish) {
    createEffect(pyxa.x, pyxa.y, pyxa.depth - 10, flourish, {.follow = pyxa});
    if (!any<oPlayerShield>()) spawn<oPlayerShield>(pyxa.x, pyxa.y, pyxa.depth - 1);
}

void giveShield(oPlayer& pyxa) {
    constexpr Real pitchPerPoint = 0.15;
    // Lifts a negative value to 0 first, so that the box is worth a full point.
    atLeast(pyxa.shieldHP, 0);
    if (pyxa.shieldHP < pyxa.maxHP) ++pyxa.shieldHP;
    pyxa.shielded = true;
    // Chosen before showShieldGain() makes a bubble, so her first shield sounds at pitch 1. With a
    // bubble already there and shieldHP now 3, it is 1 + 0.15 * 2 = 1.3.
    playSound(snShield, {.pitch = any<oPlayerShield>() ? 1 + pitchPerPoint * (pyxa.shieldHP - 1) : 1});
    showShieldGain(pyxa, sShieldGain);
}

void giveFlameShield(oPlayer& pyxa) {
    atLeast(pyxa.shieldHP, 1);
    pyxa.shielded = pyxa.shieldFlame = true;
    playSound(snShield);
    if (!any<oPlayerShield>()) showShieldGain(pyxa, sShieldGainFlame);
    // Has to follow showShieldGain(), so that a bubble made just now turns to flame as well.
    for (oPlayerShield& bubble : each<oPlayerShield>()) bubble.shieldType = oPlayerShield::Type::Flame;
}

void giveMaxRez(oPlayer& pyxa) {
    if (pyxa.state == PLAYER_STATE_HIT) pyxa.state = PLAYER_STATE_FREE;
    pyxa.rezPercent = 100;
    PlayerRestoreDashes(pyxa.maxDashes);
    atLeast(pyxa.recoveryFrames, pyxa.maxRecovery);
    pyxa.comboTimer = 3 * pyxa.maxComboTime;
    pyxa.key_dash = pyxa.key_punch = false;
}

void giveInvincibility(oPlayer& pyxa) {
    constexpr Real framesPerBox = 600, mostFrames = 1500;
    PlayerRestoreDashes(pyxa.maxDashes);
    atLeast(pyxa.recoveryFrames, pyxa.maxRecovery);
    // Must be read before the status is set below. Three boxes in quick succession give 600, then
    // nearly 1200, then the limit of 1500.
    const bool stacks = pyxa.status == PLAYER_STATUS_INVINCIBLE;
    pyxa.statusTimer = stacks ? min(pyxa.statusTimer + framesPerBox, mostFrames) : framesPerBox;
    pyxa.status = PLAYER_STATUS_INVINCIBLE;
    // A second box lets the tune play on and does not start it over.
    if (soundIsPlaying(mInvincible)) return;
    stopMusic();
    playMusic(mInvincible);
}

void monitorPowerup(const oMonitor& self) {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    switch (self.powerup) {
        case Powerup::Shield: return giveShield(*pyxa);
        case Powerup::FlameShield: return giveFlameShield(*pyxa);
        case Powerup::MaxRez: return giveMaxRez(*pyxa);
        case Powerup::Invincibility: return giveInvincibility(*pyxa);
        case Powerup::OneUp:
            pyxa->revives = 1;
            playSound(snRainbowNode);
            return;
        case Powerup::Fake:
            createExplosion(*pyxa, pyxa->x, pyxa->y, sExplosion,
                            {.size = 3, .damagePlayer = true, .damageEnemy = true});
            return;
        // A node box has already thrown its contents in spill() by the time it bursts.
        case Powerup::Nodes:
        case Powerup::Magnet: return;
    }
}

// --- The closed box ---

bool isSpoiled(const oMonitor& self) {
    const bool proof = self.hazardImmune || self.powerup == Powerup::OneUp || self.powerup == Powerup::Fake;
    // The HP test limits this to boxes that have not been broken, so a hazard cannot cut short a
    // payout.
    return self.HP > 0 && !proof && touching<class_hazard>(self);
}

void rideBelt(oMonitor& self) {
    constexpr Real friction = 0.8, clearance = 10;
    if (const auto* belt = touching<oConveyorBelt>(self, self.x, self.y + clearance)) {
        // Sideways movement is made below. The belt's vertical part is used by monitorMove(),
        // which adds addlY to the fall.
        self.addlX = belt->beltSpeed * belt->xDir;
        self.addlY = belt->beltSpeed * belt->yDir;
    } else {
        self.addlX *= friction;
    }
    // The wall test is made 10 higher, so that the floor or belt under the box does not count as a
    // wall.
    if (self.addlX != 0 && !CollisionCheck(self, self.x + self.addlX, self.y - clearance)) self.x += self.addlX;
}

void sleep(oMonitor& self) {
    self.intangible = true;
    self.state = ENEMY_STATE_INVINCIBLE;
}

// So that a stray blast or a screen-filling move does not open boxes that she has not found.
void wakeNearPlayer(oMonitor& self) {
    constexpr Real sightRange = 480;
    if (!any<oPlayer>() || !objectOnscreen(self)) {
        // This also forgets earlier damage: when she notices the box again, min() below brings 999
        // down to maxHP.
        self.HP = self.superArmor = 999;
        return sleep(self);
    }
    const std::optional<bool> noticed = noticesPlayer(self, sightRange);
    // No look was taken on this frame, so the box stays asleep or awake as it was.
    if (!noticed) return;
    if (!*noticed) return sleep(self);

    self.intangible = false;
    if (self.state == ENEMY_STATE_INVINCIBLE) self.state = ENEMY_STATE_FREE;
    self.HP = min(self.HP, self.maxHP);
    self.superArmor = 0;
}

void putOnLabel(oMonitor& self) {
    constexpr int mostNodes = 10;
    // Makes this a one-time step. A later change of powerup leaves the stored label alone, and the
    // 25 nodes paid in place of a Max Box are not cut to 10.
    if (self.powerupSprite) return;
    self.sprite = self.powerupSprite = labelOf(self.powerup).sprite;
    if (self.powerup == Powerup::Nodes) self.nodes = min(self.nodes, mostNodes);
}

// --- The open box ---

void spill(oMonitor& self) {
    if (self.nodes <= 0) {
        // Once the nodes are out, whatever is left of deadTimer is cut to 15 and counted down,
        // which leaves a short pause before the burst.
        self.deadTimer = min(self.deadTimer - 1, 15);
    } else if (self.nodeCD > 0) {
        --self.nodeCD;
    } else {
        tossNode(self.x, self.y, self.depth);
        --self.nodes;
        self.nodeCD = 2;
    }
}

// What she has no room for is paid in nodes instead.
void prepareGift(oMonitor& self) {
    constexpr int nodesForRez = 25;
    const oPlayer* pyxa = first<oPlayer>();
    if (pyxa && self.powerup == Powerup::Shield && pyxa->shielded && pyxa->shieldHP >= pyxa->maxHP) {
        self.powerup = Powerup::Nodes;
    } else if (pyxa && self.powerup == Powerup::MaxRez && pyxa->fullRez()) {
        self.powerup = Powerup::Nodes;
        self.nodes = nodesForRez;
    } else {
        --self.deadTimer;
        // Both counts have to run out before standOpen() lets the box burst, so the longer one
        // sets the wait.
        --self.nodes;
    }
}

void burst(oMonitor& self) {
    self.sprite = sMonitor_burst;
    self.animFrame = 0;
    playSound(snPunchDeep);
    // From here on standOpen() just waits for the animation, so the gift cannot be given twice.
    self.powerupGiven = true;
    monitorPowerup(self);
}

void standOpen(oMonitor& self) {
    if (self.powerupGiven) {
        if (animation_end(self)) destroy(self);
        return;
    }
    self.sprite = sMonitor_open;
    self.deactiveOverride = true;
    if (self.powerup == Powerup::Nodes) {
        spill(self);
    } else {
        prepareGift(self);
    }
    if (self.nodes <= 0 && self.deadTimer <= 0) burst(self);
}

}  // namespace

oMonitor::oMonitor() { stock(Powerup::Nodes); }

void oMonitor::stock(Powerup contents) {
    powerup = contents;
    sprite = labelOf(contents).sprite;
}

void oMonitor::create() {
    class_attackable::create();
    makeContainer(*this, 2);
    name = labelOf(powerup).name;
}

void oMonitor::step() {
    constexpr Real sureBreak = 99;
    if (gameIsPaused()) return;
    if (isSpoiled(*this)) {
        createEffect(x, y, depth, sPuff, {.scale = 2});
        return destroy(*this);
    }
    rideBelt(*this);
    // A broken box must be left out, because sleep() would overwrite its state and stop it from
    // paying out.
    if (state != ENEMY_STATE_DEAD && state != ENEMY_STATE_INTANGIBLE) wakeNearPlayer(*this);
    putOnLabel(*this);

    switch (state) {
        case ENEMY_STATE_HIT:
        // The damage of 99 is far above the 2 HP set in create(), so a single hit is enough.
        case ENEMY_STATE_HITDASH: return flinchInPlace(*this, sureBreak);
        case ENEMY_STATE_DEAD: state = ENEMY_STATE_INTANGIBLE; return;
        case ENEMY_STATE_INTANGIBLE: return standOpen(*this);
        default: return monitorMove(*this);
    }
}

void oMonitor::draw() { drawSelf(*this); }

void oMonitor1UP::create() {
    oMonitor::create();
    destroy(*this);
}

REGISTER_KIND(oMonitor, {.shownAs = "Node Box", .trainingItem = 1});
REGISTER_KIND(oMonitorRez, {.shownAs = "Max Box", .trainingItem = 3});
REGISTER_KIND(oMonitorInvinc, {.shownAs = "Invincibility", .trainingItem = 4});
REGISTER_KIND(oMonitorShield, {.shownAs = "Shield Box", .trainingItem = 2});
REGISTER_KIND(oMonitorShieldFlame);
REGISTER_KIND(oMonitorFake);
REGISTER_KIND(oMonitor1UP, {.shownAs = "1up Box", .trainingItem = 5});

}  // namespace qp
