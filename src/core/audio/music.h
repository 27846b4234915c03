#pragma once

#include "core/active.h"
#include "runtime/audio.h"

namespace qp {

// The persistent holder of the volumes and the music. It keeps whatever tune was asked for playing.
struct game_sound : class_system {
    static constexpr Real defMusicVol = 0.2, defSoundVol = 0.25;

    Real masterVol, musicVol, soundVol;

    Sound music;                    // what should play
    Sound mainBGM;                  // the room's own tune, which scenes and bosses go back to
    Sound interludeBGM;             // must end before the music starts
    std::vector<Sound> musicGroup;  // tunes that loop in step, of which the first is heard
    SoundOrVoice currentlyPlaying;
    bool BGMisLooping = true;
    bool roomMusicInitialized = false;

    void create() override;
    void roomStart() override;
    void step() override;
};

// Asks for a tune. It starts in the holder's next step, unless it plays already.
void playMusic(Sound tune);
void playMusicGroup(std::vector<Sound> tunes);
// Plays a piece once, at once, and the tune after it.
void playInterludeBGM(Sound tune, Sound interlude);
void stopMusic();
// In a district's hub, whose layered music waits for the district's third act.
bool musicLayersWait();
void pauseMusic();
void resumeMusic();

}  // namespace qp
