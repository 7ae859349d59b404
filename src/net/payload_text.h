#pragma once
// Deciphered bytes as UTF-8 text: malformed sequences become U+FFFD, as the servers' text decoder
// reads them; everything else, zero characters included, passes unchanged.
#include <cstdint>
#include <span>
#include <string>

namespace payload_text {

void AppendUtf8Text(std::string& out, std::span<const uint8_t> bytes);

}  // namespace payload_text
