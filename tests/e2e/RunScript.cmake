# Runs one e2e script through the real binary and checks what it must do.
#   cmake -DBINARY=... -DSCRIPT=... -DWORK=... -DTEST_CONTENT=... -P RunScript.cmake
# Lines of the script starting with "#!" set what is checked:
#   #! args ARGS...     extra command-line arguments; {content} is the test content folder
#   #! exit N           the exit code the run must give (default 0)
#   #! output REGEX     text the run's output must contain
#   #! twice FILE       run twice in separate folders; the FILE each run dumps must be identical
#   #! png FILE         the run must write a PNG image to FILE (relative to its working folder)
# Every run is headless, in a fresh working folder with its own preference folder.

file(STRINGS ${SCRIPT} directives REGEX "^#!")
set(extra_args)
set(want_exit 0)
set(want_output)
set(twice)
set(pngs)
foreach(line IN LISTS directives)
  if(line MATCHES "^#! args (.*)$")
    string(REPLACE "{content}" "${TEST_CONTENT}" args_text "${CMAKE_MATCH_1}")
    separate_arguments(parsed UNIX_COMMAND "${args_text}")
    list(APPEND extra_args ${parsed})
  elseif(line MATCHES "^#! exit ([0-9]+)$")
    set(want_exit ${CMAKE_MATCH_1})
  elseif(line MATCHES "^#! output (.*)$")
    list(APPEND want_output "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^#! twice (.*)$")
    set(twice "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^#! png (.*)$")
    list(APPEND pngs "${CMAKE_MATCH_1}")
  else()
    message(FATAL_ERROR "${SCRIPT}: unknown directive: ${line}")
  endif()
endforeach()

function(run_once folder)
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  execute_process(
    COMMAND ${BINARY} --headless --script ${SCRIPT} --pref-dir ${folder}/pref ${extra_args}
    WORKING_DIRECTORY ${folder}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  message("${out}${err}")
  if(NOT code STREQUAL "${want_exit}")
    message(FATAL_ERROR "exit code ${code}, wanted ${want_exit}")
  endif()
  foreach(pattern IN LISTS want_output)
    if(NOT "${out}${err}" MATCHES "${pattern}")
      message(FATAL_ERROR "the output lacks: ${pattern}")
    endif()
  endforeach()
  foreach(png IN LISTS pngs)
    if(NOT EXISTS ${folder}/${png})
      message(FATAL_ERROR "no image written to ${png}")
    endif()
    file(READ ${folder}/${png} magic LIMIT 8 HEX)
    if(NOT magic STREQUAL "89504e470d0a1a0a")
      message(FATAL_ERROR "${png} is not a PNG image")
    endif()
  endforeach()
endfunction()

if(twice)
  run_once(${WORK}/first)
  run_once(${WORK}/second)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first/${twice} ${WORK}/second/${twice}
    RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "two runs dumped different ${twice}: compare ${WORK}/first and ${WORK}/second")
  endif()
else()
  run_once(${WORK})
endif()
