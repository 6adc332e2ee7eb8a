# Runs one e2e script through the real binary and checks what it must do.
#   cmake -DBINARY=... -DSCRIPT=... -DWORK=... -DTEST_CONTENT=... -P RunScript.cmake
# Lines of the script starting with "#!" set what is checked:
#   #! args ARGS...     extra command-line arguments; {content} is the test content folder
#                       (with --pref-dir among them, the run's own preference folder is not passed)
#   #! exit N           the exit code the run must give (default 0)
#   #! output REGEX     text the run's output must contain
#   #! twice FILE       run twice in separate folders; the FILE each run dumps must be identical
#   #! png FILE         the run must write a PNG image to FILE (relative to its working folder)
#   #! settings FILE    start with tests/e2e/settings/FILE as the saved settings store
#                       (its saved record gets tutorialFinished true unless it says otherwise
#                       or the script is fresh-store)
#   #! fresh-store      start with no saved settings at all, as on a first run (the forest's
#                       intro then runs); without it every run starts with a saved record in
#                       which the intro has been finished and everything else is as on a first run
#   #! file PATH TEXT   after the run, the file PATH (relative to its working folder; the
#                       settings store is pref/settings.json) holds TEXT literally, as written
#                       there (JSON escapes included)
# Every run is headless, in a fresh working folder with its own preference folder.

# The record the game itself saves once the intro is done, the other settings at their defaults.
set(finished_record [=[<?xml version="1.0" encoding="utf-16"?>
<PlayerData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <tutorialFinished>true</tutorialFinished>
  <musicOn>true</musicOn>
  <textureQuality>0</textureQuality>
  <fps>1</fps>
</PlayerData>]=])

file(STRINGS ${SCRIPT} directives REGEX "^#!")
set(extra_args)
set(want_exit 0)
set(want_output)
set(twice)
set(pngs)
set(settings)
set(file_checks 0)
set(fresh_store OFF)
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
  elseif(line MATCHES "^#! settings (.*)$")
    set(settings "${TEST_CONTENT}/../settings/${CMAKE_MATCH_1}")
  elseif(line MATCHES "^#! fresh-store$")
    set(fresh_store ON)
  elseif(line MATCHES "^#! file ([^ ]+) (.+)$")
    math(EXPR file_checks "${file_checks} + 1")
    set(file_path_${file_checks} "${CMAKE_MATCH_1}")
    set(file_text_${file_checks} "${CMAKE_MATCH_2}")
  else()
    message(FATAL_ERROR "${SCRIPT}: unknown directive: ${line}")
  endif()
endforeach()

# A JSON string holding `text`.
function(json_quote text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# The starting store: the named settings file (if any) with the intro marked finished in its
# record, or only the finished record; nothing at all for a fresh store.
function(write_store folder)
  if(fresh_store AND NOT settings)
    return()
  endif()
  set(store "{}")
  if(settings)
    file(READ ${settings} store)
  endif()
  if(NOT fresh_store)
    string(JSON record ERROR_VARIABLE missing GET "${store}" SAVE_DATA)
    if(missing)
      set(record "${finished_record}")
    elseif(NOT record MATCHES "<tutorialFinished>")
      string(REGEX REPLACE "(<PlayerData[^>]*>)" "\\1<tutorialFinished>true</tutorialFinished>" record "${record}")
    endif()
    json_quote("${record}" quoted)
    string(JSON store SET "${store}" SAVE_DATA "${quoted}")
  endif()
  file(WRITE ${folder}/pref/settings.json "${store}")
endfunction()

function(run_once folder)
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  write_store(${folder})
  # A script that names its own preference folder (an unwritable one, say) gets only that one.
  set(pref_args --pref-dir ${folder}/pref)
  list(FIND extra_args "--pref-dir" own_pref)
  if(NOT own_pref EQUAL -1)
    set(pref_args)
  endif()
  execute_process(
    COMMAND ${BINARY} --headless --script ${SCRIPT} ${pref_args} ${extra_args}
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
  if(file_checks GREATER 0)
    foreach(i RANGE 1 ${file_checks})
      set(path ${file_path_${i}})
      if(NOT EXISTS ${folder}/${path})
        message(FATAL_ERROR "no file written to ${path}")
      endif()
      file(READ ${folder}/${path} content)
      string(FIND "${content}" "${file_text_${i}}" at)
      if(at EQUAL -1)
        message(FATAL_ERROR "${path} lacks: ${file_text_${i}}\n${path} holds:\n${content}")
      endif()
    endforeach()
  endif()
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
