/*
 * Takes the player from touching a goal to the next room. The touch sets playerHit, and from then
 * on timer and active, which goalStuff is handed along with the goal, choose the phase: runOut
 * while the timer is above zero, celebrate once it is spent and active is set. The result is
 * recorded once, at the start of the run-out. The other goals change when this sequence may start
 * and how she leaves, while oLevelTrans skips it and goes straight to leaveFor.
 */
#include "stage/goal.h"

#include "art/stage/goal.h"
#include "combat/attack.h"
#include "core/core.h"
#include "dialogue/cast/npc.h"
#include "dialogue/cutscene.h"
#include "music/tunes.h"
#include "player/player.h"
#include "progress/achievements.h"
#include "progress/modes.h"
#include "progress/records.h"
#include "progress/saves.h"
#include "progress/score.h"
#include "stage/arena/arena.h"
#include "stage/checkpoint_record.h"
#include "ui/hud/mini_hud.h"

namespace qp {
namespace {

Sound storyClearMusic() {
    using enum Room;
    switch (room()) {
        case zevuvBattle1: return {};
        case dozoridoAct3:
        case fireAct4:
        case groundAct4:
        case windAct4:
        case waterAct4: return mDistrictClear;
        case deraduBoss: return mDeraduClear;
        case finalBattle: return mFinalClear;
        default: return mStageClear;
    }
}

void lockCameraAbove(const Instance& goal) {
    camera().followLock = goal;
    camera().followOffY = -128;
}

// --- The records ---

void recordStoryClear() {
    if (game().roomType == ROOM_TYPE_STAGE) recordScore();
    if (const std::string_view id = here().achievements.goal; !id.empty()) unlockAchievement(id);
    // Saved last, so that the score and the achievement are already in place.
    SaveCurrentFile();
}

struct RushAchievements {
    std::string_view cleared, fast, flawless;
    Real fastFrames;
};

void grantRushAchievements(const RushAchievements& rush) {
    unlockAchievement(rush.cleared);
    // The limit is given in frames, at 3600 to the minute: 25 minutes are 90,000. A time equal to
    // the limit does not count as fast.
    if (records().mdCur_time < framesToMilliseconds(rush.fastFrames)) unlockAchievement(rush.fast);
    if (records().mdCur_loss <= 0) unlockAchievement(rush.flawless);
}

void recordModeClear() {
    constexpr int minute = 3600;
    records().mdCur_cleared = true;
    recordAltModeData();
    if (isBossRush()) grantRushAchievements({"ACH_BOSSRUSH", "ACH_BOSSRUSHTIME", "ACH_BOSSRUSHKO", 25 * minute});
    if (isStageRush()) grantRushAchievements({"ACH_STAGERUSH", "ACH_STAGERUSHTIME", "ACH_STAGERUSHKO", 36 * minute});
    SaveCurrentFile();
}

void recordClear() {
    if (!isAlternateGameMode()) {
        recordStoryClear();
    } else if (altModeFinalLevel()) {
        recordModeClear();
    }
}

// --- The sequence ---

void greetPlayer(oGoal& self, oPlayer& pyxa) {
    self.playerHit = pyxa.atGoal = true;
    // Meant for triggers that do not hold her in place. oGoalTrigAlt is an oGoalTrig too, but sets
    // goalInPlace and so is left out.
    if (!self.goalInPlace && touching<oGoalTrig>(pyxa)) pyxa.atReactorGoal = true;
    closeTextboxNow();
}

void runOut(oGoal& self) {
    if (self.camFocus) {
        camera().follow = self;
        lockCameraAbove(self);
    }
    for (oMiniHUD& hud : each<oMiniHUD>()) hud.visTime = hud.maxVisTime = 0;
    // runOut comes by in each step of the countdown, so the flag keeps the clear from being
    // recorded and saved again.
    if (!self.scoreRecorded) recordClear();
    self.scoreRecorded = true;
    goalStuff(self);
    for (fx_trail& trail : each<fx_trail>()) trail.hitstopIgnore = true;
}

void leaveFor(Room target) {
    // The checkpoint belongs to the room being left. After a goal, atGoal keeps this call from
    // moving the camera back to it.
    resetCheckpoints();
    SlideTrans(target);
}

void celebrate(oGoal& self) {
    if (game().htmlBuild) return leaveFor(self.target);
    showStageClear(self);
    // This is reached in each step while active is set. Waiting here keeps a slide in progress
    // from being started again, and the script from running during it.
    if (game().transTimer > 0) return;
    if (!self.postGoalScript) return leaveFor(self.target);

    score().frames = 0;
    score().endTransition = true;
    stopAllSounds();
    self.postGoalScript(self);
}

}  // namespace

oGoal::oGoal() {
    sprite = sGoal;
    clearMusic = mStageClear;
    deactiveOverride = true;
}

void oGoal::create() {
    GoalSequence::create();
    // The alternate modes keep the constructor's tune and the target that the goal already has.
    if (isAlternateGameMode()) return;
    clearMusic = storyClearMusic();
    const std::optional<Room> stage = records().levelID;
    // A stage that was already cleared leads back to the current world, unless the player wants to
    // go on automatically. Without a levelID the target stays.
    if (stage && stageCleared(*stage) && !globals().autoNextLevel) target = game().currentWorld;
}

void oGoal::roomStart() {
    if (game().roomType != ROOM_TYPE_STAGE) resetScore();
}

void oGoal::step() {
    // Also holds the sequence back while a scene runs that postGoalScript has started, so the
    // script is not called again meanwhile.
    if (cutscene().cutsceneActive) return;
    if (oPlayer* pyxa = touching<oPlayer>(*this); pyxa && !playerHit) greetPlayer(*this, *pyxa);
    if (!playerHit) {
        // The view is widened by the goal's drawn width. A mirrored goal has a negative scale,
        // hence abs.
        if (camFocus) frameGoalWhenNear(*this, info(sprite).width * abs(scaleX));
        return;
    }
    if (timer > 0 || active) game().canPause = false;
    if (timer > 0) runOut(*this);
    // Not an else: the timer is read again after runOut, so if it has just run out the celebration
    // starts in this same step.
    if (active && timer <= 0) celebrate(*this);
}

oGoalTrig::oGoalTrig() {
    shapeAsZone(*this);
    // frameGoalWhenNear lets the camera go whenever its goal is far off. A trigger that called it
    // too could undo the lock that a reactor in the same room has set.
    camFocus = false;
}

void oGoalTrig::step() {
    if (trigger_active) oGoal::step();
}

void oGoalTrig::draw() { drawInDebugMode(*this); }

void oGoalTrigAlt::create() {
    if (!isAlternateGameMode()) return destroy(*this);
    oGoalTrig::create();
    goalInPlace = teleportPlayer = true;
}

void oGoalTrigAlt::step() {
    // Once set it stays set, and the base step right after it can take the same touch as the goal
    // being reached.
    if (!gameIsPaused() && touching<oPlayer>(*this) && !arenaOf(*this)) trigger_active = true;
    oGoalTrig::step();
}

void oGoalAlt::create() {
    if (!isAlternateGameMode()) return destroy(*this);
    oGoal::create();
    goalInPlace = teleportPlayer = freezePlayer = true;
}

void oLevelTrans::step() {
    if (oPlayer* pyxa = touching<oPlayer>(*this); pyxa && !gameIsPaused() && !backerRoomIsWhitedOut()) {
        stopMusic();
        active = true;
        PlayerAttackReset(*pyxa);
        pyxa->grav = pyxa->velX = pyxa->velY = 0;
        pyxa->iFrames = true;
        pyxa->hasControl = false;
        pyxa->state = PLAYER_STATE_FREE;
    }
    // active stays set, so she leaves even if she no longer touches the area.
    if (active) leaveFor(destination);
}

REGISTER_KIND(oGoal);
REGISTER_KIND(oGoalTrig);
REGISTER_KIND(oGoalTrigAlt);
REGISTER_KIND(oGoalAlt);
REGISTER_KIND(oLevelTrans);

void frameGoalWhenNear(const Instance& goal, Real extraMargin) {
    constexpr Real nearDistance = 224;
    const oPlayer* pyxa = first<oPlayer>();
    if (pyxa && objectOnscreen(goal, extraMargin) && gapBetween(goal, *pyxa) <= nearDistance)
        return lockCameraAbove(goal);
    // Clears the lock whoever set it, so two goals that call this in one step compete and the
    // later one wins.
    camera().followLock = {};
    camera().followOffX = camera().followOffY = 0;
}

void leadOnFromTheAct(oGoal& goal) {
    const RoomFacts& act = here();
    // From act 2 this looks for act 3. Without a next act, or with the option off, the hub is
    // taken, and without a hub the goal keeps its target.
    const std::optional<Room> next = act.district ? actOf(*act.district, act.act + 1) : std::nullopt;
    goal.target = globals().autoNextLevel && next ? *next : act.hub.value_or(goal.target);
}

}  // namespace qp
