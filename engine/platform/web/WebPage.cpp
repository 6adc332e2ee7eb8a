#include "engine/platform/web/WebPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, NibbletOpenInNewTab, (const char* url), {
  // noopener: the new tab gets no handle on this page; noreferrer: it is not told where it came from.
  window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});
EM_JS(int, NibbletTouchPoints, (), { return navigator.maxTouchPoints || 0; });
// clang-format on

}  // namespace

namespace engine::web {

std::string PrefFolder() { return "/nibblet/prefs/"; }

void OpenInNewTab(const std::string& url) { NibbletOpenInNewTab(url.c_str()); }

bool HasTouchScreen() { return NibbletTouchPoints() > 0; }

}  // namespace engine::web
#endif
