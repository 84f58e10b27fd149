# Bakes one tune: ABC to MIDI to sound, cut to the beat. Needs ABC2MIDI, FLUIDSYNTH and SOUND_FONT.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

# The average level in dB, low enough that blows and roars stand out over it.
set(MUSIC_LEVEL -24)

file(READ ${SOURCE} tune)
if(NOT tune MATCHES "\nQ:[0-9/]+=([0-9]+)")
  fail("no tempo (Q:)")
endif()
set(tempo ${CMAKE_MATCH_1})
if(NOT tune MATCHES "\n% bake: ([0-9]+) beats, (loop|then ([0-9]+) ms)\n")
  fail("no line \"% bake: N beats, loop\" or \"% bake: N beats, then M ms\"")
endif()
set(tail_ms "${CMAKE_MATCH_3}")
math(EXPR samples "(${CMAKE_MATCH_1} * 60 * ${RATE} + ${tempo} / 2) / ${tempo}")

# abc2midi exits with 0 whatever it meets, and a bar of the wrong length is only a warning to it.
run(${ABC2MIDI} ${SOURCE} -o tune.mid)
if(printed MATCHES "(Error|Warning)[^\n]*")
  fail("${CMAKE_MATCH_0}")
endif()
run(${FLUIDSYNTH} -niq -r ${RATE} -g 0.25 -O float -o synth.reverb.room-size=0.7
    -o synth.reverb.damp=0.4 -o synth.reverb.width=1 -o synth.reverb.level=0.7
    -F tune.wav ${SOUND_FONT} tune.mid)

if(tail_ms STREQUAL "")
  # What rings on past the last beat is laid over the first, as if the tune had just played.
  sox(tune.wav tail.wav trim ${samples}s)
  sox(-m -v 1 tune.wav -v 1 tail.wav ${FLOAT} cut.wav trim 0 ${samples}s)
else()
  math(EXPR tail "${tail_ms} * ${RATE} / 1000")
  math(EXPR samples "${samples} + ${tail}")
  sox(tune.wav cut.wav pad 0 ${tail}s fade h 0 ${samples}s ${tail}s)
endif()
encode(cut.wav "RMS lev" ${MUSIC_LEVEL})
