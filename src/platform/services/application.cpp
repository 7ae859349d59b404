/*
 * Holds the app's process-wide state: version, identifier, opened links, clipboard text, and the
 * pause and quit flags with their listeners. Quitting takes two steps: Quit only sets a request,
 * and HonourQuitRequest later turns it into the quit state and calls the listeners.
 */
#include "platform/services/application.h"

#include <utility>

#include "platform/log.h"
#include "platform/services/system_clipboard.h"

namespace platform {
namespace {

struct State {
  std::string version = Application::kDefaultVersion;
  std::string identifier = Application::kDefaultIdentifier;
  std::vector<std::string> openedUrls;
  std::string clipboard;
  CallbackList<bool> onPause;
  CallbackList<> onQuit;
  bool paused = false;
  bool quitRequested = false;
  bool quit = false;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

const std::string& Application::version() { return Current().version; }
void Application::SetVersion(std::string version) { Current().version = std::move(version); }
const std::string& Application::identifier() { return Current().identifier; }
void Application::SetIdentifier(std::string identifier) { Current().identifier = std::move(identifier); }

void Application::OpenURL(const std::string& url) {
  Log::Info("OpenURL : " + url);
  Current().openedUrls.push_back(url);
}

const std::vector<std::string>& Application::openedUrls() { return Current().openedUrls; }
void Application::ClearOpenedUrls() { Current().openedUrls.clear(); }

void Application::SetClipboardText(const std::string& text) {
  // The local copy is kept whether or not the system clipboard takes the text, so clipboardText
  // has something to fall back on.
  Current().clipboard = text;
  SystemClipboard::Set(text);
}

std::string Application::clipboardText() {
  std::string text;
  if (SystemClipboard::Get(text)) return text;
  return Current().clipboard;
}

CallbackList<bool>& Application::onPause() { return Current().onPause; }
CallbackList<>& Application::onQuit() { return Current().onQuit; }

void Application::NotifyPause(bool paused) {
  State& state = Current();
  if (state.paused == paused) return;
  // Stored before the listeners run, so one that reads isPaused sees the new state, and a nested
  // notice with the same value returns early.
  state.paused = paused;
  state.onPause.Invoke(paused);
}

bool Application::isPaused() { return Current().paused; }

void Application::Quit() {
  State& state = Current();
  // Repeated calls before the request is honoured log once and change nothing.
  if (state.quit || state.quitRequested) return;
  Log::Info("Application quit requested");
  state.quitRequested = true;
}

bool Application::isQuitRequested() { return Current().quitRequested; }

void Application::HonourQuitRequest() {
  State& state = Current();
  if (!state.quitRequested || state.quit) return;
  // The request is used up here, so after quitting isQuitRequested reads false and hasQuit reads
  // true.
  state.quitRequested = false;
  // Marked before the notices run, so a notice that asks to quit again changes nothing.
  state.quit = true;
  state.onQuit.Invoke();
}

bool Application::hasQuit() { return Current().quit; }

// Listeners are dropped without being called. Version, identifier, opened links and clipboard text
// keep their values, so a caller that needs those fresh must set or clear them separately.
void Application::ResetLifecycle() {
  State& state = Current();
  state.onPause.Clear();
  state.onQuit.Clear();
  state.paused = false;
  state.quitRequested = false;
  state.quit = false;
}

}  // namespace platform
