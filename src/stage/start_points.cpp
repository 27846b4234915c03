// Markers that move the player to themselves as the room starts, each in its own modes.
#include "combat/attack.h"
#include "core/core.h"
#include "player/player.h"
#include "progress/modes.h"

namespace qp {
namespace {

void startAt(const Instance& marker, oPlayer& pyxa) {
    pyxa.x = marker.x;
    pyxa.y = marker.y;
    PlayerAttackReset(pyxa);
    pyxa.addlX = pyxa.addlY = 0;
    pyxa.state = PLAYER_STATE_FREE;
    camGotoInstant(marker.x, marker.y);
}

bool isRaceMode() {
    return isStageRush() || getGameMode() == GAME_MODE_QUICK_ATK || getGameMode() == GAME_MODE_THREAT_LEVEL_MAX;
}

// In debug mode.
struct debug_spawner : Zone {
    void roomStart() override {
        oPlayer* pyxa = first<oPlayer>();
        if (!pyxa || !game().debugMode) return;
        pyxa->x = x;
        pyxa->y = y;
    }
};

// In the modes that race through stages, until a checkpoint is reached.
struct timeAttack_spawner : Zone {
    void roomStart() override {
        oPlayer* pyxa = first<oPlayer>();
        if (pyxa && isRaceMode() && game().checkpointX <= 0 && !game().debugMode) startAt(*this, *pyxa);
    }
};

// In a boss rush, just before the boss.
struct bossRush_spawner : Zone {
    void roomStart() override {
        oPlayer* pyxa = first<oPlayer>();
        if (!pyxa || !isBossRush()) return;
        startAt(*this, *pyxa);
        pyxa->velX = pyxa->velY = 0;
    }
};

}  // namespace

REGISTER_KIND(debug_spawner);
REGISTER_KIND(timeAttack_spawner);
REGISTER_KIND(bossRush_spawner);

}  // namespace qp
