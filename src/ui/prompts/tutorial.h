#pragma once

namespace qp {

enum class Lesson { Dashing = 1, General, Resonance };

// Puts the pause menu aside and shows a few pages of advice, until a button gives the menu back.
void showTutorial(Lesson lesson);

}  // namespace qp
