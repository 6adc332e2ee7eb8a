# The web build's libraries: built by tools/web/build.sh from Debian's source packages
# into NIBBLET_WEB_SYSROOT, all static. They take the names the desktop build's
# packages give them, so the engine's and the game's CMake files are the same for both.
set(NIBBLET_WEB_SYSROOT "${CMAKE_SOURCE_DIR}/build/web/sysroot" CACHE PATH "prefix of the wasm-built libraries")
if(NOT EXISTS "${NIBBLET_WEB_SYSROOT}/stamps/icu")
  message(FATAL_ERROR "No wasm libraries in ${NIBBLET_WEB_SYSROOT}: build with tools/web/build.sh")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${NIBBLET_WEB_SYSROOT}")
list(APPEND CMAKE_PREFIX_PATH "${NIBBLET_WEB_SYSROOT}")

# web_library(TARGET INCLUDE_SUBDIR ARCHIVE... [DEPS target...]): an imported static library
# of the sysroot's archives, in link order.
function(web_library target incdir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "DEPS")
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(a ${arg_UNPARSED_ARGUMENTS})
    set(file "${NIBBLET_WEB_SYSROOT}/lib/lib${a}.a")
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "${file} is missing: rebuild the libraries with tools/web/build.sh")
    endif()
    list(APPEND libs "${file}")
  endforeach()
  target_include_directories(${target} INTERFACE "${NIBBLET_WEB_SYSROOT}/include/${incdir}"
                                                 "${NIBBLET_WEB_SYSROOT}/include")
  target_link_libraries(${target} INTERFACE ${libs} ${arg_DEPS})
endfunction()

web_library(PkgConfig::SDL2 SDL2 SDL2)
web_library(PkgConfig::SDL2_IMAGE SDL2 SDL2_image png16 z DEPS PkgConfig::SDL2)
web_library(PkgConfig::SDL2_TTF SDL2 SDL2_ttf harfbuzz freetype z DEPS PkgConfig::SDL2)
web_library(PkgConfig::VORBISFILE "" vorbisfile vorbis ogg)
web_library(PkgConfig::VORBISENC "" vorbisenc vorbis ogg)
# The desktop build links uc before i18n; static archives want i18n first, so both carry
# the three in that order.
web_library(ICU::uc "" icui18n icuuc icudata)
web_library(ICU::i18n "" icui18n icuuc icudata)
find_package(box2d CONFIG REQUIRED)
find_package(pugixml CONFIG REQUIRED)
find_package(nlohmann_json 3 CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
# The game runs on the browser's one thread.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# NIBBLET_WEB_ASYNCIFY builds the blocking frame loop with Asyncify instead of the browser's
# frame callback, to compare the two.
option(NIBBLET_WEB_ASYNCIFY "Run the blocking frame loop through Asyncify" OFF)
if(NIBBLET_WEB_ASYNCIFY)
  add_compile_definitions(NIBBLET_WEB_ASYNCIFY=1)
endif()

# What the browser's C++ library (LLVM 14's libc++) lacks of C++20, under its standard name.
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/tools/web/compat)

# Exceptions: the JSON, XML and command-line parsers report errors by throwing.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
