# Compiler and linker settings that every target shares.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    # Without these settings ccache gives up on every file that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# No fused multiply-add: the same keys must give the same run on every machine.
add_compile_options(-Wall -Wextra -Wshadow-field -Wno-missing-field-initializers -Werror -ffp-contract=off)
# No code folding: behaviour slots tell functions apart by their address. The browser edition's linker folds none, but
# the optimizer that it runs on the whole program may merge functions of the same code at its higher levels, so it is
# held to -O1 there; the code itself is compiled at -O2.
if(EMSCRIPTEN)
    add_link_options(-O1)
else()
    add_link_options(-fuse-ld=mold -Wl,--icf=none)
endif()

option(QP_SANITIZE "Build the game with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
