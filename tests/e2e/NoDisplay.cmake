# A windowed start without a display (DISPLAY and WAYLAND_DISPLAY unset, as over a remote
# shell) must stop at once with a clear message and exit 2, not run on in an invisible window.
#   cmake -DBINARY=... -DTEST_CONTENT=... -DWORK=... -P NoDisplay.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
    ${BINARY} --content ${TEST_CONTENT} --pref-dir ${WORK}/pref --scene probe --frames 600
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
message("${out}${err}")
if(NOT code STREQUAL "2")
  message(FATAL_ERROR "exit code ${code}, wanted 2")
endif()
if(NOT "${out}${err}" MATCHES "No display found: start the game from a desktop session, or run it with --headless")
  message(FATAL_ERROR "the output lacks the no-display message")
endif()
