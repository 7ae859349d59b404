#pragma once
// The system clipboard behind Application's, present only while the window's video system runs.
#include <string>

namespace platform::SystemClipboard {

// False (and nothing done) without a running window.
bool Set(const std::string& text);
bool Get(std::string& text);

}  // namespace platform::SystemClipboard
