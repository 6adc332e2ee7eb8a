# Fails when a source outside the SDL backend includes an SDL header, even by a
# path the compiler would find without the backend's include folders (<SDL2/SDL.h>).
#   cmake -DROOT=<source root> -P CheckSdlBoundary.cmake
file(GLOB_RECURSE sources ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/game/*.h ${ROOT}/game/*.cpp
  ${ROOT}/app/*.h ${ROOT}/app/*.cpp ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp)
list(FILTER sources EXCLUDE REGEX "^${ROOT}/engine/platform/sdl/")
set(offenders)
foreach(source ${sources})
  file(STRINGS ${source} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL2/)?SDL")
  if(hits)
    file(RELATIVE_PATH rel ${ROOT} ${source})
    list(APPEND offenders "${rel}")
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "SDL headers are included outside engine/platform/sdl:\n  ${text}")
endif()
