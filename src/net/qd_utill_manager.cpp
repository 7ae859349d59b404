/*
 * Builds the JSON for each platform request and hands it to the HTTPS client. The public methods
 * choose a function name and its members, and Send does the shared work of writing, logging and
 * queueing. The client must exist before a request is made, since this class does not create it.
 */
#include "net/qd_utill_manager.h"

#include "core/log_util.h"
#include "net/qd_util.h"

using json = nlohmann::ordered_json;

QDUtillManager& QDUtillManager::instance() {
  static QDUtillManager manager;
  return manager;
}

// A result of -1 means nothing was queued, either because the JSON could not be written or because
// there is no client. The response delegate is not called in that case, so the caller has to act
// on the return value.
int QDUtillManager::Send(const char* function, const json& request, ResponseDelegate response, bool logJson) {
  const std::optional<std::string> text = QDUtil::instance().jsonStrToJsonObj(request);
  if (!text) return -1;
  // Logged before the client is looked up, so a line in the log does not prove that the request
  // was queued.
  if (logJson) LogUtil::Log(*text);
  QdHttpsObject* client = QdHttpsObject::Instance();
  if (client == nullptr) return -1;
  return client->addRequest(function, *text, std::move(response));
}

int QDUtillManager::requestMirel_GetCurentTime(ResponseDelegate response) {
  return Send(CURRENT_NAME, json{{"currentTime", 0}}, std::move(response), false);
}

int QDUtillManager::requestMirel_GetMailList(ResponseDelegate response, const std::string& userId, int listCnt, int page) {
  return Send(MAIL_GET_NAME, json{{"userId", userId}, {"listCount", listCnt}, {"page", page}}, std::move(response), false);
}

int QDUtillManager::requestMirel_SendMail(ResponseDelegate response, const std::string& senderName,
                                          const std::string& recieverId, const std::string& message) {
  // Dumped to text first, so item travels as a string holding {"coin":30,"cash":10} and not as a
  // nested object. The amounts are fixed here and are the same for each mail.
  const std::string item = json{{"coin", 30}, {"cash", 10}}.dump();
  return Send(MAIL_SEND_NAME,
              json{{"senderName", senderName}, {"recieverId", recieverId}, {"message", message}, {"item", item}},
              std::move(response), false);
}

int QDUtillManager::requestMirel_ConfirmMail(ResponseDelegate response, const std::string& strMailId, bool isDel) {
  return Send(MAIL_CONFIRM_NAME, json{{"mailId", strMailId}, {"isDel", isDel}}, std::move(response), false);
}

int QDUtillManager::requestMirel_Coupon(ResponseDelegate response, const std::string& strUserId, const std::string& strCoupon) {
  return Send(COUPON_NAME, json{{"coupon", strCoupon}, {"userId", strUserId}}, std::move(response), false);
}

// A string in data stays a JSON string, with its quotes escaped, while an object is nested as it
// is. Logging is on, so the log receives the saved data too.
int QDUtillManager::requestMirel_BackupSave(ResponseDelegate response, const std::string& userId, const json& data) {
  return Send(USER_DATA_BACKUP, json{{"uid", userId}, {"data", data}}, std::move(response), true);
}

int QDUtillManager::requestMirel_BackupLoad(ResponseDelegate response, const std::string& userId) {
  return Send(USER_DATA_RESTORE, json{{"uid", userId}}, std::move(response), true);
}

// Sends one text, one integer and one fraction, all fixed.
int QDUtillManager::requestMirel_CryptTest(ResponseDelegate response) {
  return Send(CRYPTTEST_NAME, json{{"testStr", "Test"}, {"testInt", 1234}, {"testDouble", 1234.1234}}, std::move(response),
              false);
}
