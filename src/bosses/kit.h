// All that the files of a boss need. For .cpp files; a header includes just what it names.
#pragma once

#include "art/bosses/effects.h"
#include "art/enemies/impacts.h"
#include "art/fx/common.h"
#include "bosses/boss.h"
#include "bosses/ko.h"
#include "bosses/moves.h"
#include "enemies/enemy.h"
#include "enemies/iframes.h"
#include "gimmicks/pickups/container.h"
#include "gimmicks/pickups/node.h"
#include "gimmicks/pickups/star_node.h"
#include "ui/hp_bar.h"
