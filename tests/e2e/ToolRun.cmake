# Shared by the scripts that run one of the game's headless tools (card screenshots, card
# sheets): prepares WORK with the tool's output folder OUT (a file there instead when
# BLOCK_OUTPUT is on), then runs the tool and checks its verdict.
if(NOT DEFINED EXIT)
  set(EXIT 0)
endif()

# tool_prepare(OUT BLOCKED_TEXT): an empty WORK; with BLOCK_OUTPUT a file where OUT must go.
function(tool_prepare out blocked_text)
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK})
  if(BLOCK_OUTPUT)
    file(WRITE ${out} "${blocked_text}")
  endif()
endfunction()

# tool_run(ARGS...): runs BINARY with ARGS in WORK; the exit code must be EXIT, the output
# must match OUTPUT when given, and the run must not write the settings store. Sets
# `stdout` and `stderr` in the caller.
function(tool_run)
  execute_process(COMMAND ${BINARY} ${ARGN} WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
  message("${out}${err}")
  if(NOT code STREQUAL "${EXIT}")
    message(FATAL_ERROR "exit code ${code}, wanted ${EXIT}")
  endif()
  if(DEFINED OUTPUT AND NOT "${out}${err}" MATCHES "${OUTPUT}")
    message(FATAL_ERROR "the output lacks: ${OUTPUT}")
  endif()
  if(EXISTS ${WORK}/pref/settings.json)
    message(FATAL_ERROR "the run wrote the settings store")
  endif()
  set(stdout "${out}" PARENT_SCOPE)
  set(stderr "${err}" PARENT_SCOPE)
endfunction()
