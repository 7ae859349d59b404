#pragma once
// A one-shot form post to the platform server, outside the queued client: the same four fields
// under the service "ZELRAS" and the service key, form-encoded, answered on the main thread.
#include <functional>
#include <memory>
#include <string>

#include "core/mono_singleton.h"
#include "net/network_request_result.h"
#include "platform/routine.h"

namespace platform {
class HttpClient;
}

class QDRequestPost : public MonoSingleton<QDRequestPost> {
 public:
  static constexpr const char* ClassName = "QDRequestPost";
  using Callback = std::function<void(NetworkRequestResult result, const std::string& text)>;

  // The platform server's address (the setting; the executable sets the one it started).
  std::string reqUrl;

  void req_qd_api(const std::string& functionName, const std::string& requestJson, Callback callback);
  void req_gatway(const std::string& address, const std::string& requestJson, Callback callback);
  platform::Routine run_req(std::string address, std::string serviceName, std::string keyText, std::string functionName,
                            std::string requestJson, Callback callback);

  // The form body: the four fields, each escaped by the form encoder.
  static std::string request_wwwform(const std::string& serviceName, const std::string& keyText,
                                     const std::string& functionName, const std::string& requestJson);
  // The plain text of a reply; throws std::invalid_argument for text that is not cipher text.
  static std::string response_data(const std::string& keyText, const std::string& reply);

 protected:
  void init() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<platform::HttpClient> http;
};

// Compiled once, in qd_request_post.cpp.
extern template class MonoSingleton<QDRequestPost>;
