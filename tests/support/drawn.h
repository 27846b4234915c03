#pragma once

// What the last frame drew, in order: first in the world, then in screen space.

#include <string>
#include <vector>

#include "runtime/draw_list.h"

namespace qp {

struct DrawnSprite : SpriteCommand {
    Shader shader;
    bool inScreenSpace = false;
};

struct DrawnText : TextCommand {
    std::string text;  // one line
    bool inScreenSpace = false;
};

// All of them, or those of one sprite.
std::vector<DrawnSprite> drawnSprites(Sprite only = {});
std::vector<DrawnText> drawnTexts();
// Whether a line reads exactly so.
bool drewText(std::string_view line);

}  // namespace qp
