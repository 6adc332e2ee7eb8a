# The loudness meter of the voice bake against tones of known loudness: a 1 kHz tone at
# -20 dBFS reads -23.0 LUFS in mono and -20.0 in stereo; a quiet tail 30 dB down is gated
# away; silence is refused.
#   cmake -DMETER=... -DSOX=... -DWORK=... -P bake_voice_meter_test.cmake
file(MAKE_DIRECTORY ${WORK})
function(tone name)
  execute_process(COMMAND ${SOX} -n -r 48000 -b 16 ${ARGN} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "sox could not make ${name}")
  endif()
endfunction()
function(expect_loudness file want tolerance)
  execute_process(COMMAND ${METER} ${file} OUTPUT_VARIABLE got RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed)
    message(FATAL_ERROR "${file}: the meter failed")
  endif()
  string(REGEX REPLACE "\\." "" got_digits "${got}")
  string(REGEX REPLACE "\\." "" want_digits "${want}")
  math(EXPR diff "${got_digits} - (${want_digits})")
  if(diff GREATER ${tolerance} OR diff LESS -${tolerance})
    message(FATAL_ERROR "${file}: ${got} LUFS, wanted ${want} ± ${tolerance} hundredths")
  endif()
endfunction()

tone(mono -c 1 ${WORK}/mono.wav synth 3 sine 1000 gain -20)
expect_loudness(${WORK}/mono.wav -23.00 10)
tone(stereo -c 2 ${WORK}/stereo.wav synth 3 sine 1000 gain -20)
expect_loudness(${WORK}/stereo.wav -20.00 10)
# Three seconds of the tone, then two 30 dB quieter: the quiet part falls under the gate (only
# the blocks that straddle the step pull it down a little; ungated it would read -25.2).
tone(tail -c 1 ${WORK}/quiet.wav synth 2 sine 1000 gain -50)
execute_process(COMMAND ${SOX} ${WORK}/mono.wav ${WORK}/quiet.wav ${WORK}/tail.wav RESULT_VARIABLE failed)
expect_loudness(${WORK}/tail.wav -23.00 30)
tone(silence -c 1 ${WORK}/silence.wav trim 0 1)
execute_process(COMMAND ${METER} ${WORK}/silence.wav RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT err MATCHES "silent")
  message(FATAL_ERROR "silence: exit ${code}, ${err}")
endif()
