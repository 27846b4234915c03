// The ground titan's attacks and the spikes that its clap raises. Every attack goes by its hand's box and post, and
// by `topHand` for its direction.
#include "art/bosses/deradu/wall.h"
#include "art/bosses/ground_titan.h"
#include "bosses/deradu/wall.h"
#include "bosses/ground_titan/ground_titan.h"
#include "bosses/kit.h"
#include "core/effects/trail.h"
#include "enemies/attacks/telegraph.h"
#include "gimmicks/drill/drill_zone.h"
#include "runtime/audio.h"
#include "sound/common.h"

namespace qp {
namespace {

constexpr ShaderColor afterimageYellow{1, 1, 0, 1};
constexpr Real trailFrames = 4;

Sprite poseOf(const class_groundTitan& self, Sprite bottom, Sprite top) { return self.topHand ? top : bottom; }

void strikeWithHand(class_groundTitan& self) { CreateEnemyHitbox(self, self.maskSprite, 10, true, 0); }

// Opening clears solid as well as forceSolid, so that a barrier does not stay solid from the time
// it was shut. The lockdown shuts the barriers anew on each of its steps; its end and every step
// of a clap open them.
void shutDrillGround(bool shut) {
    for (oDrillBarrier& barrier : each<oDrillBarrier>()) {
        barrier.forceSolid = shut;
        if (!shut) barrier.solid = false;
    }
}

// Glides back to its post along x, and is there once it reaches it.
bool glideHome(class_groundTitan& self) {
    // Still under way only while the velocity points at the post and the way left is longer than
    // one step. With the post at 1000 and velX 8, x = 990 goes on but x = 998 snaps. An overshoot
    // or a velocity of 0 snaps too, so a caller must give the hand some speed first.
    if (sign(self.xStart - self.x) == sign(self.velX) && abs(self.xStart - self.x) > abs(self.velX)) return false;
    self.x = self.xStart;
    self.velX = 0;
    return true;
}

void followWithWarning(class_groundTitan& self) {
    if (self.dangerRect) self.dangerRect->x = self.x;
}

// Each spike ball of a lockdown rolls in from beyond the view, and keeps to the rules of a spike ball once it is seen.
struct oGroundTitan_ball : oDeraduGordo {
    bool seen = false;

