#pragma once
// A saved part as the scripted play prints it: its JSON in member order.
#include <nlohmann/json.hpp>
#include <string>

namespace app {

template <class T>
std::string Json(const T& record) {
  nlohmann::ordered_json j;
  to_json(j, record);
  return j.dump();
}

}  // namespace app
