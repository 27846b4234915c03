/*
 * Turns the build's macros into run-time flags; devBuild keeps its default of false.
 */
#include "core/build_flags.h"

#include "build_settings.h"

namespace qp {

BuildFlags::BuildFlags()
    : wvKBuild(QP_PORTAL_BUILD),
      htmlBuild(QP_BROWSER_BUILD),
      steamBuild(QP_STORE_BUILD),
      demoBuild(QP_DEMO_BUILD),
      betaBuild(QP_PLAYTEST_BUILD) {}

}  // namespace qp
