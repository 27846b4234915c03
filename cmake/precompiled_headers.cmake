# Precompiled headers that notice when the system headers in them are replaced.
#
# A package upgrade puts new system headers in place with the times they were packaged at, which are older than the
# precompiled header built from the old ones. Nothing then looks out of date: the compiler goes on using the old
# build without a word, and clang-tidy, which checks every header in it, refuses every file. The directories that
# hold the replaced headers do get the time of the upgrade, so each precompiled header also waits on a stamp that is
# written again whenever one of its headers, or one of the directories outside the project that hold them, changes.

set(QP_PCH_STAMP_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/pch_stamp.cmake)

function(qp_precompile_headers target)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir)
    set(stamp ${dir}/system_headers.stamp)
    set(includes "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
    set(defines "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_CXX_COMPILER} -std=c++${CMAKE_CXX_STANDARD} "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>"
                "$<$<BOOL:${defines}>:-D$<JOIN:${defines},;-D>>" -x c++-header -M -MG -MF ${stamp}.raw
                ${dir}/cmake_pch.hxx
        COMMAND ${CMAKE_COMMAND} -DRAW=${stamp}.raw -DSTAMP=${stamp} "-DSKIP=${PROJECT_SOURCE_DIR};${PROJECT_BINARY_DIR}"
                -P ${QP_PCH_STAMP_SCRIPT}
        DEPENDS ${QP_PCH_STAMP_SCRIPT}
        DEPFILE ${stamp}.d
        COMMENT "Noting where the system headers of ${target}'s precompiled header live"
        COMMAND_EXPAND_LISTS VERBATIM)
    target_sources(${target} PRIVATE ${stamp})
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_source_files_properties(${dir}/cmake_pch.hxx.cxx PROPERTIES OBJECT_DEPENDS ${stamp})
endfunction()
