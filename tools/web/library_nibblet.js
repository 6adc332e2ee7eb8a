// Emscripten's library functions that the wasm-built SDL's audio calls from its inline
// JavaScript: named as this entry's dependencies so the linker keeps them.
mergeInto(LibraryManager.library, {
  nibblet_web_deps__deps: ['$autoResumeAudioContext', '$dynCall'],
  nibblet_web_deps: function () {},
});
