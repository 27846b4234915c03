#pragma once

#include "bake/common/files.h"

namespace qp::bake {

// Brings `into` up to date with the baked assets as the browser edition reads them: each page of art deflated, which
// the browser build can undo with no library beyond its own, rather than packed with LZ4; every other file as it is.
// Deflated pages are kept in `cache` and made again only when their family changes. Returns whether anything in
// `into` changed.
bool packForBrowser(const fs::path& assets, const fs::path& into, const fs::path& cache);

}  // namespace qp::bake
