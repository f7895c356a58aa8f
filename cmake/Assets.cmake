# Bakes assets/ and config/ into the two source files listed in `baked_sources`.

set(assets ${PROJECT_SOURCE_DIR}/assets)
set(baked ${PROJECT_BINARY_DIR}/baked)
set(embedded_files)
file(MAKE_DIRECTORY ${baked})

function(bake_atlas name kind pattern)
  file(GLOB drawings CONFIGURE_DEPENDS ${assets}/${pattern})
  set(outputs ${baked}/${name}.pixels ${baked}/${name}.regions)
  add_custom_command(OUTPUT ${outputs} COMMAND bakeAtlas ${kind} ${baked}/${name} ${drawings}
                     DEPENDS bakeAtlas ${drawings} COMMENT "Baking the ${name} atlas" VERBATIM)
  set(embedded_files ${embedded_files} ${outputs} PARENT_SCOPE)
endfunction()

bake_atlas(interface field art/interface/*.svg)
foreach(page games games2048 apps)
  bake_atlas(${page} picture art/icons/${page}/*.svg)
endforeach()
bake_atlas(launch picture art/launch.svg)
bake_atlas(particle picture particles/particle.svg)

set(sounds RightSound WrongSound ThrowSound MedalSound DropSound RemoveSound AttackSound PowerUpSound
           BravooSound SL1 SL2 SL3 SL4)
list(TRANSFORM sounds REPLACE ".+" "${baked}/\\0.pcm")
add_custom_command(OUTPUT ${sounds} COMMAND bakeSounds ${assets}/sounds/recipes.json ${baked}
                   DEPENDS bakeSounds ${assets}/sounds/recipes.json COMMENT "Baking the sounds" VERBATIM)
list(APPEND embedded_files ${sounds})

file(GLOB data CONFIGURE_DEPENDS ${assets}/texts/*.json ${assets}/instructions.json ${assets}/particles/*.json
     ${PROJECT_SOURCE_DIR}/config/*.json)
add_custom_command(OUTPUT ${baked}/Data.cpp COMMAND bakeData ${PROJECT_SOURCE_DIR} ${baked}/Data.cpp
                   DEPENDS bakeData ${data} COMMENT "Baking the texts and the configuration" VERBATIM)

# The assembler includes the files as they are, which costs the compiler nothing.
set(EMBEDDED_SYMBOLS)
set(EMBEDDED_ROWS)
foreach(path IN LISTS embedded_files)
  cmake_path(GET path FILENAME name)
  string(MAKE_C_IDENTIFIER ${name} symbol)
  string(APPEND EMBEDDED_SYMBOLS "EMBED(${symbol}, \"${path}\")\n")
  string(APPEND EMBEDDED_ROWS "      {\"${name}\", {${symbol}_begin, ${symbol}_end}},\n")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/Embedded.cpp.in ${baked}/Embedded.cpp @ONLY)
set_source_files_properties(${baked}/Embedded.cpp PROPERTIES OBJECT_DEPENDS "${embedded_files}")

set(baked_sources ${baked}/Data.cpp ${baked}/Embedded.cpp)
