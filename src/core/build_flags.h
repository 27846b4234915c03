#pragma once

namespace qp {

// Which edition of the game this is. CMake options give the defaults; the controller copies the world's
// global<BuildFlags>() at start-up, so a test can boot any edition.
struct BuildFlags {
    BuildFlags();

    bool wvKBuild;    // for a web-games portal; implies htmlBuild
    bool htmlBuild;   // in a browser
    bool steamBuild;  // sold in the store
    bool demoBuild;
    bool betaBuild;         // for playtests
    bool devBuild = false;  // the developer's marker file lies beside the game
};

}  // namespace qp
