#pragma once

#include "art/fonts.h"
#include "dialogue/text.h"

namespace qp {

// Makes a placed text a line of large, shadowed letters.
inline oText& headline(oText& text, std::string words, Real size = 1) {
    text.txt = std::move(words);
    text.font = fDisplay;
    text.size = size;
    text.dropShadow = true;
    return text;
}

}  // namespace qp
