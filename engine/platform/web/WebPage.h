#pragma once
// WebPage: what the SDL backend asks of the page when it runs in a browser
// (compiled for the web only; on the desktop this header declares nothing).
//
// The page's runtime (WebRuntime.js, loaded before the game starts) has already
// mounted the browser's persistent storage on PrefFolder and read it back from
// IndexedDB, and it writes it back each time a file is renamed into place there:
// the settings store's save ends with exactly that rename, so every save is
// flushed and no half-written file is ever flushed.
#ifdef __EMSCRIPTEN__
#include <string>

namespace engine::web {

/// The folder backed by the browser's persistent storage, ending with '/'.
[[nodiscard]] std::string PrefFolder();
/// Opens `url` in a new tab that cannot reach back into the game's page (noopener).
void OpenInNewTab(const std::string& url);
/// True when the browser reports a touch screen, before any finger has touched it.
[[nodiscard]] bool HasTouchScreen();

}  // namespace engine::web
#endif
