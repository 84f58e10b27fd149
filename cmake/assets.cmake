# The `assets` target: everything the game reads, laid out beside bin/ as it is when installed.
# Each bake_*.cmake adds a rule for every file of its kind, and appends the results to BAKED_FILES.
set(SOURCE_ASSETS ${CMAKE_SOURCE_DIR}/assets)
set(BAKED_ASSETS ${CMAKE_BINARY_DIR}/share/brumax-fray)
set(BAKED_FILES)

file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${SOURCE_ASSETS} assets/*.json)
list(FILTER data_files EXCLUDE REGEX "^art/")
foreach(file IN LISTS data_files)
  add_custom_command(OUTPUT ${BAKED_ASSETS}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${SOURCE_ASSETS}/${file} ${BAKED_ASSETS}/${file}
    DEPENDS ${SOURCE_ASSETS}/${file}
    COMMENT "Copying ${file}")
  list(APPEND BAKED_FILES ${BAKED_ASSETS}/${file})
endforeach()

include(cmake/bake_art.cmake)
include(cmake/bake_sound.cmake)

add_custom_target(assets ALL DEPENDS ${BAKED_FILES})
