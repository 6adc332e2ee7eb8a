# Runs one e2e script on a content folder put together for it: the fixture folder's own
# files over pieces taken from the game's content (so shared scenes and templates are the
# real ones, not copies kept in the tree).
#   cmake -DFIXTURE=dir -DGAME_CONTENT=dir -DSHARED="a;b;..." -DBINARY=... -DSCRIPT=... -DWORK=...
#         -P RunOnContent.cmake
# SHARED lists files and folders relative to GAME_CONTENT; the assembled folder is WORK-content.
set(assembled ${WORK}-content)
file(REMOVE_RECURSE ${assembled})
foreach(piece IN LISTS SHARED)
  if(NOT EXISTS ${GAME_CONTENT}/${piece})
    message(FATAL_ERROR "the game's content has no ${piece}")
  endif()
  get_filename_component(parent ${assembled}/${piece} DIRECTORY)
  file(COPY ${GAME_CONTENT}/${piece} DESTINATION ${parent})
endforeach()
file(COPY ${FIXTURE}/ DESTINATION ${assembled})
set(TEST_CONTENT ${assembled})
include(${CMAKE_CURRENT_LIST_DIR}/RunScript.cmake)
