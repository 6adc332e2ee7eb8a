# Checks that game folders include each other one way only: a file may include
# game headers of its own folder and of folders listed before it, never of a
# folder listed after it. Run by CTest: cmake -DGAME_DIR=<game> -P FolderOrder.cmake
#
# The order, lowest first. A new folder goes where its includes allow.
set(order settings localization audio input animation camera interaction navigation flow encyclopedia menus)

file(GLOB_RECURSE files RELATIVE ${GAME_DIR} ${GAME_DIR}/*.h ${GAME_DIR}/*.cpp)
set(problems "")
foreach(file ${files})
  string(REGEX MATCH "^[^/]+" folder "${file}")
  if(folder STREQUAL file)
    continue()  # Registry.cpp and friends at the top of game/ may list every folder
  endif()
  list(FIND order ${folder} rank)
  if(rank EQUAL -1)
    string(APPEND problems "  ${file}: folder ${folder} has no place in the order\n")
    continue()
  endif()
  file(STRINGS ${GAME_DIR}/${file} includes REGEX "^#include \"game/")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include \"game/([^/\"]+)/.*" "\\1" target "${line}")
    list(FIND order ${target} targetRank)
    if(targetRank GREATER rank)
      string(APPEND problems "  ${file}: ${folder} must not include ${target} (${line})\n")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Game folders include upward (order: ${order}):\n${problems}")
endif()
