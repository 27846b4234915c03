// The Admiral runs on the plain enemy step, with a few lines of its own after it: it neither waits for an arena nor has
// a KO sequence, and goes down as any enemy does.
#include "bosses/admiral/admiral.h"

#include "art/bosses/admiral.h"
#include "art/roster/nitra/dragonfly.h"
#include "bosses/kit.h"
#include "sound/common.h"
#include "sound/roster/street.h"
#include "stage/arena/delayer.h"
#include "stage/hazards/beams.h"

namespace qp {
namespace {

// The arms' frame count runs from 0 up to 6, where animateArms sends it back. At speed 1 an arm
// gains 0.4 a step, so a pass from 0 takes about 15 steps, and at the resting speed of 0.5 about
// 30.
constexpr Real armLastIndex = 6, armRate = 0.4;

// Replaces the whole record, so nothing of the earlier pose stays behind, neither a stopped speed
// nor a shake. The pose plays once from frame 0, and from then on only from loopFrame to the end.
void setArm(AdmiralArm& arm, Sprite sprite, Real loopFrame, bool shakes) {
    arm = {.sprite = sprite, .index = 0, .speed = 1, .loopFrame = loopFrame, .shakes = shakes};
}

void animateArms(oAdmiral& self) {
    for (AdmiralArm* arm : {&self.armFront, &self.armBack}) {
        arm->index += armRate * arm->speed;
        // The end that counts depends on the direction: 6 going forward, 0 going backward. At
        // speed 0 neither test holds, so a stopped arm keeps its frame.
        const bool past = arm->speed > 0 ? arm->index >= armLastIndex : arm->speed < 0 && arm->index <= 0;
        if (past) arm->index = arm->loopFrame;
    }
}

// Called on each free step, so it must not restart a rest that is already running: the indices are
// carried over, and everything else returns to rest, with no shake and a loop from frame 0.
void restArms(oAdmiral& self) {
    constexpr Real restSpeed = 0.5;
    // Must come before the front sprite is overwritten below, as that sprite is what tells whether
    // the arms come from another pose. If they do, both start at 0 and swing in step.
    if (self.armFront.sprite != sAdmiral_armFront) self.armFront.index = self.armBack.index = 0;
    self.armFront = {.sprite = sAdmiral_armFront, .index = self.armFront.index, .speed = restSpeed};
    self.armBack = {.sprite = sAdmiral_armBack, .index = self.armBack.index, .speed = restSpeed};
}

void drawArm(const oAdmiral& self, const AdmiralArm& arm) {
    constexpr int jitter = 2;
    if (!arm.sprite) return;
    // Drawn afresh at each call and used for the picture only, so the shake never moves the
    // Admiral itself or the muzzle of its laser.
    const Real dx = arm.shakes ? randomInt(-jitter, jitter) : 0, dy = arm.shakes ? randomInt(-jitter, jitter) : 0;
    drawSprite(arm.sprite, arm.index, self.x + dx, self.y + dy, {.scaleX = self.scaleX, .scaleY = self.scaleY});
}

// Five nodes that drift in from beyond the right of the box: three in a row and two below between them.
void sendNodeRow(const oAdmiral& self) {
    constexpr Real ahead = 192, rowPitch = 64, gap = 32, drift = -9;
    // The row's height is a random multiple of 64 from the middle of the box: a draw of -3 puts
    // its top 192 above the middle, a draw of 2 puts it 128 below.
    const Real left = self.arenaRight + ahead, top = self.arenaMidY + rowPitch * randomInt(-3, 3);
    const std::pair<Real, Real> places[] = {{0, 0}, {gap, 0}, {2 * gap, 0}, {gap / 2, gap}, {gap * 1.5, gap}};
    for (const auto& [dx, dy] : places) {
        oNode& node = spawn<oNode>(left + dx, top + dy, self.depth);
        node.addlX = drift;
        node.addlY = 0;
        // They start 192 or more beyond the box, so they have to stay active out of view in order
        // to drift in.
        node.deactiveOverride = true;
    }
}

// --- The summon ---

struct Wave {
    int fewest, most;
    Real angle;
};
// Indexed by config, and so bound to the order of the cases in placeOf and of the poses in
// ADM_ATK_Summon: 90 flies up from below, 180 to the left, 215 down and to the left from above.
constexpr Wave waves[] = {{2, 4, 90}, {1, 3, 180}, {2, 5, 215}};

// Where a dragonfly of the pattern comes from. No two in a row come from the same place.
std::pair<Real, Real> placeOf(const oAdmiral& self, bool redraw) {
    switch (self.config) {
        // Columns 192 apart, the first of them 192 inside the left edge, and 160 under the ground:
        // a draw of 3 gives arenaLeft + 768.
        case 0: return {self.arenaLeft + 192 + 192 * randomInt(0, 7), self.arenaGroundY + 160};
        case 1: return {self.arenaRight + 96, self.arenaTopY + 128 + 128 * randomInt(0, 4)};
        default: {
            // Only this pattern heeds redraw: a second draw counts its columns from 448 further
            // left, so a repeated place is mostly replaced by one deeper in the box.
            const Real from = redraw ? self.arenaRight - 224 : self.arenaRight + 224;
            return {from - 224 * randomInt(0, 5), self.arenaTopY - 160};
        }
    }
}

void sendWave(oAdmiral& self) {
    constexpr Real riledSpeed = 14;
    playSound(snWooshBreak2);
    // Stops the front arm at the frame it has reached. It moves again when setArm or restArms next
    // rebuilds it.
    self.armFront.speed = 0;
    self.armBack.shakes = true;
    const Wave& wave = waves[self.config];
    // Only the place just before is remembered, and only within this wave, so a place can come up
    // again after another one.
    std::optional<std::pair<Real, Real>> last;
    for (int n = randomInt(wave.fewest, wave.most); n > 0; --n) {
        auto place = placeOf(self, false);
        while (last && place == *last) place = placeOf(self, true);
        last = place;
        auto& fly = spawn<oEnemyDragonFly_super>(place.first, place.second, self.depth - 10);
        fly.rotation = wave.angle;
        // The cast copies the box alone and leaves the rest of the dragonfly as it was made.
        static_cast<ArenaBox&>(fly) = self;  // by which it knows when it has flown for good
        if (self.lowHP()) fly.baseSpeed = riledSpeed;
    }
}

}  // namespace

oAdmiral::oAdmiral() { sprite = sAdmiral_body; }

void oAdmiral::create() {
    class_enemy::create();
    BossInit(*this);  // which keeps the depth it was placed at, behind Pyxa

    name = "The Admiral";
    deadOverride = false;
    setHealth(*this, 300);
    // Without gravity it hangs in the air. With no moveScript either, its moves come from the
    // glide toward xTarg and yTarg in its step.
    setGravity(*this, 0);
    breakResist = 0.25;
    breakForceExposed = breakExposed = true;
    setWeight(*this, 0);
    moveScript = {};
    aggroRange = 1024;
    // These are fixed places in the room, and the summon's places, the heights it holds at and the
    // rows of nodes are all measured from this box. If the arena is moved, they must change with
    // it.
    setEnemyArenaCoords(*this, 76800, 78080, 77000, 1440, 736, 1120);
    SetEnemySprites(*this, {.resting = sAdmiral_body, .hit = sAdmiral_hurt, .ko = {sAdmiral_KO}});
    attackSprite = sAdmiral_body;
    // It starts out holding where it was placed. The attack scripts change only yTarg, so it keeps
    // to this column.
    xTarg = x;
    yTarg = y;
    attackScript = ADM_ATK_Summon;
    armFront = {.sprite = sAdmiral_armFront};
    armBack = {.sprite = sAdmiral_armBack};
    setAttackCooldown(*this, 90);
    // Also scales the laser: the muzzle offsets of 110 and 28 become 220 and 56.
    size = 2;
    ignoreCollision = true;
}

void oAdmiral::step() {
    constexpr Glide hold{.rate = 5, .minSpeed = 5, .snapDist = 15};
    constexpr Real riledCooldown = 45;
    if (enemyMustWait(*this)) return;
    // Runs the current attack script, so the arms and targets set there are already used further
    // down in this same step. It can also destroy the Admiral, hence the test that follows.
    class_enemy::step();
    if (isDestroyed()) return;

    // The order of the two tests matters: the timer counts down only while it is in view and waits
    // otherwise. Standing before the return for hits, it also runs on while the Admiral is struck.
    if (objectOnscreen(*this) && --nodeSpawnTimer <= 0) {
        sendNodeRow(*this);
        nodeSpawnTimer = maxNodeSpawnTimer;
    }
    // The arms are hidden while the body shows its hit or KO sprite. Once it is free again,
    // restArms finds the front sprite missing and starts both from frame 0.
    if (state == ENEMY_STATE_HIT || state == ENEMY_STATE_DEAD) {
        armFront.sprite = armBack.sprite = {};
        return;
    }
    if (x != xTarg || y != yTarg) EnemyGotoPosition(*this, xTarg, yTarg, hold);
    if (lowHP()) maxAttackCD = riledCooldown;
    // Chosen a frame before the enemy step starts it: a laser only ever follows a summon.
    if (attackCD == 1) {
        // From half health on the two therefore alternate, since a laser in attackScript makes the
        // next one a summon. The choice hangs on attackCD passing through exactly 1; if it did
        // not, the last script would stay.
        const bool laserNext = attackScript == EnemyScript(ADM_ATK_Summon) && lowHP();
        attackScript = laserNext ? EnemyScript(ADM_ATK_Laser) : EnemyScript(ADM_ATK_Summon);
    }
    // Only when free, or it would overwrite the poses that the attack scripts set.
    if (state == ENEMY_STATE_FREE) restArms(*this);
    animateArms(*this);
}

void oAdmiral::draw() {
    drawArm(*this, armBack);
    class_enemy::draw();
    drawArm(*this, armFront);
}

void oAdmiral::cleanUp() {
    class_enemy::cleanUp();
    // Clears every delayer there is, not just those of one arena.
    for (oBossArenaDelayer& delayer : each<oBossArenaDelayer>()) destroy(delayer);
}

REGISTER_KIND(oAdmiral, {.shownAs = "The Admiral"});

// Waves come at 51 and every 19 frames after it while t is below the end: 51, 70, 89, 108, 127 and
// 146 make six before 150, and 165, 184, 203 and 222 bring it to ten before 240.
void ADM_ATK_Summon(oAdmiral& self) {
    constexpr Real poseFrame = 15, firstWave = 51, waveGap = 19, endFrame = 150, riledEndFrame = 240, lift = 256;
    constexpr Real summonLoop = 5;
    const Real t = self.elapsedATKFrames;
    if (t == 0) {
        setArm(self.armFront, sAdmiral_armFrontSummon, summonLoop, true);
        setArm(self.armBack, sAdmiral_armBackSummon, summonLoop, false);
    }
    if (t == poseFrame) {
        // Only the sprite and index change, so the new pose plays from its start and keeps the
        // speed and loop that setArm gave it at frame 0.
        self.armBack.index = 0;
        constexpr Sprite poses[] = {sAdmiral_armBackRise, sAdmiral_armBackSummon, sAdmiral_armBackDive};
        self.armBack.sprite = poses[self.config];
        // It moves away from where they come: near the top when they rise from below, near the
        // ground when they dive from above, and to its starting height when they come from the
        // right. The glide itself is in step.
        self.yTarg = self.config == 0   ? self.arenaTopY + lift
                     : self.config == 1 ? self.yStart
                                        : self.arenaGroundY - lift;
    }
    // Worked out anew each frame, so a summon under way when it falls to half health runs on to
    // 240.
    const Real end = self.lowHP() ? riledEndFrame : endFrame;
    if (t >= firstWave && t < end && (t - firstWave) % waveGap == 0) sendWave(self);
    if (t >= end) {
        self.armBack.shakes = false;
        // Goes 0, 1, 2 and back to 0, which keeps it inside the tables. It advances only here, so
        // a summon that is cut short leaves the same pattern for the next one.
        self.config = (self.config + 1) % 3;
        endAttack(self);
    }
}

void ADM_ATK_Laser(oAdmiral& self) {
    constexpr Real warnFrame = 15, fireFrame = 60, endFrame = 90, muzzle = 110, below = 28, length = 1600, width = 96;
    constexpr Real warnFrames = 45, laserLoop = 2, leftward = 180;
    const Real t = self.elapsedATKFrames;
    // Taken from its position on each call, so the warning and the beam both follow it as it
    // glides.
    const Real muzzleX = self.x + self.facingDir * muzzle * self.size, muzzleY = self.y + below * self.size;
    if (t == 0) {
        setArm(self.armFront, sAdmiral_armFrontLaser, laserLoop, false);
        // Hides the back arm for the whole attack; restArms brings it back once it is free.
        self.armBack.sprite = {};
    }
    if (t == warnFrame) {
        playSound(snAEGShotPrep);
        // The 45 frames of warning are exactly the gap from warnFrame to fireFrame, so the three
        // numbers must change together.
        self.warning = CreateDangerRect(self, muzzleX, muzzleY, length, width * self.size, leftward, warnFrames);
        self.armFront.shakes = true;
    }
    // It follows her height from frame 15 to 54. From 55 on the target stays where it was, which
    // leaves her the last five frames to get out of the line.
    if (t >= warnFrame && t < fireFrame - 5) {
        self.yTarg = player().y;
        // The warning keeps to the line that the beam will take.
        if (self.warning) self.warning->y = muzzleY;
    }
    if (t == fireFrame) {
        stopSound(snAEGShotPrep);
        playSound(snAEGThunder);
        auto& laser = spawn<oNitraLaser>(muzzleX, muzzleY, self.depth - 10);
        laser.rotation = leftward;
        laser.scaleY = self.size;
    }
    if (t >= endFrame) {
        self.armFront.shakes = false;
        endAttack(self);
    }
}

oEnemyDragonFly_super::oEnemyDragonFly_super() { sprite = sDragonfly_attack; }

void oEnemyDragonFly_super::create() {
    class_hazard::create();
    intangible = false;
    breakResist = 5;
    SetEnemySprites(*this, {.resting = sDragonfly_attack, .hit = sDragonfly_hit, .ko = {sDragonfly_hit}});
    setHealth(*this, 5);
    damageTaken = 1;
    velX = velY = 0;
    setGravity(*this, 0);
    state = ENEMY_STATE_ATTACK;
    attackDamage = damage = 1;
    hazardImmune = ignoreCollision = true;
    eSolid = false;
    deactiveOverride = true;  // it is summoned out of view, and must fly on until it is gone
}

void oEnemyDragonFly_super::step() {
    // Far enough beyond any box that it never comes back into view.
    constexpr Real goneBeyond = 1280, sparkScale = 0.5;
    if (enemyFreezeCheck(*this) || !any<oPlayer>()) return;

    // A stun or a full break meter counts as a kill, so it never staggers and flies on.
    if (breakPercent >= 100 || stunTime > 0) state = ENEMY_STATE_DEAD;
    if (HP <= 0 || state == ENEMY_STATE_DEAD) {
        EnemyState_Dead(*this, knockbackX, knockbackY);
        return;
    }
    grav = 0;
    // Rebuilt each step from speed and angle, so a push does not last, and a baseSpeed or rotation
    // set after it was spawned still takes effect.
    velX = alongX(baseSpeed, rotation);
    velY = alongY(baseSpeed, rotation);
    // From 90 up the picture is mirrored, or it would lie on its back when flying left. The angles
    // of all three waves fall in that range.
    scaleY = rotation >= 90 ? -1 : 1;
    frames = (frames + 1) % 60;
    if (frames % 5 == 0) createEffect(x, y, depth + 1, sHitSpark, {.scale = sparkScale, .rotation = rotation});
    EnemyCollisionMove(*this);

    // One that no summoner gave a box measures from where it was made.
    const bool boxed = hasBox(*this);
    const Real left = boxed ? arenaLeft : xStart, right = boxed ? arenaRight : xStart;
    const Real top = boxed ? arenaTopY : yStart, bottom = boxed ? arenaGroundY : yStart;
    // Dragonflies start at most 224 outside the box, well within the 1280 allowed, so none is
    // removed before it has crossed.
    if (x < left - goneBeyond || x > right + goneBeyond || y < top - goneBeyond || y > bottom + goneBeyond) {
        destroy(*this);
    }
}

}  // namespace qp
