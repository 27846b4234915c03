# Which edition of the game to build. They reach the code as "build_settings.h", so a change recompiles very little.
option(QP_PORTAL_BUILD "Behave as the edition for a web-games portal: the browser edition, without saves" OFF)
option(QP_BROWSER_BUILD "Behave as the browser edition: low effects, a light pause, no developer mode" OFF)
option(QP_STORE_BUILD "The edition sold in the store, which must show no donation links (so far no edition does)" OFF)
option(QP_DEMO_BUILD "The demo" OFF)
option(QP_PLAYTEST_BUILD "The pre-release edition, with its notice" OFF)
set(QP_DOWNLOAD_PAGE "quellanpyxa.example" CACHE STRING "Where the browser edition offers the demo, without a scheme")
set(QP_SURVEY_PAGE "quellanpyxa.example/survey" CACHE STRING "Where the feedback survey is, without a scheme")

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${PROJECT_BINARY_DIR}/settings/build_settings.h)
