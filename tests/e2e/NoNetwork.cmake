# Runs one e2e script through the real binary under strace and fails when the game
# opens an internet socket (AF_INET / AF_INET6) or starts another program (a link
# opener launching a browser). Local sockets (AF_UNIX: the display, the sound server)
# are fine.
#   cmake -DSTRACE=... -DBINARY=... -DSCRIPT=... -DWORK=... -P NoNetwork.cmake
# The script's "#! args" lines are passed on; the run must exit 0. Where strace is
# missing or cannot trace (ptrace not permitted), the test prints "SKIPPED: ..."
# and CTest counts it as skipped.

if(NOT STRACE)
  message("SKIPPED: strace not found (tools/bootstrap.sh installs it)")
  return()
endif()
execute_process(COMMAND ${STRACE} -f -o /dev/null true RESULT_VARIABLE probe ERROR_VARIABLE probe_err)
if(NOT probe EQUAL 0)
  message("SKIPPED: strace cannot trace here: ${probe_err}")
  return()
endif()

file(STRINGS ${SCRIPT} directives REGEX "^#! args ")
set(extra_args)
foreach(line IN LISTS directives)
  string(REGEX REPLACE "^#! args " "" args_text "${line}")
  separate_arguments(parsed UNIX_COMMAND "${args_text}")
  list(APPEND extra_args ${parsed})
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(trace ${WORK}/trace.txt)
execute_process(
  COMMAND ${STRACE} -f -qq -e trace=network,execve -o ${trace}
          ${BINARY} --headless --script ${SCRIPT} --pref-dir ${WORK}/pref ${extra_args}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
message("${out}${err}")
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "exit code ${code}, wanted 0")
endif()

file(STRINGS ${trace} calls)
set(internet)
set(programs 0)
set(sockets 0)
foreach(call IN LISTS calls)
  if(call MATCHES "AF_INET|PF_INET")
    list(APPEND internet "${call}")
  endif()
  if(call MATCHES " socket\\(")
    math(EXPR sockets "${sockets} + 1")
  endif()
  if(call MATCHES " execve\\(")
    math(EXPR programs "${programs} + 1")
  endif()
endforeach()
message("network calls traced: ${sockets} sockets opened, ${programs} program(s) started")
if(internet)
  list(JOIN internet "\n" shown)
  message(FATAL_ERROR "the game used an internet socket:\n${shown}")
endif()
if(NOT programs EQUAL 1)
  list(FILTER calls INCLUDE REGEX " execve\\(")
  list(JOIN calls "\n" shown)
  message(FATAL_ERROR "the game started another program (${programs} execve calls, one expected):\n${shown}")
endif()
