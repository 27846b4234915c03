// The switches that the controller's keys share with the menus.
#pragma once

namespace qp {

// Shows the trigger and collision layers, and damage numbers. Always off outside developer mode.
void toggleDebugMode(bool on);
// Shows just the collision layers.
void toggleDebugCollision(bool on);
void toggleDebugOverlay();
void toggleFPS();
void toggleFullscreen();

}  // namespace qp
