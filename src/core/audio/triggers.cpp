/*
 * Room zones that start, layer or fade sounds on the frame something walks into them. They share
 * one edge test: a zone's own flag remembers whether it was occupied on the step before. Tunes are
 * handed on as requests for the game_sound holder, while fades and single sounds are called
 * directly.
 */
#include "core/audio/triggers.h"

#include "core/core.h"
#include "player/player.h"
#include "progress/records.h"

namespace qp {
namespace {

// True in the frame that something comes in. `active` remembers that it is inside.
bool entered(bool& active, bool inside) { return !std::exchange(active, inside) && inside; }

void changeMusic(trig_music& self, game_sound& holder) {
    constexpr Real longestCooldown = 120;
    if (!self.musicTarget) {
        fadeSound(holder.currentlyPlaying, 0, self.fadeTime);
        // Holds off the next fade. A fade of 1.5 seconds gives 90 frames; from 2 seconds up it
        // stays at 120.
        self.cooldown = min(longestCooldown, self.fadeTime * 60);
    } else {
        self.interludeTarget ? playInterludeBGM(self.musicTarget, self.interludeTarget) : playMusic(self.musicTarget);
        if (self.makeMainBGM) holder.mainBGM = self.musicTarget;
    }
    // Otherwise the interlude would start again, since the flag clears at once when no cooldown
    // runs.
    if (self.interludeTarget) destroy(self);
}

}  // namespace

void trig_music::step() {
    game_sound& holder = the<game_sound>();
    if (!roomHasSettled() || !holder.roomMusicInitialized) return;
    if (entered(active, touching<oPlayer>(*this))) changeMusic(*this, holder);
    countDown(cooldown);
    if (cooldown <= 0) active = false;
}

void trig_musicGroup::create() {
    Zone::create();
    if (musicLayersWait()) {
        destroy(*this);
        debugLog("music group trigs destroyed");
    }
}

void trig_musicGroup::step() {
    if (!entered(active, touching<oPlayer>(*this))) return;
    for (Sound tune : musicToFadeOut) fadeSound(tune, 0, fadeTime);
    for (Sound tune : musicToFadeIn) fadeSound(tune, the<game_sound>().musicVol, fadeTime);
}

void trig_sound::create() {
    Zone::create();
    triggerObject = kind<oPlayer>;
}

void trig_sound::step() {
    if (!soundTarget || !entered(active, touching(triggerObject, *this))) return;
    playSound(soundTarget);
    if (playOnce) destroy(*this);
}

REGISTER_KIND(trig_music);
REGISTER_KIND(trig_musicGroup);
REGISTER_KIND(trig_sound);

}  // namespace qp
