/*
 * Copies text to and from SDL's clipboard, failing early while SDL's video subsystem is not up.
 */
#include "platform/services/system_clipboard.h"

#include <SDL.h>

namespace platform::SystemClipboard {

bool Set(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  return SDL_SetClipboardText(text.c_str()) == 0;
}

bool Get(std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  char* held = SDL_GetClipboardText();
  if (held == nullptr) return false;
  text = held;
  // SDL allocated this string, so SDL_free must release it.
  SDL_free(held);
  return true;
}

}  // namespace platform::SystemClipboard
