#include "engine/input/Application.h"

#include <algorithm>
#include <cctype>
#include <thread>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool HostChar(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c >= 0x80; }

// "//[user@]host[:port]" followed by nothing, '/', '?' or '#'.
bool ValidAuthority(std::string_view rest) {
  if (rest.substr(0, 2) != "//") return false;
  rest.remove_prefix(2);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority;
  if (!host.empty() && host.front() == '[') {  // IPv6 literal
    auto close = host.find(']');
    if (close == std::string_view::npos || close < 2) return false;
    authority = host.substr(close + 1);
    host = host.substr(1, close - 1);
    if (!std::all_of(host.begin(), host.end(), [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; }))
      return false;
    if (authority.empty()) return true;
    if (authority.front() != ':') return false;
    std::string_view port = authority.substr(1);
    return std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); });
  }
  if (auto colon = host.find(':'); colon != std::string_view::npos) {
    std::string_view port = host.substr(colon + 1);
    if (!std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
    host = host.substr(0, colon);
  }
  if (host.empty() || host.front() == '.' || host.front() == '-') return false;
  return std::all_of(host.begin(), host.end(), [](unsigned char c) { return HostChar(c); });
}

// "local@domain[,more][?headers]"
bool ValidMailto(std::string_view rest) {
  std::string_view to = rest.substr(0, rest.find('?'));
  auto at = to.find('@');
  return at != std::string_view::npos && at > 0 && at + 1 < to.size() && to.find('@', at + 1) == std::string_view::npos;
}

}  // namespace

Application::Application(World& world, Platform* platform) : world_(world), platform_(platform) {
  if (platform_) {
    focused_ = platform_->GetWindowState().focused;
    cursorVisible_ = platform_->IsCursorVisible();
  }
}

int Application::TargetFrameRate() const { return world_.targetFrameRate > 0 ? world_.targetFrameRate : 60; }

void Application::SetTargetFrameRate(int fps) { world_.targetFrameRate = fps > 0 ? fps : 60; }

double Application::WaitForNextFrame() {
  if (!platform_) return 0;
  double now = platform_->NowSeconds();
  if (!platform_->IsHeadless()) {
    double period = 1.0 / TargetFrameRate();
    if (nextFrameDue_ < 0) nextFrameDue_ = now + period;
    double wait = nextFrameDue_ - now;
    // Sleep most of the wait, then yield until the deadline: sleeps overshoot by
    // up to a millisecond or two, which alone would drift below the rate.
    if (wait > 0.002) platform_->SleepSeconds(wait - 0.0015);
    while (platform_->NowSeconds() < nextFrameDue_) std::this_thread::yield();
    now = platform_->NowSeconds();
    // Deadlines advance by whole periods so the average holds; a long stall drops its debt.
    nextFrameDue_ = now - nextFrameDue_ > period ? now + period : nextFrameDue_ + period;
  }
  double dt = lastFrame_ < 0 ? 0 : now - lastFrame_;
  lastFrame_ = now;
  return dt;
}

bool Application::IsOpenableLink(std::string_view url) {
  if (url.empty()) return false;
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; })) return false;
  auto colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme = Lower(url.substr(0, colon));
  std::string_view rest = url.substr(colon + 1);
  if (scheme == "http" || scheme == "https") return ValidAuthority(rest);
  if (scheme == "mailto") return ValidMailto(rest);
  return false;
}

bool Application::OpenURL(const std::string& url) {
  if (!IsOpenableLink(url)) {
    world_.GetLog().Warning("Refusing to open link: " + url);
    return false;
  }
  linksOpened_.push_back(url);
  if (platform_ && !platform_->OpenURL(url)) world_.GetLog().Warning("The system could not open link: " + url);
  return true;
}

std::string Application::PersistentDataPath() const { return platform_ ? platform_->PrefPath() : std::string(); }

bool Application::IsHeadless() const { return !platform_ || platform_->IsHeadless(); }

void Application::SetCursorVisible(bool visible) {
  cursorVisible_ = visible;
  if (platform_) platform_->SetCursorVisible(visible);
}

bool Application::IsCursorVisible() const { return cursorVisible_; }

void Application::HandleEvent(const PlatformEvent& e) {
  switch (e.type) {
    case PlatformEventType::Quit: quitRequested_ = true; break;
    case PlatformEventType::FocusGained:
    case PlatformEventType::FocusLost: {
      bool now = e.type == PlatformEventType::FocusGained;
      if (now == focused_) break;
      focused_ = now;
      focusChanged.Invoke(now);
      break;
    }
    default: break;
  }
}

}  // namespace engine
