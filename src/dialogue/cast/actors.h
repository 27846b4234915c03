// Figures and props that exist only for scenes to move about. None of them can hurt anyone.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// A prop that moves as enemies do, but that nothing can touch.
struct SceneProp : class_attackable {
    void create() override;
    void draw() override;
};

// What a scene can do to a figure's picture.
struct ScenePose {
    Sprite spriteTo;  // follows when the animation ends
    bool silhouette = false;
    Real shake;  // pixels
};

// The pod that carries Ogenna's mind. It trails the player, unless a scene sends it elsewhere. There is only one.
struct oOgennaPod : SceneProp, ScenePose {
    bool active = true;  // cleared, it shrinks away
    bool followPlayer = true;
    Real xTo, yTo;
    std::optional<ShaderColor> overrideCol;  // of the silhouette

    oOgennaPod();
    void create() override;
    void step() override;
    void draw() override;
};

// Zevuv in a scene, or Deradu in the one where he appears.
struct oZevuv_Cutscene : class_active, ScenePose {
    bool active = false;  // lets his vanishing play out
    Real loopFrame;       // above 0, where the animation repeats from

    oZevuv_Cutscene();
    void create() override;
    void step() override;
    void draw() override;
};

// A column of water that shoots down, stands for a while and thins away.
struct oWaterFallOGN : SceneProp {
    Real duration = 210;
    Real decayRate = 0.9, maxScale = 1280;

    oWaterFallOGN();
    void step() override;
};

// The pillar of light that Deradu arrives in: it flickers, pulses twice and comes down.
struct fxDeraduBeam : Instance {
    int frames = 0;

    fxDeraduBeam();
    void step() override;
};

// One of Zevuv's staves. Made active, it flies at the scene's marker for the player to strike away.
struct oZevuvStaffSpinScene : SceneProp {
    bool active = false;
    bool follow = true;  // while it waits, it keeps its aim on the marker
    bool slowdown = false;
    bool first = false;    // the scene throws this one first...
    bool stunned = false;  // ...and marks each that it has dealt with
    Real baseSpeed = 30;
    Real deadAngle;  // where it flies when struck
    Real xSize = 0.25, ySize = 1.5;

    oZevuvStaffSpinScene();
    void create() override;
    void step() override;
};

// A wave that lengthens across the screen while it is active.
struct oLunarWaveCutscene : SceneProp {
    bool active = false;
    Real expSpeed = 20;

    oLunarWaveCutscene();
    void create() override;
    void step() override;
};

// What the shards gather into.
struct oAstralCore : Instance {
    Real size;
    Real fadeAlph = 1;  // of the white that covers it

    oAstralCore();
    void step() override;
    void draw() override;
};

// A shard on its way into the astral core.
struct oAShardScene : SceneProp {
    Real xTarg, yTarg;

    oAShardScene();
    void create() override;
    void step() override;
};

}  // namespace qp
