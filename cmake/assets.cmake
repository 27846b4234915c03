# The target that bakes content/ into assets/ and generated/ of the build, with the baker that BAKER names: a target, or
# a program built apart.
function(qp_bake_assets baker)
    # Ninja must know the headers as outputs, to recompile their users in the run that rewrites them.
    set(content ${PROJECT_SOURCE_DIR}/content)
    file(GLOB_RECURSE baked_headers CONFIGURE_DEPENDS RELATIVE ${content}
        ${content}/art/*.toml ${content}/sound/*.toml ${content}/fonts/*.toml)
    list(TRANSFORM baked_headers REPLACE "^fonts/" "art/")
    list(TRANSFORM baked_headers REPLACE "\\.toml$" ".h")
    list(APPEND baked_headers music/tunes.h)
    list(TRANSFORM baked_headers PREPEND ${PROJECT_BINARY_DIR}/generated/)

    # Always run: the baker finds out by itself, and quickly, what has changed.
    add_custom_target(assets ALL
        COMMAND ${baker} --source ${PROJECT_SOURCE_DIR} --output ${PROJECT_BINARY_DIR}
        BYPRODUCTS ${baked_headers}
        COMMENT "Baking content"
        VERBATIM)
endfunction()
