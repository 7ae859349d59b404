/*
 * Copies a server mail into the window's own struct; an item array {7, 3, 9} becomes id 7 with
 * count 3.
 */
#include "ui/windows/meta/mail_data.h"

#include "net/server_responses.h"

MailData MailData::From(const Game::Network::Server::MailResponse& mail) {
  MailData data;
  data.mid = mail.mid;
  data.title = mail.con;
  data.qty = mail.qty;
  data.endTime = mail.etime;
  if (mail.items) {
    data.listItem.reserve(mail.items->size());
    for (const auto& item : *mail.items)
      if (item.size() >= 2) data.listItem.push_back({item[0], item[1]});
  }
  return data;
}
