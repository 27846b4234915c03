# The browser edition: the game and the driver compiled to WebAssembly, with the baker built for this machine.
include(ExternalProject)

# The baker, built apart with the machine's own compiler: the game's content is baked as for the desktop.
set(QP_HOST_BAKER ${PROJECT_BINARY_DIR}/baker/qp-bake)
ExternalProject_Add(host-baker
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${PROJECT_BINARY_DIR}/baker
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2\ -DNDEBUG
               -DQP_BAKER_ONLY=ON
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target qp-bake
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${QP_HOST_BAKER}
    INSTALL_COMMAND ""
    USES_TERMINAL_BUILD ON)
qp_bake_assets(${QP_HOST_BAKER})
add_dependencies(assets host-baker)

# The header-only libraries, seen through a folder of their own: the rest of the machine's headers must not shadow
# the browser's C library.
set(web_headers ${PROJECT_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(header IN ITEMS fmt nlohmann CLI SimpleIni.h)
    file(CREATE_LINK /usr/include/${header} ${web_headers}/${header} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${web_headers} /usr/include/stb)
add_compile_definitions(FMT_HEADER_ONLY)
add_compile_options("SHELL:-include ${PROJECT_SOURCE_DIR}/src/runtime/library_gaps.h")
foreach(library IN ITEMS fmt::fmt CLI11::CLI11 PkgConfig::SIMPLEINI PkgConfig::STB)
    add_library(${library} INTERFACE IMPORTED)
endforeach()
# The machine's INI reader keeps its code in a library of its own unless asked for it in the header.
set_target_properties(PkgConfig::SIMPLEINI PROPERTIES INTERFACE_COMPILE_DEFINITIONS SI_IMPLEMENTATION)

# The game's errors are exceptions, thrown and caught by WebAssembly's own.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

# emcc runs the machine's node for some of its link steps, which finds the modules that Debian packs for it only here.
# The preset says so too; this is for a build run without it.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# The assets, packed for the browser by the baker (their pages deflated rather than packed with LZ4) and then into the
# one file that the page fetches, counting its bytes as they come: quellanpyxa.data, loaded by assets.js, which the page
# runs before the game. The driver reads the baker's own assets/ beside it instead.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(web_assets ${PROJECT_BINARY_DIR}/web-assets)
add_custom_target(web-assets ALL
    COMMAND ${QP_HOST_BAKER} --source ${PROJECT_SOURCE_DIR} --output ${PROJECT_BINARY_DIR}
            web ${web_assets} --stamp ${web_assets}.stamp
    BYPRODUCTS ${web_assets}.stamp
    COMMENT "Packing the assets for the browser"
    VERBATIM)
add_dependencies(web-assets assets)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/quellanpyxa.data ${PROJECT_BINARY_DIR}/assets.js
    COMMAND ${Python3_EXECUTABLE} ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py quellanpyxa.data
            --preload ${web_assets}@/assets --js-output=assets.js --no-node
    DEPENDS ${web_assets}.stamp
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    COMMENT "Gathering the assets into one file for the page"
    VERBATIM)
add_custom_target(asset-pack ALL DEPENDS ${PROJECT_BINARY_DIR}/quellanpyxa.data)

# The page and whatever it needs beside it, from web/.
file(GLOB page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*)
if(page_files)
    add_custom_target(page ALL
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} ${PROJECT_BINARY_DIR}
        COMMENT "Copying the page"
        VERBATIM)
endif()
