# Linking the web page's program (included by app/CMakeLists.txt when NIBBLET_WEB is on):
# nibblet.js + nibblet.wasm. The content comes in packages made by tools/web/build.sh with
# emscripten's file_packager, loaded by the page before the program starts.
set_target_properties(nibblet PROPERTIES SUFFIX ".js")
target_link_options(nibblet PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=callMain,FS,IDBFS,ENV
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  # SDL's audio for the browser calls two library functions of emscripten's (see the file).
  --js-library ${CMAKE_SOURCE_DIR}/tools/web/library_nibblet.js
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=nibblet_web_deps
  # The platform's page side (persistent settings, sound on the first touch, touches, later
  # habitats) and the page's automation (?script=, files out as console lines, frame counter).
  # (SHELL: keeps each flag with its file: CMake would fold the repeated --pre-js into one)
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/engine/platform/web/WebRuntime.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/tools/web/page/PageAutomation.js")
set_property(TARGET nibblet APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/library_nibblet.js
  ${CMAKE_SOURCE_DIR}/engine/platform/web/WebRuntime.js ${CMAKE_SOURCE_DIR}/tools/web/page/PageAutomation.js)
if(NIBBLET_WEB_ASYNCIFY)
  target_link_options(nibblet PRIVATE -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536)
endif()
