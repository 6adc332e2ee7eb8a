# Runs the linter on the well-formed fixture with one case laid over it and checks
# its verdict. A case folder's files replace the fixture's; its REMOVE file lists
# fixture files to delete; its KNOWN file, when there is one, is passed as the list of known problems.
#   cmake -DLINT=... -DBASE=... -DCASE=... (empty: the fixture as it is) -DBAKED=...
#         -DWORK=... -DEXIT=N -DEXPECT=REGEX [-DREJECT=REGEX] -P LintCase.cmake
# Copied file by file: file(COPY) would skip a case file as old as the fixture's.
function(lay_over from)
  file(GLOB_RECURSE files RELATIVE ${from} ${from}/*)
  foreach(rel IN LISTS files)
    if(NOT rel STREQUAL "REMOVE" AND NOT rel STREQUAL "KNOWN")
      get_filename_component(dir ${WORK}/${rel} DIRECTORY)
      file(MAKE_DIRECTORY ${dir})
      file(COPY_FILE ${from}/${rel} ${WORK}/${rel})
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE ${WORK})
lay_over(${BASE})
if(CASE)
  lay_over(${CASE})
  if(EXISTS ${CASE}/REMOVE)
    file(STRINGS ${CASE}/REMOVE gone)
    foreach(path IN LISTS gone)
      file(REMOVE ${WORK}/${path})
    endforeach()
  endif()
endif()
set(known)
if(CASE AND EXISTS ${CASE}/KNOWN)
  set(known --known ${CASE}/KNOWN)
endif()
execute_process(COMMAND ${LINT} ${WORK} ${BAKED} ${known} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
  TIMEOUT 60)
message("${out}${err}")
if(NOT code STREQUAL "${EXIT}")
  message(FATAL_ERROR "the linter exited ${code}, wanted ${EXIT}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
  message(FATAL_ERROR "the linter's output lacks: ${EXPECT}")
endif()
if(REJECT AND "${out}${err}" MATCHES "${REJECT}")
  message(FATAL_ERROR "the linter's output holds what it must not: ${REJECT}")
endif()
