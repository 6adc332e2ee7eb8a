# nibblet_module(NAME DIR [EXCLUDE SUBDIR...] [PRIVATE DEP...] [DEP...]): a static
# library of every .cpp under DIR except those under the EXCLUDE folders (relative
# to the source root). Plain DEPs are public; PRIVATE ones (and their include
# folders) stay with this library. Sources are globbed so a new file needs no edit
# here; the root of the tree is the include root ("engine/core/GameObject.h").
function(nibblet_module name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCLUDE;PRIVATE")
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  foreach(skip ${arg_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${skip}/")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${arg_UNPARSED_ARGUMENTS} PRIVATE ${arg_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} INTERFACE ${arg_UNPARSED_ARGUMENTS})
  endif()
endfunction()

# nibblet_tests(NAME DIR DEPS...): one GoogleTest binary of every .cpp under DIR,
# registered with CTest test by test.
function(nibblet_tests name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    NIBBLET_SOURCE_DIR="${CMAKE_SOURCE_DIR}" NIBBLET_BINARY_DIR="${CMAKE_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    # Two properties: a list in one property would be split into separate ones.
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen"
               ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy")
endfunction()
