// What nearly every kind needs of the core. For .cpp files; a header includes just what it names.
#pragma once

#include "core/active.h"
#include "core/audio/music.h"
#include "core/camera/camera.h"
#include "core/effects/effect.h"
#include "core/effects/screen.h"
#include "core/effects/shading.h"
#include "core/effects/trail.h"
#include "core/game_system.h"
#include "core/globals.h"
#include "core/math.h"
#include "core/rooms.h"
#include "core/transition.h"
