#include "stage/checkpoint_record.h"

#include "core/core.h"
#include "player/player.h"

namespace qp {

void resetCheckpoints() {
    game_system& system = game();
    const oPlayer* pyxa = first<oPlayer>();
    if (system.hasCheckpoint() && pyxa && !pyxa->atGoal) camGotoCheckpoint();

    system.cutsceneSkip = system.finalPhaseIntro = false;
    system.checkpointX = system.checkpointY = system.noCheckpoint;
    system.checkpointTime = system.checkpointFrameTime = system.checkpointNodes = 0;
    system.checkpointPhase2 = false;
    system.checkpointBGShow.clear();
    system.checkpointBGHide.clear();
}

}  // namespace qp
