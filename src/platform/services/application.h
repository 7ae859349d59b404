#pragma once
// What the app knows of itself and the ways it leaves: its version text and package identifier
// (settings of the build, changeable by the launcher and tests), opening a link, the device's
// pause and quit notices, and a quit request. Headless, an opened link is only recorded.
//
// Quit() is a request: the engine honours it at the end of the frame in which it was made, by
// raising the quit notices once and marking the app as quit; the executable's loop ends when
// hasQuit() reads true. Main thread only.
#include <string>
#include <vector>

#include "platform/callback_list.h"

namespace platform {

class Application {
 public:
  static constexpr const char* kDefaultVersion = "1.0.0";
  static constexpr const char* kDefaultIdentifier = "com.example.rpg";

  static const std::string& version();
  static void SetVersion(std::string version);
  static const std::string& identifier();
  static void SetIdentifier(std::string identifier);

  // Hands the link to the device; recorded in order.
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& openedUrls();
  static void ClearOpenedUrls();

  // The device's clipboard: the system's where the window runs, else a text kept here.
  static void SetClipboardText(const std::string& text);
  static std::string clipboardText();

  // Raised with true when the device sends the app to the background, false when it comes back.
  static CallbackList<bool>& onPause();
  // Raised once when the app quits, before hasQuit() turns true.
  static CallbackList<>& onQuit();
  // The device pauses (true) or resumes (false) the app; a repeat of the current state is ignored.
  static void NotifyPause(bool paused);
  static bool isPaused();

  // Asks the app to quit at the end of the current frame.
  static void Quit();
  static bool isQuitRequested();
  // The engine's end-of-frame step: a pending request raises the quit notices and marks the app
  // quit. Nothing without a request or after the app has quit.
  static void HonourQuitRequest();
  static bool hasQuit();

  // Back to a running, unpaused app without notices, as a fresh run starts (tests).
  static void ResetLifecycle();
};

}  // namespace platform
