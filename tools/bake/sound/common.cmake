# What the effect and music bakes share. Each runs with SOX, SOURCE, OUTPUT and WORK (a scratch
# folder of its own) defined.

set(RATE 44100)
set(FLOAT -e float -b 32)
# In hundredths of a dB. Vorbis overshoots the peaks that it is given, so this leaves it room.
set(PEAK_CEILING -200)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(fail problem)
  message(FATAL_ERROR "${SOURCE}: ${problem}")
endfunction()

# Runs a command in WORK and leaves what it printed in `printed`.
function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result
                  OUTPUT_VARIABLE text ERROR_VARIABLE text)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    fail("${command}\n${text}")
  endif()
  set(printed "${text}" PARENT_SCOPE)
endfunction()

# -R fixes the seed of the noise and the Ogg serial number, so that a bake is repeatable.
function(sox)
  run(${SOX} -R ${ARGN})
  if(printed MATCHES "[^\n]*clipped[^\n]*")
    list(JOIN ARGN " " command)
    fail("${CMAKE_MATCH_0}\nin: ${command}")
  endif()
  set(printed "${printed}" PARENT_SCOPE)
endfunction()

# Reads one row of sox's statistics, after the given effects, in hundredths of a dB.
function(measure result row file)
  sox(${file} -n ${ARGN})
  if(NOT printed MATCHES "${row} dB +(-?[0-9]+)\\.([0-9][0-9])")
    fail("it is silent")
  endif()
  set(${result} ${CMAKE_MATCH_1}${CMAKE_MATCH_2} PARENT_SCOPE)
endfunction()

# Writes OUTPUT from FILE, with the statistic ROW brought to LEVEL dB as far as the peaks allow.
# The measurement is weighted as the ear is: deep bass counts less and treble more.
function(encode file row level)
  measure(peak "Pk lev" ${file} stats)
  # The padding is there because sox leaves the first quarter second out of its RMS peak.
  measure(loudness "${row}" ${file} gain -6 highpass 70 treble 4 1500 pad 0.5 0.5 stats)
  math(EXPR gain "${level} * 100 - (${loudness} + 600)")
  math(EXPR headroom "${PEAK_CEILING} - ${peak}")
  if(gain GREATER headroom)
    set(gain ${headroom})
  endif()
  sox(${file} -C 5 --comment= baked.ogg gain ${gain}e-2)
  cmake_path(GET OUTPUT PARENT_PATH folder)
  file(MAKE_DIRECTORY ${folder})
  file(RENAME ${WORK}/baked.ogg ${OUTPUT})
  file(REMOVE_RECURSE ${WORK})
endfunction()
