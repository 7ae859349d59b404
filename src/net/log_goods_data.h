/*
 * Holds the quantities as decimal text: numbers are formatted on construction, and ready texts are
 * taken unchecked, so a merge that adds up changes has to parse them again.
 */
#pragma once
// One line of a game log: what changed, the quantity before, the change and the quantity after.
#include <cstdint>
#include <string>
#include <utility>

class LogGoodsData {
 public:
  LogGoodsData() = default;
  LogGoodsData(std::string code, int64_t prevQty, int64_t incDecQty, int64_t nowQty, std::string etc = {})
      : code(std::move(code)),
        prevQty(std::to_string(prevQty)),
        incDecQty(std::to_string(incDecQty)),
        nowQty(std::to_string(nowQty)),
        etc(std::move(etc)) {}
  LogGoodsData(std::string code, std::string prevQty, std::string incDecQty, std::string nowQty, std::string etc)
      : code(std::move(code)),
        prevQty(std::move(prevQty)),
        incDecQty(std::move(incDecQty)),
        nowQty(std::move(nowQty)),
        etc(std::move(etc)) {}

  // Compares the texts, so "5" and "05" differ although both read as 5.
  bool operator==(const LogGoodsData&) const = default;

  std::string code;
  std::string prevQty = "0";
  std::string incDecQty = "0";
  std::string nowQty = "0";
  std::string etc;
};
