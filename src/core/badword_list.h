#pragma once
// A list of words that a name must not hold and that chat masks, as the text checks use it. The
// game's bad-word tables are such lists.
#include <string>
#include <string_view>

class BadwordList {
 public:
  virtual ~BadwordList() = default;
  // True when any of the words occurs in msg.
  virtual bool IsBadword(std::string_view msg) const = 0;
  // msg with every occurrence of the words masked with "***".
  virtual std::string ReplaceBadword(std::string_view msg) const = 0;
};
