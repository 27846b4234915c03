# Which edition of the game to build. They reach the code as "build_settings.h", so a change recompiles very little.
option(QP_PORTAL_BUILD "Behave as the edition for a web-games portal: the browser edition, without saves" OFF)
option(QP_BROWSER_BUILD "Behave as the browser edition: low effects, a light pause, no developer mode" OFF)
option(QP_STORE_BUILD "The edition sold in the store, which must show no donation links (so far no edition does)" OFF)
option(QP_DEMO_BUILD "The demo" OFF)
option(QP_PLAYTEST_BUILD "The pre-release edition, with its notice" OFF)
set(QP_DOWNLOAD_PAGE "quellanpyxa.example" CACHE STRING "Where the browser edition offers the demo, without a scheme")
set(QP_SURVEY_PAGE "quellanpyxa.example/survey" CACHE STRING "Where the feedback survey is, without a scheme")

# A build for the browser is the browser edition, or the portal's.
if(EMSCRIPTEN)
    set(QP_BROWSER_BUILD ON CACHE BOOL "Behave as the browser edition: low effects, a light pause, no developer mode" FORCE)
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${PROJECT_BINARY_DIR}/settings/build_settings.h)

# The settings of the desktop edition, which the browser build's driver plays, so that its runs can be set beside the
# desktop's frame for frame.
function(qp_write_desktop_settings)
    set(QP_PORTAL_BUILD OFF)
    set(QP_BROWSER_BUILD OFF)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/build_settings.h.in
        ${PROJECT_BINARY_DIR}/desktop-settings/build_settings.h)
endfunction()
if(EMSCRIPTEN)
    qp_write_desktop_settings()
endif()
