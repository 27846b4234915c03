// Read-outs for developers.
#pragma once

namespace qp {

struct Instance;

// The player's movement and state in figures, under the HUD. Only in debug mode or with the debug overlay.
void drawDebugHUD(const Instance& hud);
// Keeps the frame-rate text up to date. The controller calls it in every step.
void showTrainingText();

}  // namespace qp
