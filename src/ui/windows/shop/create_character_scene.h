#pragma once
// What the character creation window needs of the scene that opens it: the signed-in account and
// the record a new player starts from. The main scene gives them.
#include <string>

#include "net/login_data.h"
#include "net/login_type.h"
#include "net/server_responses.h"

class ICreateCharacterScene {
 public:
  virtual ~ICreateCharacterScene() = default;
  virtual ZELRALoginType SignedInLoginType() const = 0;
  virtual std::string SignedInUserId() const = 0;
  // The login record a new player of the signed-in account starts from.
  virtual Game::Network::Server::Response<Game::Network::Server::LoginData> NewAccount() const = 0;
};
