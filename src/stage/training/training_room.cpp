/*
 * Carries out what the training menu asks for. The menu's functions only write switches and
 * requests into the one controller, and its step acts on them while there is a player. A request
 * stays flagged until the room has space for it. Asked-for enemies come before automatic ones in
 * the step, so a fresh one already counts when the automatic spawn looks for its kind.
 */
#include "stage/training/training_room.h"

#include "combat/attack.h"
#include "core/core.h"
#include "core/pause.h"
#include "enemies/ko.h"
#include "gimmicks/pickups/item_box.h"
#include "gimmicks/pickups/node.h"
#include "music/tunes.h"
#include "player/player.h"
#include "stage/training/sandbag.h"

namespace qp {
namespace {

constexpr int mostEnemies = 5, mostItems = 10;
constexpr Real dodgeLongReady = -420;

controller_training& trainer() { return the<controller_training>(); }

void applySwitches(const controller_training& self, oPlayer& pyxa) {
    if (self.instantCD) {
        pyxa.dashCD = 0;
        pyxa.dashes = pyxa.maxDashes;
        pyxa.dodgeCD = dodgeLongReady;
    }
    if (self.infPlayerHP) pyxa.HP = pyxa.maxHP;
    if (self.infEnemyHP) {
        // This may stand far above maxHP, which is why trainingSetInfEnemyHP has to cut it back.
        for (class_enemy& enemy : each<class_enemy>()) enemy.HP = 999;
    }
}

bool hasRoomForEnemy(const controller_training& self) {
    return self.enemyToSpawn && countOf<class_enemy>() < mostEnemies;
}

// The first stands at the controller, and the others in a row beside it.
void spawnRequestedEnemy(controller_training& self) {
    constexpr Real rowX[mostEnemies - 1] = {460, 560, 752, 852}, rowY = 208;
    if (!self.controlSpawn || !hasRoomForEnemy(self)) return;
    const int present = countOf<class_enemy>();
    // The place follows from the count: with one enemy present the next stands at rowX[0], 460,
    // and with four at rowX[3], 852. hasRoomForEnemy keeps the index in range. If mostEnemies
    // grows, rowX needs more entries, since the ones left out would be 0.
    spawn(self.enemyToSpawn, present > 0 ? rowX[present - 1] : self.x, present > 0 ? rowY : self.y, self.depth);
    self.controlSpawn = false;
}

void replaceBeatenEnemy(controller_training& self) {
    // It waits until no enemy of the chosen kind and no beaten body is left. The countdown moves
    // only in steps that pass this test, so an interruption holds it where it is and does not
    // start it over.
    if (!self.autoSpawn || !hasRoomForEnemy(self) || first(self.enemyToSpawn) || any<enemy_dead>()) return;
    if (self.spawnCD > 0) return countDown(self.spawnCD);
    spawn(self.enemyToSpawn, self.x, self.y, self.depth);
    self.spawnCD = self.maxSpawnCD;
}

void spawnRequestedItem(controller_training& self, const oPlayer& pyxa) {
    // The limit counts the chosen kind alone, whereas the one for enemies counts them all
    // together.
    if (!self.itemSpawn || !self.itemToSpawn || countOf(self.itemToSpawn) >= mostItems) return;
    spawn(self.itemToSpawn, pyxa.x, self.y, self.depth);
    self.itemSpawn = false;
}

void resetPlayer(oPlayer& pyxa) {
    PlayerAttackReset(pyxa);
    PlayerDashReset(pyxa);
    pyxa.x = pyxa.xStart;
    pyxa.y = pyxa.yStart;
    pyxa.velX = pyxa.velY = pyxa.addlX = pyxa.addlY = 0;

    pyxa.status = PLAYER_STATUS_NONE;
    pyxa.form = PLAYER_FORM_BASE;
    pyxa.statusTimer = pyxa.revives = pyxa.revFrames = 0;
    pyxa.revived = false;
    pyxa.nodes = pyxa.comboTimer = pyxa.rezPercent = 0;
    pyxa.HP = pyxa.maxHP;
    pyxa.dashes = pyxa.maxDashes;
    pyxa.dodgeCD = dodgeLongReady;
}

}  // namespace

void controller_training::create() {
    spawn_controller::create();
    currentWorld = game().currentWorld;
    enemyToSpawn = kind<oSandbag>;
    itemToSpawn = kind<oMonitor>;
}

void controller_training::step() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    applySwitches(*this, *pyxa);
    spawnRequestedEnemy(*this);
    replaceBeatenEnemy(*this);
    spawnRequestedItem(*this, *pyxa);
}

REGISTER_KIND(controller_training);

void trainingSetHub(int index, Room hub) {
    game().currentWorld = trainer().currentWorld = hub;
    trainer().idxCurrentHub = index;
    trainer().idxLastEnemySpawned = 0;
    resetTrainingRoom();
}

void trainingSpawnEnemy(int index, Kind enemy) {
    // The sandbag makes way for the chosen enemy, while other enemies stay. The request is a flag
    // and not a count, so two choices made before the next step bring one enemy, of the later
    // kind.
    destroyAll<oSandbag>();
    trainer().enemyToSpawn = enemy;
    trainer().controlSpawn = true;
    trainer().idxLastEnemySpawned = index;
}

void trainingSpawnItem(int index, Kind item) {
    trainer().itemToSpawn = item;
    trainer().itemSpawn = true;
    trainer().idxLastItemSpawned = index;
}

void trainingSetInfEnemyHP(bool on) {
    trainer().infEnemyHP = on;
    if (on) return;
    // A sandbag whose maxHP is 15 drops from 999 to 15, and one already below its maximum keeps
    // what it has. The switch must be off by now, or the next step would raise them again.
    for (class_enemy& enemy : each<class_enemy>()) enemy.HP = min(enemy.HP, enemy.maxHP);
}

void clearTrainingEnemies() { destroyAll<class_enemy>(); }

void resetTrainingRoom() {
    // The rest is done even without a player. The switches and any request still waiting outlive
    // the reset.
    if (oPlayer* pyxa = first<oPlayer>()) resetPlayer(*pyxa);
    destroyAll<class_attackable>();
    // Bodies left lying would also hold back replaceBeatenEnemy.
    destroyAll<enemy_dead>();
    destroyAll<oNode>();
    resumeGameTraining();
    stopMusic();
    playMusic(the<game_sound>().mainBGM = mTraining);
    globals().hitstopFrames = 0;
}

}  // namespace qp
