#pragma once
// JSON text written straight from a document, as nlohmann's dump() writes it compactly (UTF-8 kept,
// control characters escaped), without its per-character state machine for the plain runs of a
// text. A string that is not valid UTF-8 is handed to nlohmann, which refuses it as dump() does.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace core {

void AppendJsonString(std::string& out, std::string_view text);
void AppendJson(std::string& out, const nlohmann::ordered_json& value);

}  // namespace core
