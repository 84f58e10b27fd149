# Each drawing and skin under assets/art becomes a PNG and a description of the sprites in it.
# The program links nothing of the game's, so that a change to the engine rebakes nothing.
find_package(PNG REQUIRED)
file(GLOB bake_art_sources CONFIGURE_DEPENDS tools/bake/art/*.cpp)
add_executable(bake-art ${bake_art_sources})
target_link_libraries(bake-art PRIVATE PNG::PNG nlohmann_json::nlohmann_json)

set(source_art ${SOURCE_ASSETS}/art)
file(GLOB_RECURSE art_files CONFIGURE_DEPENDS RELATIVE ${source_art}
  ${source_art}/*.svg ${source_art}/*.skin.json)
foreach(file IN LISTS art_files)
  set(inputs ${source_art}/${file})
  if(file MATCHES "json$")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${inputs})
    file(READ ${inputs} skin)
    string(JSON drawing ERROR_VARIABLE problem GET "${skin}" source)
    if(problem)
      message(FATAL_ERROR "art/${file}: source: ${problem}")
    endif()
    list(APPEND inputs ${source_art}/${drawing}.svg)
  endif()
  string(REGEX REPLACE "\\.(svg|skin\\.json)$" "" stem ${BAKED_ASSETS}/art/${file})
  add_custom_command(OUTPUT ${stem}.png ${stem}.atlas.json
    COMMAND bake-art ${source_art} ${source_art}/${file} ${stem}
    DEPENDS bake-art ${inputs}
    COMMENT "Baking art/${file}")
  list(APPEND BAKED_FILES ${stem}.png ${stem}.atlas.json)
endforeach()

function(copy_font name source)
  set(font ${BAKED_ASSETS}/fonts/${name}.otf)
  add_custom_command(OUTPUT ${font}
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/fonts/opentype/${source} ${font}
    COMMENT "Copying the ${name} font")
  set(BAKED_FILES ${BAKED_FILES} ${font} PARENT_SCOPE)
endfunction()
copy_font(heading bebas-neue/BebasNeue-Bold.otf)
copy_font(body play/Play-Bold.otf)
