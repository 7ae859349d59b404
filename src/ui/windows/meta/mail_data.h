#pragma once
// One mail of the mailbox as the window keeps it, built from the server's record.
#include <cstdint>
#include <string>
#include <vector>

namespace Game::Network::Server {
struct MailResponse;
}

struct MailItemInfo {
  // An item number of the item table.
  int32_t id = 0;
  int32_t count = 0;
};

struct MailData {
  std::string mid;
  // A text key, or the server's own text when no key matches.
  std::string title;
  int32_t qty = 0;
  // A text key; empty for every mail from the server.
  std::string msg;
  // Unix seconds of the server clock.
  int64_t endTime = 0;
  std::vector<MailItemInfo> listItem;

  // Inner item arrays of fewer than two elements are skipped; elements past the second are ignored.
  static MailData From(const Game::Network::Server::MailResponse& mail);
};
