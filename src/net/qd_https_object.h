#pragma once
// The platform server's queued client. Requests are queued on the main thread; a worker sends the
// oldest one at a time, pausing requestTermTime seconds after each pass, so at most one request
// goes out a second; a routine on the main thread hands one finished request a second to its
// callback. A failed request reaches its callback with no reply and leaves its reason under its id
// (getError).
//
// In the dispatcher's lockstep (headless runs) there is no worker thread: the worker's passes run
// on the engine's unscaled clock and each exchange is deferred to a drain, so what comes back, and
// when, follows the frames alone.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/mono_singleton.h"
#include "platform/routine.h"

class HttpRequestError {
 public:
  HttpRequestError() = default;
  HttpRequestError(int64_t statusCode, std::string message) : reqStatusCode(statusCode), msg(std::move(message)) {}
  int64_t reqStatusCode = 0;
  std::string msg;
};

// The request id and the plain reply JSON (none when the request failed).
using ResponseDelegate = std::function<void(int requestId, const std::optional<std::string>& resData)>;

class RequestInfo {
 public:
  int id = -1;
  std::string reqData;
  std::optional<std::string> resData;
  ResponseDelegate resDelegate;
  // Made on first use.
  std::optional<std::map<std::string, std::string>> reqAddInfo;

  void addRequestAddInfo(const std::string& key, const std::string& value);
  // None when there is no map or no such key.
  std::optional<std::string> getRequestAddInfo(const std::string& key) const;
  void removeRequestAddInfo(const std::string& key);
  // Drops the texts and empties the map.
  void Dispose();
};

// The platform block's forms.
struct ReqPlatformInfo {
  int32_t index = 0;
  std::string hashKey;
  std::string version;
};
struct TestReqPlatformInfo {
  int32_t index = 0;
  std::string testMode;
  std::string version;
};

class QdHttpsObject : public MonoSingleton<QdHttpsObject> {
 public:
  static constexpr const char* ClassName = "QdHttpsObject";
  static constexpr const char* MIREL_FUNCNAME_KEY = "mirelFunctionName";
  static constexpr int _ivSize = 32;
  // Past this many stored errors the map is emptied before the next is stored.
  static constexpr size_t kMaxStoredErrors = 100;

  // Queues one request; its id, or -1 (logged) while a request of that id is still queued.
  int addRequest(const std::string& functionName, const std::string& reqPlainData, ResponseDelegate resDelegate);
  int post(const std::string& functionName, const std::string& reqPlainData, ResponseDelegate resDelegate) {
    return addRequest(functionName, reqPlainData, std::move(resDelegate));
  }
  void setMirelService(const std::string& url, const std::string& serviceName, const std::string& key);
  void setCheckApply(bool on);
  void setCheckTest(bool on);
  // Advances the id exactly as addRequest does (2147483647 is followed by 0) and returns it.
  int requestId();
  // The id the next request follows (tests, and a client that resumes its numbering).
  void SetLastRequestId(int32_t id);
  float requestTermTime() const;
  void setRequestTermTime(float seconds);
  int TIME_OUT() const;
  void setTIME_OUT(int milliseconds);

  // The plain text of an enciphered reply (zero padding kept); empty when its MAC does not match.
  // Text that is not cipher text throws std::invalid_argument.
  std::string getResponseData(std::string_view encrypted) const;
  // Takes the error of a finished request out; none when it has none.
  std::optional<HttpRequestError> getError(int requestId);
  // Ends the worker after its current pass and forgets it.
  void Dispose();
  void stopAsyncThread();

  // The error text of an HTTP status: -1 "request fail", a known status its name (404 NotFound),
  // any other "request error code : " + the code.
  static std::string getResponseDataToStatusCode(int64_t statusCode);
  // The same into an error record, with the code as its status code.
  static void getResponseDataToStatusCode(int64_t statusCode, HttpRequestError& error);
  // The request JSON with the platform block right after its first "{".
  static std::string addPlatformInfo(std::string_view reqData, std::string_view platformJson);
  // The form body of a request as it goes out: service, function, cipher text and UTF-16 length.
  std::string getRequestPostData(const RequestInfo& info);

  const std::string& serviceName() const { return _serviceName; }
  const std::string& reqUrl() const { return _reqUrl; }
  size_t queuedCount() const;
  size_t finishedCount() const;
  size_t errorCount() const;

 protected:
  void init() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // What one exchange needs, taken with its request so that a later setting does not reach it.
  struct Service {
    std::string url;
    std::string serviceName;
    std::optional<std::string> key;
    bool checkApply = false;
    bool checkTest = false;
    std::string checkKey;
    std::string version;
    int32_t platform = 0;
    int timeoutMs = -1;
  };

  void initAsyncThread();
  void onAsyncWork();
  platform::Routine onMainThreadWork();
  // One pass of the worker: the oldest request, taken out; none when nothing is queued.
  std::optional<RequestInfo> getRequestInfo(Service& service);
  bool hasRequestData() const;
  bool hasRequestWithId(int id) const;
  // Sends one request and moves it to the finished list, with its error stored when it failed.
  void requestProc(RequestInfo info, const Service& service);
  static std::string getRequestPostData(const RequestInfo& info, const Service& service, std::string& reqStr);
  void addResponse(RequestInfo info);
  std::optional<RequestInfo> getResponseInfo();
  bool hasResponseData() const;
  bool hasResponseInfoWithId(int id) const;
  void addError(int id, HttpRequestError error);
  void addRequestError(int id, HttpRequestError error);
  std::optional<HttpRequestError> getRequestError(int id);
  static void StoreError(std::map<int, HttpRequestError>& errors, int id, HttpRequestError error);
  std::string getPlatformInfo(const Service& service) const;
  std::string getTestPlatformInfo(const Service& service) const;
  int NextId();

  std::string _reqUrl;
  std::string _serviceName = "vakstone";
  // None when the key setting is refused: nothing is then enciphered or deciphered.
  std::optional<std::string> _mirelKey;
  std::string _version;
  int32_t _platform = 0;
  bool _checkApply = false;
  bool _checkTest = false;
  std::string _checkKey;
  std::string reqStr;
  int32_t _requestId = 0;
  float _requestTermTime = 1.0f;
  int _timeout = -1;

  // Shared by all instances, as the lists' owners are.
  static inline std::mutex _requestLock;
  static inline std::mutex _responseLock;
  std::deque<RequestInfo> _requestInfo;
  std::deque<RequestInfo> _responseInfo;
  std::vector<char> _tempBuffer;
  std::atomic<bool> _isThreadStop{false};
  std::thread _asyncThread;
  std::condition_variable _wake;
  std::map<int, HttpRequestError> _reqError;
  std::map<int, HttpRequestError> _error;

  // Lockstep: the worker's next pass on the unscaled clock, and whether an exchange is deferred.
  bool lockstep_ = false;
  bool exchangeDeferred_ = false;
  double nextPassTime_ = 0.0;
  bool initialized_ = false;
};

// Compiled once, in qd_https_object.cpp.
extern template class MonoSingleton<QdHttpsObject>;
