# Writes OUTPUT, a source file that lists every dialogue key that the code under SOURCES names, so that the game can
# refuse at start a table that lacks one of their rows. A key is a text in double quotes that begins with one of the
# words below and an underscore; keys in comments are left out.
set(prefixes "DIA|CUT|ActDia|Tutorial|UNLOCK|GAME|MEME[0-9]*|Example")
set(key "\"(${prefixes})_[^\" ]+\"")

file(GLOB_RECURSE sources ${SOURCES}/*.cpp ${SOURCES}/*.h)
list(FILTER sources EXCLUDE REGEX "/(runtime|platform)/")
set(keys)
foreach(source IN LISTS sources)
    file(STRINGS ${source} lines REGEX "${key}")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "(^|[ \t])//.*|^#include.*" "" line "${line}")
        string(REGEX MATCHALL "${key}" found "${line}")
        list(APPEND keys ${found})
    endforeach()
endforeach()
list(REMOVE_DUPLICATES keys)
list(SORT keys)
list(JOIN keys ",\n    " listed)

set(text "// Written by the build from the code's own texts.\n#include \"dialogue/box/table.h\"\n\n")
string(APPEND text "namespace qp {\n\nstd::span<const std::string_view> dialogueKeysInCode() {\n")
string(APPEND text "    static constexpr std::string_view keys[] = {\n    ${listed},\n    };\n    return keys;\n}\n\n")
string(APPEND text "}  // namespace qp\n")

file(WRITE ${OUTPUT} "${text}")
