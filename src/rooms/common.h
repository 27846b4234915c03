// Settings that many rooms use. Name them in a room's table: {"view", playZoom}, {"facesLeft", facesLeft}.
#pragma once

#include "core/backdrop/parallax.h"
#include "core/camera/triggers.h"
#include "core/core.h"
#include "enemies/attackable.h"
#include "gimmicks/rails/rail.h"
#include "player/player.h"
#include "stage/arena/arena.h"
#include "stage/arena/wave_spawner.h"
#include "stage/spawners.h"
#include "ui/bindings.h"
#include "ui/prompts/button_prompt.h"

namespace qp {

// As a spawner's spawnsLeft.
inline constexpr int neverRunsOut = 99999999;

// The room opens at the usual zoom, wherever the camera stands...
inline void playZoom(oCamera& eye) { eye.zoom = eye.currentZoom = eye.defaultZoom; }

// ...or with the camera on her.
inline void playZoomAtPlayer(oCamera& eye) {
    playZoom(eye);
    eye.x = player().x;
    eye.y = player().y;
}

// The crags and the spire over the lava lake, streaming past: behind the practice rooms and the lava spire's draft.
inline void practiceBackdrop(oBGController& sky) {
    setLayerAsBackground(sky, "RocksF", {.scrollX = 0.75, .speedX = -12, .scale = 2});
    setLayerAsBackground(sky, "RocksB", {.scrollX = 0.9, .speedX = -5, .scale = 2});
    setLayerAsBackground(sky, "Lava", {.scrollX = 0.85, .speedX = -15, .scale = 2});
    for (const char* fixed : {"Sky", "Spire", "Clouds"}) setLayerAsBackground(sky, fixed, {.scale = 2});
    setLayerAsBackground(sky, "BuildsB", {.scrollX = 0.95, .speedX = -0.25, .scale = 2});
}

// The room opens twice as wide, and closes in to the usual zoom in its first frames...
inline void zoomIn(oCamera& eye) { eye.zoom = eye.defaultZoom; }

// ...again on her.
inline void zoomInAtPlayer(oCamera& eye) {
    zoomIn(eye);
    eye.x = player().x;
    eye.y = player().y;
}

// Camera areas that also set the zoom: the usual one, or twice as far.
inline void focusClose(class_camFocus& area) { area.cameraScale = oCamera::defaultZoom; }
inline void focusWide(class_camFocus& area) { area.cameraScale = 1; }
inline void unfocusClose(trigCameraUnfocus& area) { area.cameraScale = oCamera::defaultZoom; }
inline void unfocusWide(trigCameraUnfocus& area) { area.cameraScale = 1; }
inline void focusInScenesToo(trigCameraFocus& area) { area.cutsceneOverride = true; }

// One-way ledges that down and jump drop her through, or not; and a rail that they drop her off.
inline void firmLedge(oJumpThru& ledge) { ledge.fallThru = false; }
inline void softLedge(oJumpThru& ledge) { ledge.fallThru = true; }
inline void dropRail(class_rail& rail) { rail.dropRail = true; }

// A fight that an alternate mode clears at once.
inline void clearsInAlternateModes(oArena& arena) { arena.altModeDestroy = true; }

inline void facesLeft(class_attackable& enemy) { enemy.facingDir = -1; }
inline void facesRight(class_attackable& enemy) { enemy.facingDir = 1; }

// A wave spawner's waves, by kind or by kind name, none or "" for a wave of nobody. It uses them up from the back of
// the list...
inline void sends(spawn_wave& spawner, std::vector<Kind> lastWaveFirst) {
    spawner.enemySpawnList = std::move(lastWaveFirst);
}
inline void sends(spawn_wave& spawner, std::initializer_list<std::string_view> lastWaveFirst) {
    std::vector<Kind> waves;
    for (const std::string_view name : lastWaveFirst) waves.push_back(kindNamed(name));
    sends(spawner, std::move(waves));
}

// ...or, written first wave first, in the order written.
inline void sendsInOrder(spawn_wave& spawner, std::initializer_list<std::string_view> firstWaveFirst) {
    std::vector<Kind> waves;
    for (const std::string_view name : firstWaveFirst) waves.insert(waves.begin(), kindNamed(name));
    sends(spawner, std::move(waves));
}

// An item spawner's item: {"itemBox", offers<oMonitor>}.
template <class Item>
void offers(spawn_noArena& spawner) {
    spawner.itemToSpawn = kind<Item>;
}

// A prompt that shows a control as it is bound: {"jumpKey", controlPrompt<&Keys::k_jump, &Pad::b_jump>}.
template <auto key, auto button>
void controlPrompt(oButtonPrompt& self) {
    self.buttonK = bindings().*key;
    self.buttonC = bindings().*button;
}

// For what comes and goes with the story. Nothing may be done to it afterwards, so call this last.
inline void keepOnlyIf(Instance& self, bool condition) {
    if (!condition) destroy(self);
}

}  // namespace qp
