# Bakes assets/sound/*.sox and assets/music/*.abc into Ogg files, one rule for each source.
# docs/sound.md describes both formats.

find_program(SOX sox REQUIRED)
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)

block(PROPAGATE BAKED_FILES)
  set(scripts ${PROJECT_SOURCE_DIR}/tools/bake/sound)
  set(instruments ${SOURCE_ASSETS}/sound/instruments.txt)

  # Adds the rule that runs SCRIPT on SOURCE to make NAME.ogg. Further arguments go to the script.
  macro(bake_ogg name script source)
    set(output ${BAKED_ASSETS}/${name}.ogg)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -DSOX=${SOX} -DSOURCE=${source} -DOUTPUT=${output}
              -DWORK=${PROJECT_BINARY_DIR}/bake/${name} ${ARGN} -P ${scripts}/${script}
      DEPENDS ${source} ${scripts}/${script} ${scripts}/common.cmake ${shared_inputs}
      COMMENT "Baking ${name}"
      VERBATIM)
    list(APPEND BAKED_FILES ${output})
  endmacro()

  set(shared_inputs ${instruments})
  file(GLOB recipes CONFIGURE_DEPENDS ${SOURCE_ASSETS}/sound/*.sox)
  # A recipe's variant lines decide which files it makes.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipes})
  foreach(recipe IN LISTS recipes)
    cmake_path(GET recipe STEM stem)
    file(STRINGS ${recipe} variants REGEX "^variant ")
    list(LENGTH variants count)
    if(count EQUAL 0)
      bake_ogg(sound/${stem} effect.cmake ${recipe} -DINSTRUMENTS=${instruments})
    else()
      foreach(n RANGE 1 ${count})
        bake_ogg(sound/${stem}_${n} effect.cmake ${recipe} -DINSTRUMENTS=${instruments}
                 -DVARIANT=${n})
      endforeach()
    endif()
  endforeach()

  set(shared_inputs ${SOUND_FONT})
  file(GLOB tunes CONFIGURE_DEPENDS ${SOURCE_ASSETS}/music/*.abc)
  foreach(tune IN LISTS tunes)
    cmake_path(GET tune STEM stem)
    bake_ogg(music/${stem} music.cmake ${tune} -DABC2MIDI=${ABC2MIDI} -DFLUIDSYNTH=${FLUIDSYNTH}
             -DSOUND_FONT=${SOUND_FONT})
  endforeach()
endblock()
