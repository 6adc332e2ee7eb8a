# Runs the monkey through the real binary and checks its report.
#   cmake -DBINARY=... -DWORK=... -DFRAMES=N -DSEED=S [-DTWICE=ON] [-DWINDOW=WxH] -P RunMonkey.cmake
# The run must exit 0 (no fault) and report every frame run. With TWICE, it runs
# twice in separate folders and the snapshots dumped at the end must be identical.
# Every run is headless, in a fresh working folder with its own preference folder.

set(window_args)
if(WINDOW)
  set(window_args --window ${WINDOW})
endif()

function(run_monkey folder)
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  execute_process(
    COMMAND ${BINARY} --headless --monkey ${FRAMES} --seed ${SEED} --pref-dir ${folder}/pref --dump state.json
      ${window_args}
    WORKING_DIRECTORY ${folder}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # The log goes to stderr: show the report and the log's warnings and errors only.
  string(REGEX MATCHALL "\\[(warning|error)\\][^\n]*" noteworthy "${err}")
  list(REMOVE_DUPLICATES noteworthy)
  string(REPLACE ";" "\n" noteworthy "${noteworthy}")
  message("${out}${noteworthy}")
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "the monkey (seed ${SEED}) exited with ${code}")
  endif()
  if(NOT out MATCHES "frames run ${FRAMES}\n")
    message(FATAL_ERROR "the monkey (seed ${SEED}) did not run its ${FRAMES} frames")
  endif()
endfunction()

if(TWICE)
  run_monkey(${WORK}/first)
  run_monkey(${WORK}/second)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first/state.json ${WORK}/second/state.json
    RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "two monkey runs with seed ${SEED} dumped different snapshots: compare ${WORK}/first and ${WORK}/second")
  endif()
else()
  run_monkey(${WORK})
endif()
