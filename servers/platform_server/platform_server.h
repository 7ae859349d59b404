#pragma once
// The loopback platform server: a peer of the client that speaks the platform form on 127.0.0.1.
// A request is a form post "serviceName=…&function=…&data=…&length=…"; the raw body is split on
// "&" and each field at its first "=", and only "%XX" is decoded ("+" stays "+"), so the queued
// client's raw Base64 and the one-shot post's escaped form read alike. "data" is deciphered with
// the platform cipher under the key setting of its service (the platform key, or the service key
// for "ZELRAS"); a broken MAC, text that is not cipher text or a "length" that is not the plain
// text's UTF-16 length is answered with HTTP 400. Every answer is an enciphered JSON object.
//
// Functions: the server time; a mailbox (list in "result", send stored with its item text kept
// and nothing granted, confirm answering "success"); coupons from a table, one use per player
// (codes 1600-1604); a backup of a player's document, one row per uid ({"detail": null}), and its
// restore ({"detail": …}, or {"info": 1} with nothing stored); the cipher test echoed. Backups
// are keyed by the player id alone: the protocol carries no token.
//
// Test controls: stop, a reply delay, failing the next requests with a status, answering the next
// ones with a chosen 200 body (empty, or not cipher text).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace servers {

class PlatformServer {
 public:
  static constexpr const char* kDatabaseFileName = "platform_server.sqlite";
  static constexpr size_t kMaxBodyBytes = 4 * 1024 * 1024;

  // Coupon answers.
  static constexpr int kCouponSuccess = 200;
  static constexpr int kCouponDoesNotExist = 1600;
  static constexpr int kWrongCoupon = 1601;
  static constexpr int kCouponAlreadyUsed = 1602;
  static constexpr int kCouponAlreadyPaid = 1603;
  static constexpr int kCouponExpired = 1604;

  struct Options {
    std::filesystem::path databaseFile = ":memory:";
    int port = 0;
    static Options InDataFolder(const std::filesystem::path& dataFolder);
  };

  struct Received {
    std::string serviceName;
    std::string function;
    // The deciphered request; null when it could not be read.
    nlohmann::ordered_json data;
    int status = 0;
  };

  struct Coupon {
    std::string code;
    // What the coupon grants, answered as it is: [{"type", "cnt"}, ...].
    nlohmann::ordered_json reward = nlohmann::ordered_json::array();
    // Unix seconds after which it is expired; 0: never.
    int64_t expiresAt = 0;
    // How many players may redeem it in all; 0: any number.
    int64_t maxUses = 0;
  };

  struct Mail {
    int64_t no = 0;
    std::string userNo;
    int32_t type = 0;
    std::string title;
    std::string sender;
    // A JSON array of {"type", "cnt"}.
    std::string content = "[]";
    // The item text of a sent mail, kept as it came.
    std::string item;
    std::string message;
    bool taken = false;
    bool deleted = false;
  };

  PlatformServer();
  explicit PlatformServer(Options options);
  ~PlatformServer();
  PlatformServer(const PlatformServer&) = delete;
  PlatformServer& operator=(const PlatformServer&) = delete;

  // A started server, or nullptr (logged) when it could not bind or open its tables.
  static std::unique_ptr<PlatformServer> StartLoopback();
  static std::unique_ptr<PlatformServer> StartLoopback(Options options);

  bool Start();
  // Ends the listener; delayed requests are answered at once. Idempotent.
  void Stop();
  bool IsRunning() const;
  int Port() const;
  // "http://127.0.0.1:<port>/platform": the address the client posts to.
  std::string Address() const;

  // Controls.
  void SetReplyDelay(std::chrono::milliseconds delay);
  void FailNext(int status, int count = 1);
  void AnswerNextWith(std::string body, int count = 1);
  void SetUtcTime(std::optional<int64_t> unixSeconds);

  // Tables.
  void AddCoupon(const Coupon& coupon);
  // Mail every player finds in the mailbox on its first mail list (userNo is set then).
  void AddWelcomeMail(Mail mail);
  // Coupons ("coupons": [{code, reward, expiresAt, maxUses}]) and welcome mail ("welcomeMail":
  // [{type, title, sender, content}]) of a sample file; false (logged) when it does not read.
  bool LoadSampleFile(const std::filesystem::path& file);
  // Stored with the next number; answers it.
  int64_t AddMail(Mail mail);
  std::vector<Mail> Mails() const;
  // The stored backup text of a uid.
  std::optional<std::string> Backup(const std::string& uid) const;
  // Players that redeemed a coupon.
  std::vector<std::string> CouponUsers(const std::string& code) const;

  std::vector<Received> ReceivedRequests() const;
  // One line per function, "function: count", then what is stored: the demo's closing summary.
  std::string Summary() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace servers
