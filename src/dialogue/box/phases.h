// The parts of the text box that live in files of their own.
#pragma once

#include "dialogue/textbox.h"

namespace qp {

// Shows the row with that id, running its commands as `applier`. If there is none, reports it and closes the box.
void goToRow(obj_textbox& self, std::string_view id, Instance& applier);
// One frame of typing, or of waiting to move on.
void dialogue_step(obj_textbox& self);

// The window, the speaker, the text and the answers.
void drawTextbox(obj_textbox& self);
// How a row's text is set. Two lines fit the box.
TextStyle boxTextStyle();
// "SKIP (HOLD)", standing on that line at the right of the screen.
void drawSkipHint(Real bottom);

}  // namespace qp
