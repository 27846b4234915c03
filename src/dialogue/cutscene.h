// A scene is a chain of steps: functions that the runner calls once a frame.
//
//     void CUT_Arrival() {
//         const Real t = sceneFrame(CUT_Arrival, CUT_Arrival_Skip);
//         if (t == 30) start_dialogue(cutscene(), "CUT_Arrival");
//         holdSceneAt(35);
//         if (t >= 40) cutsceneDeactivate();
//     }
#pragma once

#include "core/active.h"
#include "dialogue/textbox.h"

namespace qp {

// A picture over the scene. First a fill fades in, then the picture on it.
struct SplashArt {
    bool active = false;
    bool fadeTrans = false;   // no fill, until the splash is reset
    bool splashMini = false;  // no fill, and a shadow
    bool splashFade = false;  // the picture is fading out, ahead of the fill
    Real fadeSpeed = 0.05;
    Color fadeColor = colors::black;
    Real fadeAlph, splashAlph;
    Sprite splashSprite;
    Real splashScale = 1;
};

// The persistent runner of scenes.
struct game_cutscene : class_system, InputFlags {
    static constexpr int max_skip_timer = 40;

    bool cutsceneActive = false;       // it counts frames, holds the player and offers the skip
    Script<> cutsceneScript;           // runs whether or not it is active
    Script<> skipScript;               // brings the scene to its end
    std::vector<std::string> cutArgs;  // for the step to read
    Real cutsceneFrames;               // steps rewrite it
    Real cutsceneTimer;                // counts down, but waits for an open box...
    bool ignoreTextbox = false;        // ...unless this is set
    int skip_timer = max_skip_timer;
    SplashArt splashArt;

    void create() override;
    void roomStart() override;
    void step() override;
    void draw() override {}
    void drawScreen() override;
};

inline game_cutscene& cutscene() { return the<game_cutscene>(); }

// True during a scene, and while any text box exists, even a passive one.
bool cutsceneIsActive();
// Starts a step from frame 0, with no skip. Does nothing if that step runs already, so a step calls it every frame.
void cutsceneSetActiveScript(Script<> step);
// The usual first line of a step: starts it if it is not running, names its skip, and gives its frame.
Real sceneFrame(Script<> step, Script<> skip = {});
// While a box is open, keeps the scene's frame from passing this one.
void holdSceneAt(Real frame);
void cutsceneDeactivate();

void cutsceneShowSplash(Sprite picture, Real fadeSpeed, Color fill);
// At once, with the scene showing through around it.
void cutsceneShowSplashTrans(Sprite picture);
void cutsceneShowSplashMini(Sprite picture, Real fadeSpeed);
void cutsceneSplashScale(Real scale);
void cutsceneSplashFadeOut(Real speed);
void cutsceneResetSplash();

// Locks the camera on the nearest scene marker, for a talk in an arena, and gives it back to the arena.
void camArenaDialogue();
void camArenaDialogueEnd();
// One frame of walking a boss back to its place, and the player to the left edge of its arena.
void cutsceneBossResetNeutral(Kind boss);

}  // namespace qp
