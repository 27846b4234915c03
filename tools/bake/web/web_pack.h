#pragma once

#include "bake/common/files.h"

namespace qp::bake {

// Brings `into` up to date with the baked assets as the browser edition reads them, in the forms of runtime/inflate.h,
// which it undoes with no library beyond its own: each page of art deflated rather than packed with LZ4, rooms, sounds
// and the art's index deflated, every other file as it is. What it makes is kept in `cache` and made again only when
// its source changes. Returns whether anything in `into` changed.
bool packForBrowser(const fs::path& assets, const fs::path& into, const fs::path& cache);

}  // namespace qp::bake
