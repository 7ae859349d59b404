/*
 * Encrypts a request, posts it as a form and hands the decrypted reply to a callback. Both request
 * methods fetch the service key first and then start run_req as a coroutine, which builds the
 * body, waits for the answer and reports one result with one text. The HTTP client is made when
 * first needed and reused until OnDestroy drops it.
 */
#include "net/qd_request_post.h"

#include "core/log_util.h"
#include "net/network_manager.h"
#include "net/payload_keys.h"
#include "net/pel_global.h"
#include "net/platform_server_settings.h"
#include "net/qd_crypt.h"
#include "net/qd_https_object.h"
#include "platform/http_client.h"
#include "platform/utf8.h"

void QDRequestPost::init() {
  // The transport checks certificates the standard way; nothing here turns that off.
  reqUrl = PlatformServerSettings::Current().url;
}

void QDRequestPost::OnDestroy() { http.reset(); }

// Without a key nothing is sent: the callback then runs inside this call, before it returns, so a
// caller must be ready for an answer that early.
void QDRequestPost::req_qd_api(const std::string& functionName, const std::string& requestJson, Callback callback) {
  std::string key;
  try {
    key = PayloadKeys::GameServerKey();
  } catch (const std::exception& e) {
    LogUtil::LogError(e.what());
    if (callback) callback(NetworkRequestResult::Fail, e.what());
    return;
  }
  StartRoutine(run_req(reqUrl, PelGlobal::MIREL_SERVICE_NAME, key, functionName, requestJson, std::move(callback)));
}

void QDRequestPost::req_gatway(const std::string& address, const std::string& requestJson, Callback callback) {
  std::string key;
  try {
    key = PayloadKeys::GameServerKey();
  } catch (const std::exception& e) {
    LogUtil::LogError(e.what());
    if (callback) callback(NetworkRequestResult::Fail, e.what());
    return;
  }
  // The function name is empty here, so the body still has its function field but with no value.
  StartRoutine(run_req(address, PelGlobal::MIREL_SERVICE_NAME, key, "", requestJson, std::move(callback)));
}

// The length field counts the UTF-16 code units of the plain JSON, not its UTF-8 bytes or the
// cipher text: a lone "é" is two bytes but counts as 1. Escaping keeps a & or = inside a value
// from splitting the fields.
std::string QDRequestPost::request_wwwform(const std::string& serviceName, const std::string& keyText,
                                           const std::string& functionName, const std::string& requestJson) {
  const std::string cipher = QDCrypt::AESEncrypt256(requestJson, keyText, QdHttpsObject::_ivSize);
  return "serviceName=" + NetworkManager::UrlEscape(serviceName) + "&function=" + NetworkManager::UrlEscape(functionName) +
         "&data=" + NetworkManager::UrlEscape(cipher) +
         "&length=" + NetworkManager::UrlEscape(std::to_string(platform::Utf16Length(requestJson)));
}

std::string QDRequestPost::response_data(const std::string& keyText, const std::string& reply) {
  return QDCrypt::AESDecrypt256(reply, keyText, QdHttpsObject::_ivSize);
}

// The texts are taken by value because the coroutine outlives the call that started it; references
// would dangle once it suspends.
platform::Routine QDRequestPost::run_req(std::string address, std::string serviceName, std::string keyText,
                                         std::string functionName, std::string requestJson, Callback callback) {
  if (!http) http = std::make_shared<platform::HttpClient>(platform::Engine::Current()->dispatcher());
  platform::HttpOperation operation =
      http->Post(address, request_wwwform(serviceName, keyText, functionName, requestJson),
                 {{"Content-Type", "application/x-www-form-urlencoded"}}, 0);
  co_await operation;
  const platform::HttpResponse& response = operation.response();
  NetworkRequestResult result = NetworkRequestResult::Success;
  std::string text;
  // The transport error is tested first, since the status only means something when a reply
  // arrived. A 404 reply gives the text "HTTP/1.1 404", and its body is not decrypted.
  if (response.transportError) {
    result = NetworkRequestResult::Fail;
    text = response.error;
  } else if (!response.IsSuccessStatus()) {
    result = NetworkRequestResult::Fail;
    text = "HTTP/1.1 " + std::to_string(response.status);
  } else {
    // A reply that does not decrypt becomes a Fail result, so the exception does not end the
    // routine before the callback runs.
    try {
      text = response_data(keyText, response.body);
    } catch (const std::exception& e) {
      text = "res decrypt exception : " + std::string(e.what());
      LogUtil::LogError(text);
      result = NetworkRequestResult::Fail;
    }
  }
  if (callback) callback(result, text);
}

// Pairs with the extern template declaration in the header; without it the singleton's members
// would have no definition to link against.
template class MonoSingleton<QDRequestPost>;