    void step() override {
        if (!any<oPlayer>()) return;
        // The inherited step is held back until the ball has been on screen once, because it
        // starts beyond the right edge of the arena. Until then it only moves by baseSpeed, and
        // stands still while enemies are frozen. Since seen is never reset, leaving the view later
        // does not bring this phase back.
        if (!seen && !objectOnscreen(*this)) {
            if (!enemyFreezeCheck(*this)) x += baseSpeed;
            return;
        }
        seen = true;
        oDeraduGordo::step();
    }
};
REGISTER_KIND(oGroundTitan_ball);

// Six walls of three spike balls, each with a gap two balls high at a place of chance.
void sendWalls(class_groundTitan& self) {
    constexpr int columns = 6, slots = 5;
    constexpr Real spacing = 512, speed = -8;
    const SpriteInfo& ball = info(sDeraduGordo);
    const Real firstY = self.topHand ? self.arenaTopY + ball.height / 2.0 : self.arenaMidY + ball.height;
    for (int i = 0; i < columns; ++i) {
        // The gap covers slots gap and gap + 1, so 3 is the last place where it fits into five
        // slots. The rising chances give places 0 to 3 odds of about 34, 29, 20 and 17 percent.
        int gap = 3;
        for (int j = 0; j < 3; ++j) {
            if (Chance(0.34 + 0.1 * j)) {
                gap = j;
                break;
            }
        }
        for (int j = 0; j < slots; ++j) {
            if (j == gap || j == gap + 1) continue;
            // Walls start 512 apart and roll in at 8 a step, so one follows another after 64
            // steps.
            auto& spikes = spawn<oGroundTitan_ball>(self.arenaRight + ball.width + spacing * i,
                                                    firstY + ball.height * j, self.depth - 10);
            spikes.baseSpeed = speed;
            spikes.deactiveOverride = true;
        }
    }
}

// A vertical strike runs towards the far side of the arena: down from the top hand, up from the bottom one.
Real farSide(const class_groundTitan& self) { return self.topHand ? 1 : -1; }

bool isBeyondTheFarSide(const class_groundTitan& self) {
    constexpr Real beyond = 320;
    return self.topHand ? self.y >= self.arenaGroundY + beyond : self.y <= self.arenaTopY - beyond;
}

void aimVertical(class_groundTitan& self) {
    constexpr Real above = 288, warning = 90, length = 1440;
    // The hand stays intangible from here until the first strike ends: 129 - 15 = 114 frames. The
    // warning below lasts 90, up to the strike at 105.
    becomeIntangible(self, 114);
    self.velX = self.velY = 0;
    // The hand may have flown up to 448 past the right edge, so it is brought back to the edge
    // before it starts to follow the player.
    self.x = min(self.arenaRight, self.x);
    self.rotation = self.topHand ? 90 : -90;
    self.y = self.topHand ? self.arenaTopY - above : self.arenaGroundY + above;
    showAttackSprite(self, poseOf(self, sGroundTitan_strike, sGroundTitan_strikeB));
    // The punch, at rotation 0, warns along 180. Turning the hand by 90 therefore asks for 270,
    // which is -90, and turning it by -90 asks for 90; in both cases that is the negated rotation.
    self.dangerRect = CreateDangerRect(self, self.x, self.y, length, info(self.sprite).height, -self.rotation, warning);
}

// --- The clap ---

bool clapMayStart() {
    // The state is tested along with the script because GRD_ATK_Vertical ends by setting the state
    // alone, so a free hand may still carry the script of its last attack.
    for (const class_groundTitan& hand : each<class_groundTitan>()) {
        const EnemyScript attack = hand.attackScript;
        const bool busy = attack == EnemyScript(GRD_ATK_Punch) || attack == EnemyScript(GRD_ATK_Vertical) ||
                          attack == EnemyScript(GRD_ATK_Lockdown);
        if (hand.state == ENEMY_STATE_ATTACK && busy) return false;
    }
    return true;
}

void readyToClap(class_groundTitan& hand) {
    constexpr Real pull = 32;
    hand.state = ENEMY_STATE_ATTACK;
    hand.attackScript = GRD_ATK_Clap;
    hand.attackCD = 0;
    hand.x = hand.xStart;
    hand.y = hand.yStart;
    hand.rotation = 0;
    // Starting at 1 skips the opening frame of the clap, which would otherwise call this again for
    // both hands.
    hand.elapsedATKFrames = 1;
    hand.spikeX = hand.box().left - 32;
    hand.spikeY = hand.arenaMidY;
    hand.velX = 0;
    hand.velY = hand.topHand ? -pull : pull;
    if (!hand.topHand) hand.scaleY = -1;
}

// Each hand stops short of the middle by a fifth of the sprite's height, so with a height of 400
// they halt 80 above and 80 below it.
Real clapMeeting(const class_groundTitan& hand) {
    const Real reach = 0.2 * info(sGroundTitan_clap).height;
    return hand.topHand ? hand.arenaMidY - reach : hand.arenaMidY + reach;
}

bool hasMet(const class_groundTitan& hand) {
    return hand.topHand ? hand.y >= clapMeeting(hand) : hand.y <= clapMeeting(hand);
}

bool isBackUp(const class_groundTitan& hand) { return hand.topHand ? hand.y <= hand.yStart : hand.y >= hand.yStart; }

}  // namespace

// --- The attacks ---

void GRD_ATK_Punch(class_groundTitan& self) {
    // Frames 0 to 47 draw back under a warning, 48 to 77 lunge left with the hitbox out, and from
    // 78 the hand returns to its post.
    constexpr Real strikeAt = 48, strikeEndAt = 78, endAt = 120;
    constexpr Real drawBack = 15, lunge = -27.2, furthest = 32, returnCap = 32;
    const Real f = self.elapsedATKFrames;
    const Real leftmost = self.arenaLeft - furthest;

    if (f == 0) {
        self.x = self.xStart;
        showAttackSprite(self, poseOf(self, sGroundTitan_punch, sGroundTitan_punchB));
        self.velX = drawBack;
        screenShake(20, 20, 90);
        self.dangerRect = CreateDangerRect(self, self.x, self.y, 1280, self.arenaMidY - self.arenaTopY, 180, strikeAt);
    }
    if (f < strikeAt) {
        self.velX *= 0.85;
        moveTimes(self, 1);
        brake(self.velX, 0.85);
    } else if (f == strikeAt) {
        playSound(snKBWoosh);
        strikeWithHand(self);
        self.velX = lunge;
        becomeIntangible(self, 30);
    } else if (f < strikeEndAt) {
        if (toInt(f) % 4 == 0) leaveAfterimage(self, afterimageYellow, trailFrames);
        moveTimes(self, 3);
        if (self.x < self.arenaMidX) brake(self.velX, 0.75);
        // The hand may go no further than 32 past the left edge. The velocity is trimmed to the
        // distance left as it gets near, and this clamp catches whatever the moves still carry
        // past.
        if (self.x <= leftmost) {
            self.x = leftmost;
            self.velX = 0;
        } else if (self.x + self.velX < leftmost) {
            self.velX = leftmost - self.x;
        }
    } else if (f == strikeEndAt) {
        clearEnemyHitboxes(self);
        // A small push to the right, because the return multiplies the speed by 1.4 a frame and
        // could not grow from 0. It reaches the cap of 32 after 11 frames. At 0, glideHome would
        // also snap the hand home at once.
        self.velX = 1;
    } else if (f < endAt) {
        self.velX = min(self.velX * 1.4, returnCap);
        moveTimes(self, 4);
        if (glideHome(self)) return endAttack(self);
    }
    // Reached only if the glide has not arrived by frame 120, and then puts the hand on its post
    // by force.
    if (f >= endAt) {
        self.velX = 0;
        self.x = self.xStart;
        clearEnemyHitboxes(self);
        endAttack(self);
    }
}

void GRD_ATK_Lockdown(class_groundTitan& self) {
    constexpr Real partnerStrikesAt = 120, endAt = 240;
    const Real f = self.elapsedATKFrames;
    shutDrillGround(true);

    if (f == 0) {
        showAttackSprite(self, sGroundTitan_clap);
        sendWalls(self);
    }
    if (f == partnerStrikesAt) {
        class_groundTitan* partner = self.partner();
        // A partner that is busy is left alone, so the walls may come without a vertical strike.
        if (partner && partner->state == ENEMY_STATE_FREE) {
            partner->attackCD = 0;
            partner->state = ENEMY_STATE_ATTACK;
            partner->attackScript = GRD_ATK_Vertical;
            if (self.topHand) partner->lastAttack = GRD_ATK_Vertical;
        }
    }
    if (f >= endAt) {
        shutDrillGround(false);
        endAttack(self);
    }
}

void GRD_ATK_Vertical(class_groundTitan& self) {
    // The hand flies off to the right, reappears above or below the arena at 15, strikes through
    // it at 105 and back again at 144, then comes in from the right at 168.
    constexpr Real aimAt = 15, followsUntil = 70, closesUntil = 85, firstStrikeAt = 105, firstEndAt = 129;
    constexpr Real secondStrikeAt = 144, secondEndAt = 168, endAt = 192;
    constexpr Real flyOff = 32, furthestOff = 448, strikeSpeed = 32, reEnter = 320;
    Real f = self.elapsedATKFrames;

    if (f == 0) {
        self.velX = flyOff;
        showAttackSprite(self, poseOf(self, sGroundTitan_flyOff, sGroundTitan_flyOffB));
    }
    if (f < aimAt) {
        for (int i = 0; i < 2 && f < aimAt; ++i) {
            self.velX *= 0.95;
            moveTimes(self, 1);
            if (self.x >= self.arenaRight + furthestOff) {
                self.x = self.arenaRight + furthestOff;
                // Both the local count and the stored one move on, so that aimVertical runs in
                // this same call and the next frame carries on from there.
                f = self.elapsedATKFrames = aimAt;
            }
        }
        if (f < aimAt) return;
    }

    if (f == aimAt) aimVertical(self);
    if (f > aimAt && f < closesUntil) {
        // The speed is a fifth of the gap, so a player 100 away gives 20 and then, at 80, gives
        // 16.
        self.velX = (self.playerX - self.x) / 5;
        moveTimes(self, 1);
        if (f >= followsUntil) self.velX = 0;
    }
    // From frame 85 the hand holds its place, which leaves the player 20 frames to get clear
    // before the strike.
    if (f >= closesUntil && f < firstStrikeAt) self.velX = self.velY = 0;
    if (f > aimAt && f < firstStrikeAt) followWithWarning(self);

    if (f == firstStrikeAt) {
        playSound(snKBWoosh);
        self.velY = strikeSpeed * farSide(self);
        strikeWithHand(self);
    }
    if (f > firstStrikeAt && f < firstEndAt && isBeyondTheFarSide(self)) self.velY = 0;
    if (f == firstEndAt) {
        constexpr Real warning = 15, length = 1440;
        becomeIntangible(self, 39);
        self.velY = 0;
        clearEnemyHitboxes(self);
        // The turn must come before the new warning, which is built from the rotation. For the top
        // hand 90 becomes -90, and the warning points along 90, back the way it came.
        self.rotation = -self.rotation;
        self.dangerRect =
            CreateDangerRect(self, self.x, self.y, length, info(self.sprite).height, -self.rotation, warning);
    }
    if (f == secondStrikeAt) {
        playSound(snKBWoosh);
        self.velY = -strikeSpeed * farSide(self);
        strikeWithHand(self);
    }
    // Being at exactly the strike speed is the sign that a strike is running. Setting velY to 0,
    // as the line for the far side does, is therefore enough to hold the hand still.
    if (f >= firstStrikeAt && abs(self.velY) == strikeSpeed) moveTimes(self, 4);

    if (f == secondEndAt) {
        self.velY = 0;
        self.velX = -strikeSpeed;
        self.rotation = 0;
        clearEnemyHitboxes(self);
        self.x = self.arenaRight + reEnter;
        self.y = self.yStart;
    }
    if (f > secondEndAt && f < endAt) {
        self.velX *= 0.96;
        moveTimes(self, 1);
        glideHome(self);
    }
    if (f >= endAt) {
        self.x = self.xStart;
        self.velX = 0;
        self.state = ENEMY_STATE_FREE;
    }
}

void GRD_ATK_Clap(class_groundTitan& self) {
    // Both hands run this script side by side, and whichever reaches a stage first moves the other
    // along with it, so they cannot drift apart. The partner may be gone, and the loops over the
    // pair skip it then.
    constexpr Real closeInAt = 30, meetAt = 90, partAt = 105, endAt = 165, spikePeriod = 3;
    constexpr Real speed = 32;
    const Real f = self.elapsedATKFrames;
    shutDrillGround(false);
    showAttackSprite(self, sGroundTitan_clap, self.animFrame);

    if (f == 0) {
        self.x = self.xStart;
        self.y = self.yStart;
        self.rotation = 0;
        if (!clapMayStart()) {
            // The count goes back to -1 so that it comes round to frame 0 again, and the hand
            // waits at its post until no other attack is in the way.
            self.elapsedATKFrames = -1;
            return;
        }
        for (class_groundTitan& hand : each<class_groundTitan>()) readyToClap(hand);
        return;
    }

    class_groundTitan* partner = self.partner();
    if (f < closeInAt) {
        self.velY *= 0.75;
        moveTimes(self, 2);
        brake(self.velY, 0.75);
    }
    if (f == closeInAt) self.velY = self.topHand ? speed : -speed;
    if (f >= closeInAt && f < meetAt) {
        // The meeting place is tested before each of the two moves, not once a frame, which keeps
        // the overshoot small before the hand is set exactly on it.
        for (int i = 0; i < 2; ++i) {
            if (!hasMet(self)) {
                moveTimes(self, 1);
                continue;
            }
            for (class_groundTitan* hand : {&self, partner}) {
                if (!hand) continue;
                hand->y = clapMeeting(*hand);
                hand->velY = 0;
                hand->elapsedATKFrames = meetAt;
            }
            break;
        }
    }
    // Reads the stored count rather than f, because the loop above may just have moved it on to
    // meetAt within this call.
    if (self.elapsedATKFrames == meetAt) {
        self.velY = 0;
        self.y = clapMeeting(self);
        if (!soundIsPlaying(snAEGThunder)) playSound(snAEGThunder);
        screenShake(20, 30, 90);
    }
    const Real now = self.elapsedATKFrames;
    // Only the top hand raises spikes, or each pair would appear twice. A pair comes every third
    // frame, each one sprite width further left than the last.
    if (self.topHand && now >= meetAt && toInt(now - meetAt) % toInt(spikePeriod) == 0) {
        spawn<oGroundTitan_spike>(self.spikeX, self.spikeY, self.depth - 10);
        auto& below = spawn<oGroundTitan_spike>(self.spikeX, self.spikeY, self.depth - 10);
        // Only the sprite is swapped, so this spike does not get the 45 frames of delay that
        // oGroundTitan_spikeLong has.
        below.sprite = sGroundTitan_spikeLong;
        below.scaleY = -below.scaleY;
        self.spikeX -= info(sGroundTitan_spike).width;
    }
    if (now == partAt) self.velY = self.topHand ? -speed : speed;
    if (now > partAt) {
        const bool eitherIsBack = isBackUp(self) || (partner && isBackUp(*partner));
        if (eitherIsBack) {
            for (class_groundTitan* hand : {&self, partner}) {
                if (!hand) continue;
                hand->y = hand->yStart;
                hand->velY = 0;
            }
        }
    }
    if (now >= endAt) {
        // Whichever hand gets here first frees both, with a full cooldown and no last attack on
        // record.
        for (class_groundTitan* hand : {&self, partner}) {
            if (!hand) continue;
            clearEnemyHitboxes(*hand);
            hand->state = ENEMY_STATE_FREE;
            hand->attackCD = hand->maxAttackCD;
            hand->attackScript = hand->lastAttack = {};
        }
    }
}

void clearLockdowns() {
    for (oGroundTitan_ball& ball : each<oGroundTitan_ball>()) destroy(ball);
}

// --- The spikes ---

oGroundTitan_spike::oGroundTitan_spike() { sprite = sGroundTitan_spike; }

// A new spike can neither hurt nor be countered; step() arms it once its animation has got far
// enough.
void oGroundTitan_spike::create() {
    class_hazard::create();
    counterable = false;
    intangible = true;
    attackDamage = damage = 0;
    scaleX = scaleY = 0.5;
    animFrame = 0;
}

void oGroundTitan_spike::step() {
    if (enemyFreezeCheck(*this)) return;
    const int frames = frameCount();
    // With six frames the spike stands on frame 4 and draws back from frame 5.
    const Real standing = frames - 2, last = frames - 1;

    if (initDelay > 0) {
        countDown(initDelay);
        // During the delay the animation repeats its first two frames as a warning and cannot
        // reach frame 2, where the spike is armed.
        if (animFrame >= 2) animFrame = 0;
    } else if (!armed && animFrame >= 2 && animSpeed > 0) {
        armed = true;
        counterable = true;
        attackDamage = damage = 1;
    }

    // An armed spike found below frame 2 has run past the end of its animation and wrapped to the
    // start, so it is put back to the standing frame. Once retractDelay is over it turns harmless
    // and plays backwards until it is destroyed below frame 1.
    if (animSpeed > 0 && (animFrame >= standing || (armed && animFrame < 2))) {
        if (animFrame < standing) animFrame = standing;
        countDown(retractDelay);
        if (retractDelay <= 0) {
            damage = attackDamage = 0;
            animFrame = last;
            animSpeed = -1;
        }
    }

    // Raises one neighbour, since the delay is not refilled. The countdown runs only on screen, so
    // a row stops growing outside the view. A sprite 64 wide at scale 0.5 puts the next spike 32
    // away, and abs() keeps that right for a mirrored one.
    if (createDelay > 0 && objectOnscreen(*this)) {
        countDown(createDelay);
        if (createDelay <= 0) {
            const Real w = info(sprite).width * abs(scaleX);
            auto& next = spawn<oGroundTitan_spike>(x + w * createDirX, y + w * createDirY, depth);
            next.createDirX = createDirX;
            next.createDirY = createDirY;
        }
    }

    if (animSpeed < 0 && animFrame < 1) destroy(*this);
}

REGISTER_KIND(oGroundTitan_spike);

oGroundTitan_spikeLong::oGroundTitan_spikeLong() { sprite = sGroundTitan_spikeLong; }

void oGroundTitan_spikeLong::create() {
    // The base must run first, and the delays are then set on top of its harmless start.
    oGroundTitan_spike::create();
    initDelay = 45;
    retractDelay = 10;
}

REGISTER_KIND(oGroundTitan_spikeLong);

}  // namespace qp
