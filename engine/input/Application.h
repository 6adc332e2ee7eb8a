#pragma once
// Application: focus, frame pacing, quit and the link opener of the running game.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/FramePacer.h"
#include "engine/platform/PlatformEvent.h"

namespace engine {

class Platform;
class World;

class Application : public WorldSystem {
 public:
  /// `platform` may be null (tests: links are recorded but go nowhere). Non-owning.
  Application(World& world, Platform* platform);

  [[nodiscard]] bool IsFocused() const { return focused_; }
  /// Fires with true when the window gains focus, false when it loses it.
  Event<bool> focusChanged;

  /// Frames per second the loop holds (World::targetFrameRate); <= 0 means 60.
  [[nodiscard]] int TargetFrameRate() const;
  void SetTargetFrameRate(int fps);
  /// Called by the main loop after presenting: sleeps until the next frame is due so the
  /// loop holds the target rate on average. Returns the seconds since the previous call.
  /// Headless platforms do not wait.
  double WaitForNextFrame();

  /// Asks the loop to end after this frame. Where the program cannot end itself (a web page
  /// stays until its tab is closed) it logs that and plays on.
  void Quit();
  /// While held, closing the window (or the system's quit key) does not end the game: the
  /// request waits in TakeCloseRequest for the game to decide.
  void HoldCloseRequests(bool hold) { holdClose_ = hold; }
  [[nodiscard]] bool HoldsCloseRequests() const { return holdClose_; }
  /// Whether a held close request is waiting.
  [[nodiscard]] bool CloseRequested() const { return closeRequested_; }
  /// Takes the waiting close request; true when there was one.
  bool TakeCloseRequest() { return std::exchange(closeRequested_, false); }
  [[nodiscard]] bool IsQuitRequested() const { return quitRequested_; }

  /// Hands an absolute http/https link with a host, or a mailto: link with an address,
  /// to the system and records it; anything else logs one line, "Refusing to open link: "
  /// + the link (control bytes as \xNN) + " (reason)", and opens nothing. True when the
  /// link was handed over. Every link of the game goes through here.
  bool OpenURL(const std::string& url);
  /// Every link handed to the system, in order (automation snapshot).
  [[nodiscard]] const std::vector<std::string>& LinksOpened() const { return linksOpened_; }
  /// Why OpenURL refuses `url` ("" when it opens it).
  [[nodiscard]] static std::string LinkFault(std::string_view url);

  /// Writable per-user folder (the preference folder), ending with '/'; empty without a platform.
  [[nodiscard]] std::string PersistentDataPath() const;
  [[nodiscard]] bool IsHeadless() const;
  void SetCursorVisible(bool visible);
  [[nodiscard]] bool IsCursorVisible() const;

  /// Applies focus and quit events (called by Input).
  void HandleEvent(const PlatformEvent& e);

 private:
  World& world_;
  Platform* platform_;
  bool focused_ = true;
  bool quitRequested_ = false;
  bool holdClose_ = false;
  bool closeRequested_ = false;
  bool cursorVisible_ = true;
  std::vector<std::string> linksOpened_;
  FramePacer pacer_;
};

}  // namespace engine
