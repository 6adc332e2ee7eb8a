/*
 * Keeps the game's focus, cursor, quit and close-request state, paces its frames and checks links
 * before the system opens them. The constructor copies the platform's current window state, and
 * HandleEvent then keeps focus up to date from events. OpenURL first asks LinkFault, which picks a
 * checker by scheme; the checkers return an empty text for a valid link and the reason otherwise.
 * Without a platform the object still works: frames do not wait and links are only recorded.
 */
#include "engine/input/Application.h"

#include <algorithm>
#include <cctype>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values, so each byte is passed as unsigned char.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Bytes from 0x80 up are accepted so that host names in UTF-8 pass; an underscore does not.
bool HostChar(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c >= 0x80; }
bool AllDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// An empty port passes, because all_of is true for an empty range.
std::string_view PortFault(std::string_view port) { return AllDigits(port) ? "" : "port is not a number"; }

// "[user@]host[:port]" with the host a name or a bracketed IPv6 literal; "" when valid.
std::string_view AuthorityFault(std::string_view authority) {
  // The last '@' ends the user part, so an earlier '@' is not taken for the start of the host.
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority;
  if (!host.empty() && host.front() == '[') {
    // For "[::1]:80", `close` is 4, `host` becomes "::1" and `after` is ":80", so PortFault sees
    // "80". A missing bracket leaves `host` empty, which is refused below.
    auto close = host.find(']');
    std::string_view after = close == std::string_view::npos ? "" : host.substr(close + 1);
    host = close == std::string_view::npos ? "" : host.substr(1, close - 1);
    if (host.empty() || (!after.empty() && after.front() != ':') ||
        !std::all_of(host.begin(), host.end(), [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; }))
      return "malformed IPv6 host";
    return after.empty() ? "" : PortFault(after.substr(1));
  }
  // Splitting at the first colon means an IPv6 address without brackets leaves a colon in the port
  // part and is refused there.
  if (auto colon = host.find(':'); colon != std::string_view::npos) {
    if (std::string_view fault = PortFault(host.substr(colon + 1)); !fault.empty()) return fault;
    host = host.substr(0, colon);
  }
  if (host.empty()) return "no host";
  if (host.front() == '.' || host.front() == '-' || !std::all_of(host.begin(), host.end(), HostChar))
    return "malformed host";
  return {};
}

// "//authority" followed by nothing, '/', '?' or '#'.
std::string_view WebFault(std::string_view rest) {
  if (rest.substr(0, 2) != "//") return "no host (the scheme must be followed by //)";
  rest.remove_prefix(2);
  return AuthorityFault(rest.substr(0, rest.find_first_of("/?#")));
}

// "local@domain[?headers]"
std::string_view MailtoFault(std::string_view rest) {
  std::string_view to = rest.substr(0, rest.find('?'));
  auto at = to.find('@');
  // For "a@b?x", `to` is "a@b" and `at` is 1, so both sides hold text. "@b", "a@" and "a@b@c" all
  // fail.
  const bool valid = at != std::string_view::npos && at > 0 && at + 1 < to.size() &&
                     to.find('@', at + 1) == std::string_view::npos;
  return valid ? std::string_view{} : "no address";
}

// The link as one printable line: a link with control bytes must not forge log lines.
std::string Printable(std::string_view url) {
  std::string out;
  for (unsigned char c : url) {
    if (c >= 0x20 && c != 0x7f) {
      out += static_cast<char>(c);
      continue;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0xf];
  }
  return out;
}

}  // namespace

namespace {
FrameClock ClockOf(Platform* platform) {
  if (!platform) return {[] { return 0.0; }, [](double) {}};
  // Both functions keep the raw pointer, so the platform must outlive the pacer that holds them.
  return {[platform] { return platform->NowSeconds(); }, [platform](double s) { platform->SleepSeconds(s); }};
}
}  // namespace

Application::Application(World& world, Platform* platform)
    : world_(world), platform_(platform), pacer_(ClockOf(platform)) {
  if (platform_) {
    focused_ = platform_->GetWindowState().focused;
    cursorVisible_ = platform_->IsCursorVisible();
  }
}

void Application::Quit() {
  if (platform_ && !platform_->CanQuit()) {
    world_.GetLog().Info("Quit is not available here: the game plays on");
    return;
  }
  quitRequested_ = true;
}

// The world's field can be set without SetTargetFrameRate, so the fallback to 60 is applied on
// reading too.
int Application::TargetFrameRate() const { return world_.targetFrameRate > 0 ? world_.targetFrameRate : 60; }

void Application::SetTargetFrameRate(int fps) { world_.targetFrameRate = fps > 0 ? fps : 60; }

double Application::WaitForNextFrame() {
  if (!platform_) return 0;
  // The flag tells the pacer whether to sleep; it is false when headless or when the host already
  // sets the pace, where a second wait would add to the host's.
  return pacer_.Wait(TargetFrameRate(), !platform_->IsHeadless() && !platform_->PacedByHost());
}

std::string Application::LinkFault(std::string_view url) {
  if (url.empty()) return "empty";
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; }))
    return "contains a space or control character";
  auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return "no scheme";
  std::string scheme = Lower(url.substr(0, colon));
  std::string_view rest = url.substr(colon + 1);
  if (scheme == "http" || scheme == "https") return std::string(WebFault(rest));
  if (scheme == "mailto") return std::string(MailtoFault(rest));
  return "scheme \"" + Printable(scheme) + "\" is not http, https or mailto";
}

bool Application::OpenURL(const std::string& url) {
  if (std::string fault = LinkFault(url); !fault.empty()) {
    world_.GetLog().Warning("Refusing to open link: " + Printable(url) + " (" + fault + ")");
    return false;
  }
  // The link is recorded before the system is asked, so a link the system fails to open stays in
  // the list and still returns true, with only a warning logged.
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
    // The conditional picks which flag to set: a held close only waits in `closeRequested_`, while
    // otherwise the quit takes effect without asking CanQuit.
    case PlatformEventType::Quit: (holdClose_ ? closeRequested_ : quitRequested_) = true; break;
    case PlatformEventType::FocusGained:
    case PlatformEventType::FocusLost: {
      bool now = e.type == PlatformEventType::FocusGained;
      // A repeated event for the current state is dropped, so listeners hear only real changes.
      // `focused_` is updated before Invoke, so a listener calling IsFocused gets the new value.
      if (now == focused_) break;
      focused_ = now;
      focusChanged.Invoke(now);
      break;
    }
    default: break;
  }
}

}  // namespace engine
