/*
 * Reads back the global draw list, so that a test can ask what a frame drew. One shared walk goes
 * through the world picture and then the screen picture, and hands each command of the wanted type
 * to a visitor, with the shader in force at that point. The visitors copy commands and text into
 * the vectors they return.
 */
#include "support/drawn.h"

#include <algorithm>

#include "runtime/world.h"

namespace qp {
namespace {

template <class Command, class Visit>
void forEachDrawn(Visit visit) {
    const DrawList& list = global<DrawList>();
    for (const Picture* picture : {&list.world, &list.screen}) {
        // Starts anew with each picture, so a shader still set at the end of the world's commands
        // does not carry over to the screen's.
        Shader shader;
        for (const DrawCommand& command : picture->commands) {
            if (const auto* change = std::get_if<ShaderCommand>(&command)) shader = change->shader;
            if (const auto* wanted = std::get_if<Command>(&command)) visit(*wanted, *picture, shader);
        }
    }
}

bool isScreen(const Picture& picture) { return &picture == &global<DrawList>().screen; }

}  // namespace

std::vector<DrawnSprite> drawnSprites(Sprite only) {
    std::vector<DrawnSprite> drawn;
    forEachDrawn<SpriteCommand>([&](const SpriteCommand& command, const Picture& picture, const Shader& shader) {
        if (!only || command.sprite == only) drawn.push_back({command, shader, isScreen(picture)});
    });
    return drawn;
}

std::vector<DrawnText> drawnTexts() {
    std::vector<DrawnText> drawn;
    forEachDrawn<TextCommand>([&](const TextCommand& command, const Picture& picture, const Shader&) {
        drawn.push_back({command, std::string(picture.textOf(command)), isScreen(picture)});
    });
    return drawn;
}

bool drewText(std::string_view line) {
    const std::vector<DrawnText> drawn = drawnTexts();
    return std::any_of(drawn.begin(), drawn.end(), [&](const DrawnText& each) { return each.text == line; });
}

}  // namespace qp
