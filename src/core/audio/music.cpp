/*
 * Keeps the right music playing by comparing what is wanted with what is heard. Callers mostly
 * just set music or musicGroup in the one game_sound, and its step starts whichever is due once
 * the room has settled. roomStart clears roomMusicInitialized, which makes step choose the new
 * room's music first. currentlyPlaying remembers what was started, so that it can be stopped when
 * something else takes over.
 */
#include "core/audio/music.h"

#include "core/core.h"
#include "music/tunes.h"
#include "progress/records.h"
#include "sound/common.h"

namespace qp {
namespace {

// Gives the room's main tune. A room with layered music, with an intro or with a jingle also starts that here.
Sound chooseRoomMusic() {
    const RoomFacts& facts = here();
    if (facts.jingle) {
        playSound(facts.jingle, {.gain = the<game_sound>().musicVol});
        return {};
    }
    if (facts.musicIntro) {
        playInterludeBGM(facts.music, facts.musicIntro);
        return facts.music;
    }
    if (facts.musicLayers.front() && !musicLayersWait()) {
        playMusicGroup({facts.musicLayers.begin(), facts.musicLayers.end()});
        return {};
    }
    if (facts.musicOnRestart && game().hasCheckpoint()) return facts.musicOnRestart;
    return facts.music;
}

void roomMusicInit(game_sound& self) {
    stopMusic();
    self.music = self.mainBGM = chooseRoomMusic();
    self.roomMusicInitialized = true;
}

void startTune(game_sound& self) {
    self.interludeBGM = {};
    stopSound(self.currentlyPlaying);
    playSound(self.music, {.gain = self.musicVol, .loop = self.BGMisLooping});
    self.currentlyPlaying = self.music;
    if (self.music == mHyper) stopSound(snPunchDeep);  // it would smother the first beat
}

void startGroup(game_sound& self) {
    std::vector<SyncedTrack> tracks;
    // All tracks start together, but only the first is audible: three tunes get gains of musicVol,
    // 0 and 0.
    for (Sound tune : self.musicGroup) tracks.push_back({tune, tracks.empty() ? self.musicVol : 0});
    stopSound(self.currentlyPlaying);
    self.currentlyPlaying = playSynced(tracks);
}

}  // namespace

// Holds the layers back in a district's hub until its third act is cleared; chooseRoomMusic then
// falls through to a single tune. A district without a third act does not wait.
bool musicLayersWait() {
    const RoomFacts& facts = here();
    if (facts.type != ROOM_TYPE_HUB || !facts.district) return false;
    const std::optional<Room> thirdAct = actOf(*facts.district, 3);
    return thirdAct && !stageCleared(*thirdAct);
}

void game_sound::create() {
    if (!becomeHolder()) return;
    setMasterGain(masterVol = globals().masterVol);
    setMusicGain(musicVol = globals().musicVol);
    setEffectsGain(soundVol = globals().soundVol);
}

void game_sound::roomStart() {
    stopMusic();
    roomMusicInitialized = false;
}

void game_sound::step() {
    if (!roomHasSettled()) return;
    if (!roomMusicInitialized) roomMusicInit(*this);

    // A single tune goes before the group, which comes back when that tune is taken away.
    if (music) {
        // While an interlude plays, the tune is held back; it starts on the first step that finds
        // the interlude over.
        if (!soundIsPlaying(music) && !soundIsPlaying(interludeBGM)) startTune(*this);
    } else if (!musicGroup.empty() && !soundIsPlaying(currentlyPlaying.voice)) {
        startGroup(*this);
    }

    if (keyHeld(Key::Ctrl) && keyPressed(Key::M)) setMasterGain(masterVol = masterVol > 0 ? 0 : 1);
}

REGISTER_KIND(game_sound);

// Only records the wish. The next step that finds this tune silent stops the old sound and starts
// it, and a tune that is already playing runs on unbroken.
void playMusic(Sound tune) { the<game_sound>().music = tune; }

void playMusicGroup(std::vector<Sound> tunes) {
    if (tunes.empty()) return;
    if (tunes.size() == 1) return playMusic(tunes.front());
    stopMusic();
    the<game_sound>().musicGroup = std::move(tunes);
}

void playInterludeBGM(Sound tune, Sound interlude) {
    stopMusic();
    game_sound& self = the<game_sound>();
    self.music = tune;
    self.interludeBGM = interlude;
    playSound(interlude, {.gain = self.musicVol});
}

void stopMusic() {
    game_sound& self = the<game_sound>();
    if (!self.music && self.musicGroup.empty()) return;
    // With a tune set, only the tune is dropped and the group behind it stays, ready for step to
    // start again. A second call then clears the group, so roomStart and roomMusicInit between
    // them remove both.
    if (!self.music) self.musicGroup.clear();
    stopSound(std::exchange(self.currentlyPlaying, {}));
    stopSound(std::exchange(self.music, {}));
}

void pauseMusic() { pauseSound(the<game_sound>().music); }
void resumeMusic() { resumeSound(the<game_sound>().music); }

}  // namespace qp
