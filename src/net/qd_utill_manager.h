#pragma once
// The platform server's request builders: each writes its function's request JSON and queues it on
// the platform client, answering the request id (or -1).
#include <string>

#include <nlohmann/json.hpp>

#include "net/qd_https_object.h"

class QDUtillManager {
 public:
  static constexpr const char* CURRENT_NAME = "getCurrentTime";
  static constexpr const char* MAIL_GET_NAME = "getMailList";
  static constexpr const char* MAIL_SEND_NAME = "sendMail";
  static constexpr const char* MAIL_CONFIRM_NAME = "confirmMail";
  static constexpr const char* COUPON_NAME = "confirmCoupon";
  static constexpr const char* USER_DATA_BACKUP = "userDataBackup";
  static constexpr const char* USER_DATA_RESTORE = "userDataRestore";
  static constexpr const char* CRYPTTEST_NAME = "cryptTest";

  static QDUtillManager& instance();
  void init() {}
  void Dispose() {}

  int requestMirel_GetCurentTime(ResponseDelegate response);
  int requestMirel_GetMailList(ResponseDelegate response, const std::string& userId, int listCnt, int page);
  int requestMirel_SendMail(ResponseDelegate response, const std::string& senderName, const std::string& recieverId,
                            const std::string& message);
  int requestMirel_ConfirmMail(ResponseDelegate response, const std::string& strMailId, bool isDel);
  int requestMirel_Coupon(ResponseDelegate response, const std::string& strUserId, const std::string& strCoupon);
  // data is sent as given (the backup routine gives a text holding JSON).
  int requestMirel_BackupSave(ResponseDelegate response, const std::string& userId, const nlohmann::ordered_json& data);
  int requestMirel_BackupLoad(ResponseDelegate response, const std::string& userId);
  int requestMirel_CryptTest(ResponseDelegate response);

 private:
  QDUtillManager() = default;
  static int Send(const char* function, const nlohmann::ordered_json& request, ResponseDelegate response, bool logJson);
};
