#pragma once
// A small menu world for the tests: localization with a few languages (one
// without a book link and with the one-line logo), a settings store in a
// temporary folder, a 1280 x 720 screen and input that tests feed through
// Inject, both on the null backend (which also says whether a touch screen is
// attached and switches window modes), and the link opener without a platform
// (links are recorded only).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/loc/Localization.h"
#include "engine/platform/null/NullPlatform.h"

namespace menutest {

/// English with every item; Czech without a book link and with the one-line logo;
/// Russian; Traditional Chinese; a disabled language that is never offered.
inline constexpr const char* kTerms =
    "Key,English[en],Czech[cs],Russian[ru],Chinese (Traditional)[zh-TW],Klingon[tlh] disabled\n"
    "MENU/NIBBLET_LINE2,Mouse,x,Мышка,老鼠,\n"
    "LINKS/BUY_BOOK_URL,https://books.test/en,x,https://books.test/ru,https://books.test/tw,\n"
    "LINKS/PROMO/NEWSLETTER_URL,https://news.test/en,https://news.test/cs,x,x,\n"
    "MENU/QUALITY_HIGH,High,Vysoká,Высокое,高,\n"
    "MENU/QUALITY_MEDIUM,Medium,Střední,Среднее,中,\n"
    "MENU/QUALITY_LOW,Low,Nízká,Низкое,低,\n"
    "MENU/WINDOW,Window,Okno,Окно,視窗,\n"
    "MENU/FULLSCREEN,Full screen,Celá obrazovka,Весь экран,全螢幕,\n"
    "MENU/LANGUAGE_NAME,English,Čeština,Русский,中文,\n"
    "MENU/RATE_APP_TITLE,Do you like it?,Líbí se?,Нравится?,喜歡嗎？,\n"
    "MENU/RATE_APP_MESSAGE,Tell us,Napište,Скажите,告訴我們,\n"
    "MENU/RATE_APP_RATE_BUTTON,Rate,Hodnotit,Оценить,評分,\n"
    "MENU/RATE_APP_POSTPONE_BUTTON,Later,Později,Позже,稍後,\n"
    "SETTINGS/FPS_WITHOUT_LIGHT_MODE,{0} without light mode,{0} bez úsporného režimu,{0} без облегчённого режима,{0},\n";

class MenuTest : public ::testing::Test {
 protected:
  std::filesystem::path folder = MakeFolder();
  engine::NullPlatform platform{engine::PlatformDef{}};
  engine::World world{{.logToStderr = false}};
  engine::SettingsStore& store = world.AddSystem<engine::SettingsStore>((folder / "settings.json").string(), world.GetLog());
  engine::Screen& screen = world.AddSystem<engine::Screen>(&platform);
  engine::Application& app = world.AddSystem<engine::Application>(world, nullptr);
  engine::Input& input = world.AddSystem<engine::Input>(&platform);
  engine::Localization& loc = world.AddSystem<engine::Localization>(world.GetLog(), engine::LocalizationDef{});

  MenuTest() {
    EXPECT_TRUE(loc.AddSourceFromCsv("menu", kTerms));
    loc.SetCurrentLanguageCode("en", false);
  }
  ~MenuTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  void Frame() { world.Step(1.0f / 60); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  /// Presses and releases a key within the next frame.
  void Key(engine::KeyCode key) {
    input.Inject(engine::PlatformEvent::Key(engine::PlatformEventType::KeyDown, key));
    Frame();
    input.Inject(engine::PlatformEvent::Key(engine::PlatformEventType::KeyUp, key));
    Frame();
  }
  [[nodiscard]] bool Logged(const std::string& text) {
    for (const auto& line : world.GetLog().Lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }

 private:
  static std::filesystem::path MakeFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto path = std::filesystem::temp_directory_path() /
                ("nibblet_menus_" + std::string(info->test_suite_name()) + "_" + info->name());
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
  }
};

}  // namespace menutest
