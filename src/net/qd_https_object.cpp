/*
 * Sends enciphered form posts to the platform server one at a time and hands the replies back on
 * the main thread. A request goes from addRequest into _requestInfo, is taken out with a snapshot
 * of the settings, passes through requestProc and lands in _responseInfo, from where
 * onMainThreadWork calls its delegate. Passes run on a worker thread, or from Update in lockstep.
 * _requestLock covers the queue and the snapshot, _responseLock the finished list and both error
 * maps. Neither mutex is recursive, so a method that locks one must not be called while it is
 * held.
 */
#include "net/qd_https_object.h"

#include <chrono>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/log_util.h"
#include "net/payload_keys.h"
#include "net/platform_server_settings.h"
#include "net/qd_crypt.h"
#include "platform/engine.h"
#include "platform/http_client.h"
#include "platform/services/application.h"
#include "platform/utf8.h"

namespace {

constexpr size_t kTempBufferSize = 4096;

// Null for a code outside the table, which getResponseDataToStatusCode turns into a text with the
// number: 418 gives "request error code : 418".
const char* StatusName(int64_t code) {
  switch (code) {
    case 100: return "Continue";
    case 101: return "SwitchingProtocols";
    case 102: return "Processing";
    case 103: return "EarlyHints";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 203: return "NonAuthoritativeInformation";
    case 204: return "NoContent";
    case 205: return "ResetContent";
    case 206: return "PartialContent";
    case 207: return "MultiStatus";
    case 208: return "AlreadyReported";
    case 226: return "IMUsed";
    case 300: return "MultipleChoices";
    case 301: return "MovedPermanently";
    case 302: return "Found";
    case 303: return "SeeOther";
    case 304: return "NotModified";
    case 305: return "UseProxy";
    case 306: return "Unused";
    case 307: return "TemporaryRedirect";
    case 308: return "PermanentRedirect";
    case 400: return "BadRequest";
    case 401: return "Unauthorized";
    case 402: return "PaymentRequired";
    case 403: return "Forbidden";
    case 404: return "NotFound";
    case 405: return "MethodNotAllowed";
    case 406: return "NotAcceptable";
    case 407: return "ProxyAuthenticationRequired";
    case 408: return "RequestTimeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 411: return "LengthRequired";
    case 412: return "PreconditionFailed";
    case 413: return "RequestEntityTooLarge";
    case 414: return "RequestUriTooLong";
    case 415: return "UnsupportedMediaType";
    case 416: return "RequestedRangeNotSatisfiable";
    case 417: return "ExpectationFailed";
    case 421: return "MisdirectedRequest";
    case 422: return "UnprocessableEntity";
    case 423: return "Locked";
    case 424: return "FailedDependency";
    case 426: return "UpgradeRequired";
    case 428: return "PreconditionRequired";
    case 429: return "TooManyRequests";
    case 431: return "RequestHeaderFieldsTooLarge";
    case 451: return "UnavailableForLegalReasons";
    case 500: return "InternalServerError";
    case 501: return "NotImplemented";
    case 502: return "BadGateway";
    case 503: return "ServiceUnavailable";
    case 504: return "GatewayTimeout";
    case 505: return "HttpVersionNotSupported";
    case 506: return "VariantAlsoNegotiates";
    case 507: return "InsufficientStorage";
    case 508: return "LoopDetected";
    case 510: return "NotExtended";
    case 511: return "NetworkAuthenticationRequired";
    default: return nullptr;
  }
}

// Falls back to 0 when there is no engine.
double UnscaledNow() {
  const platform::Engine* engine = platform::Engine::Current();
  return engine != nullptr ? engine->clock().unscaledTimeAsDouble() : 0.0;
}

}  // namespace

// ---- RequestInfo ----------------------------------------------------------------------------------

void RequestInfo::addRequestAddInfo(const std::string& key, const std::string& value) {
  // The map must exist before the subscript below dereferences the optional.
  if (!reqAddInfo) reqAddInfo.emplace();
  (*reqAddInfo)[key] = value;
}

std::optional<std::string> RequestInfo::getRequestAddInfo(const std::string& key) const {
  if (!reqAddInfo) return std::nullopt;
  const auto found = reqAddInfo->find(key);
  if (found == reqAddInfo->end()) return std::nullopt;
  return found->second;
}

void RequestInfo::removeRequestAddInfo(const std::string& key) {
  if (reqAddInfo) reqAddInfo->erase(key);
}

// The id and the delegate are kept; only the texts and the extra entries go.
void RequestInfo::Dispose() {
  reqData.clear();
  resData.reset();
  if (reqAddInfo) reqAddInfo->clear();
}

// ---- Set-up ---------------------------------------------------------------------------------------

void QdHttpsObject::init() {
  // The transport checks certificates the standard way; nothing here turns that off.
  const PlatformServerSettings& settings = PlatformServerSettings::Current();
  _reqUrl = settings.url;
  _platform = settings.platformCode;
  _version = platform::Application::version();
  try {
    _mirelKey = PayloadKeys::PlatformKey();
  } catch (const std::exception& e) {
    // Without a key the object still starts: requests are accepted, and requestProc finishes each
    // with an error, until setMirelService supplies a key.
    _mirelKey.reset();
    LogUtil::LogError(e.what());
  }
  // Ids are advanced before use, so the first request gets 1.
  _requestId = 0;
  _requestInfo.clear();
  _responseInfo.clear();
  initialized_ = true;
  platform::Engine* engine = platform::Engine::Current();
  // Decided before initAsyncThread, which starts no thread in lockstep.
  lockstep_ = engine != nullptr && engine->dispatcher().lockstep();
  // The first lockstep pass is due at once, with no initial pause.
  nextPassTime_ = UnscaledNow();
  initAsyncThread();
  StartRoutine(onMainThreadWork());
}

void QdHttpsObject::initAsyncThread() {
  // Must not be empty: requestProc advances through the reply by this buffer's size and would
  // never finish with zero.
  _tempBuffer.assign(kTempBufferSize, 0);
  // Cleared before the thread starts, since onAsyncWork leaves its loop as soon as it sees the
  // flag set.
  _isThreadStop = false;
  if (lockstep_) return;
  _asyncThread = std::thread([this] { onAsyncWork(); });
}

void QdHttpsObject::OnDestroy() { stopAsyncThread(); }

void QdHttpsObject::Dispose() { stopAsyncThread(); }

void QdHttpsObject::stopAsyncThread() {
  {
    // The flag changes under the mutex the worker waits with. Otherwise it could be set between
    // the worker's check and its sleep, and the wake-up would be lost until the pause ran out.
    std::lock_guard lock(_requestLock);
    _isThreadStop = true;
  }
  _wake.notify_all();
  // Waits for an exchange in progress to end, so the caller may block as long as that request
  // takes. A second stop finds nothing to join, which lets Dispose and OnDestroy both call this.
  if (_asyncThread.joinable()) _asyncThread.join();
  _asyncThread = std::thread();
  if (lockstep_) {
    // A deferred exchange captures this object and must not run after it is gone.
    if (platform::Engine* engine = platform::Engine::Current()) engine->dispatcher().DropDeferred(this);
    exchangeDeferred_ = false;
  }
}

void QdHttpsObject::setMirelService(const std::string& url, const std::string& serviceName, const std::string& key) {
  // All three change under one lock, so a snapshot never mixes old and new values. Requests still
  // queued go out with the new ones; one already taken keeps its own.
  std::lock_guard lock(_requestLock);
  _reqUrl = url;
  _serviceName = serviceName;
  _mirelKey = key;
}

void QdHttpsObject::setCheckApply(bool on) {
  std::lock_guard lock(_requestLock);
  _checkApply = on;
}

void QdHttpsObject::setCheckTest(bool on) {
  std::lock_guard lock(_requestLock);
  _checkTest = on;
}

float QdHttpsObject::requestTermTime() const {
  std::lock_guard lock(_requestLock);
  return _requestTermTime;
}

void QdHttpsObject::setRequestTermTime(float seconds) {
  std::lock_guard lock(_requestLock);
  _requestTermTime = seconds;
}

int QdHttpsObject::TIME_OUT() const {
  std::lock_guard lock(_requestLock);
  return _timeout;
}

void QdHttpsObject::setTIME_OUT(int milliseconds) {
  std::lock_guard lock(_requestLock);
  _timeout = milliseconds;
}

// ---- Queueing -------------------------------------------------------------------------------------

int QdHttpsObject::NextId() {
  // Wraps to 0 by hand, because signed overflow is undefined in C++.
  _requestId = _requestId == std::numeric_limits<int32_t>::max() ? 0 : _requestId + 1;
  return _requestId;
}

int QdHttpsObject::requestId() { return NextId(); }

// After SetLastRequestId(41) the next request gets 42.
void QdHttpsObject::SetLastRequestId(int32_t id) { _requestId = id; }

int QdHttpsObject::addRequest(const std::string& functionName, const std::string& reqPlainData,
                              ResponseDelegate resDelegate) {
  const int id = NextId();
  LogUtil::Log("addRequest() id : " + std::to_string(id));
  {
    std::lock_guard lock(_requestLock);
    // Ids can repeat after the wrap or after SetLastRequestId. Only the waiting queue is searched,
    // not the request being sent or the finished ones.
    if (!hasRequestWithId(id)) {
      RequestInfo info;
      info.id = id;
      info.reqData = reqPlainData;
      info.resDelegate = std::move(resDelegate);
      info.addRequestAddInfo(MIREL_FUNCNAME_KEY, functionName);
      _requestInfo.push_back(std::move(info));
      return id;
    }
  }
  // The id stays used up, so a further call tries the next one.
  LogUtil::Log("이전에 요청한 아직 처리중인 아이디입니다. (id : " + std::to_string(id) + ")");
  return -1;
}

// Takes no lock itself; the caller must hold _requestLock, as getRequestInfo does.
bool QdHttpsObject::hasRequestData() const { return !_requestInfo.empty(); }

bool QdHttpsObject::hasRequestWithId(int id) const {
  for (const RequestInfo& info : _requestInfo)
    if (info.id == id) return true;
  return false;
}

std::optional<RequestInfo> QdHttpsObject::getRequestInfo(Service& service) {
  std::lock_guard lock(_requestLock);
  if (!hasRequestData()) return std::nullopt;
  // Moved out before pop_front destroys the queue's element.
  RequestInfo info = std::move(_requestInfo.front());
  _requestInfo.pop_front();
  // Copied under the same lock as the request is taken, so the exchange can run without holding it
  // and addRequest is not blocked by the network.
  service = Service{_reqUrl, _serviceName, _mirelKey, _checkApply, _checkTest, _checkKey, _version, _platform, _timeout};
  return info;
}

size_t QdHttpsObject::queuedCount() const {
  std::lock_guard lock(_requestLock);
  return _requestInfo.size();
}

// ---- The worker -----------------------------------------------------------------------------------

void QdHttpsObject::onAsyncWork() {
  while (!_isThreadStop) {
    Service service;
    if (std::optional<RequestInfo> info = getRequestInfo(service)) requestProc(std::move(*info), service);
    // The pause after every pass, sent or not: at most one request a second.
    std::unique_lock lock(_requestLock);
    // Read directly because the lock is already held; requestTermTime() would lock it again and
    // hang.
    const auto pause = std::chrono::duration<double>(_requestTermTime);
    // Sleeps for the whole pause even if a request arrives meanwhile; just the stop flag ends it
    // early.
    _wake.wait_for(lock, pause, [this] { return _isThreadStop.load(); });
  }
}

void QdHttpsObject::Update() {
  // While an exchange is deferred no other is taken, which keeps the one-at-a-time order the
  // worker thread has by itself.
  if (!lockstep_ || !initialized_ || _isThreadStop || exchangeDeferred_) return;
  const double now = UnscaledNow();
  if (now < nextPassTime_) return;
  Service service;
  std::optional<RequestInfo> info = getRequestInfo(service);
  if (!info) {
    // An empty pass also costs a full pause, as it does on the worker thread. With a pause of 1
    // second and a pass at 10.0, a request queued at 10.2 is taken no earlier than 11.0.
    nextPassTime_ = now + requestTermTime();
    return;
  }
  platform::Engine* engine = platform::Engine::Current();
  exchangeDeferred_ = true;
  // Sent at a drain fixed by the frames; the pause counts from its end on the unscaled clock.
  engine->dispatcher().Defer(this, [this, info = std::move(*info), service]() mutable {
    // The lambda is mutable so that its captured request can be moved on instead of copied.
    requestProc(std::move(info), service);
    exchangeDeferred_ = false;
    nextPassTime_ = UnscaledNow() + requestTermTime();
  });
}

std::string QdHttpsObject::addPlatformInfo(std::string_view reqData, std::string_view platformJson) {
  // Text without a brace is returned unchanged.
  const size_t open = reqData.find('{');
  if (open == std::string_view::npos) return std::string(reqData);
  std::string text(reqData.substr(0, open + 1));
  text += "\"platform\":";
  text += platformJson;
  // The comma separates the block from the members after it: {"a":1} becomes
  // {"platform":{...},"a":1}, while {} becomes {"platform":{...}} with none.
  if (reqData != "{}") text += ',';
  text += reqData.substr(open + 1);
  return text;
}

std::string QdHttpsObject::getPlatformInfo(const Service& service) const {
  // The ordered JSON type writes the members in the order listed here.
  nlohmann::ordered_json block = {{"index", service.platform}, {"hashKey", service.checkKey}, {"version", service.version}};
  return block.dump();
}

std::string QdHttpsObject::getTestPlatformInfo(const Service& service) const {
  // Differs from getPlatformInfo in the name of the second member; it is chosen whenever checkTest
  // is on, even if checkApply is on too.
  nlohmann::ordered_json block = {{"index", service.platform}, {"testMode", service.checkKey}, {"version", service.version}};
  return block.dump();
}

std::string QdHttpsObject::getRequestPostData(const RequestInfo& info) {
  Service service;
  {
    std::lock_guard lock(_requestLock);
    service = Service{_reqUrl, _serviceName, _mirelKey, _checkApply, _checkTest, _checkKey, _version, _platform, _timeout};
  }
  // The platform block goes into a copy, leaving the caller's request as it was.
  RequestInfo copy = info;
  if (service.checkApply || service.checkTest)
    copy.reqData = addPlatformInfo(copy.reqData, service.checkTest ? getTestPlatformInfo(service) : getPlatformInfo(service));
  // Throws when there is no key. The body is also left in reqStr, which the next call overwrites.
  return getRequestPostData(copy, service, reqStr);
}

std::string QdHttpsObject::getRequestPostData(const RequestInfo& info, const Service& service, std::string& builder) {
  // requestProc tests for the key beforehand, so this guards the public overload.
  if (!service.key) throw std::runtime_error("the platform key setting is refused");
  // Raw Base64 in the body, "+", "/" and "=" unescaped: the server reads it so.
  const std::string cipher = QDCrypt::AESEncrypt256(info.reqData, *service.key, _ivSize);
  builder.clear();
  builder += "serviceName=";
  builder += service.serviceName;
  builder += "&function=";
  builder += info.getRequestAddInfo(MIREL_FUNCNAME_KEY).value_or(std::string());
  builder += "&data=";
  builder += cipher;
  builder += "&length=";
  // Counts the plain text, platform block included, and not the cipher text. The unit is UTF-16
  // code units: a character outside the basic plane counts 2, though it takes 4 bytes in UTF-8.
  builder += std::to_string(platform::Utf16Length(info.reqData));
  return builder;
}

// Every path stores its error, if it has one, before addResponse. The main thread may call the
// delegate as soon as the request is in the finished list, and getError must find the reason by
// then.
void QdHttpsObject::requestProc(RequestInfo info, const Service& service) {
  if (!service.key) {
    // A refused key setting: nothing is sent in the clear or under another key.
    addError(info.id, HttpRequestError(200, "request fail : the platform key setting is refused"));
    addResponse(std::move(info));
    return;
  }
  if (service.checkApply || service.checkTest)
    info.reqData = addPlatformInfo(info.reqData, service.checkTest ? getTestPlatformInfo(service) : getPlatformInfo(service));
  // A local builder, because reqStr belongs to the public getRequestPostData and is not locked.
  std::string builder;
  platform::HttpRequest request;
  request.method = "POST";
  request.url = service.url;
  request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
  request.body = getRequestPostData(info, service, builder);
  // The default of -1, like any negative value, is passed on as 0.
  request.timeoutMs = service.timeoutMs > 0 ? service.timeoutMs : 0;
  const platform::HttpResponse response = platform::SendBlocking(request);

  const bool hasResponse = response.status > 0;
  // A transport error that still brought a status is just logged; the status then decides the
  // outcome below.
  if (response.transportError) {
    LogUtil::LogError("Exception : " + response.error);
    if (!hasResponse) addRequestError(info.id, HttpRequestError(response.transportCode, response.error));
  }
  if (!hasResponse) {
    // Takes back the record stored a few lines above, so _reqError does not keep it. With no
    // transport error there is none, and the general text is used.
    const std::optional<HttpRequestError> sent = getRequestError(info.id);
    const std::string text = sent ? "request fail code : " + std::to_string(sent->reqStatusCode) + ", msg : " + sent->msg
                                  : std::string("request error : response == null");
    // 200 here is a fixed code for failures without an HTTP status, so callers must tell these
    // apart by the message.
    addError(info.id, HttpRequestError(200, text));
    info.resData.reset();
    addResponse(std::move(info));
    return;
  }
  // Any other status fails the request, 201 and 204 included, and its body is not read.
  if (response.status != 200) {
    HttpRequestError error;
    getResponseDataToStatusCode(response.status, error);
    addError(info.id, std::move(error));
    info.resData.reset();
    addResponse(std::move(info));
    return;
  }
  // The body as read in chunks of the reused buffer.
  std::string body;
  // A reply of 10000 bytes is copied as 4096, 4096 and 1808.
  for (size_t at = 0; at < response.body.size(); at += _tempBuffer.size()) {
    const size_t chunk = std::min(_tempBuffer.size(), response.body.size() - at);
    std::copy_n(response.body.data() + at, chunk, _tempBuffer.data());
    body.append(_tempBuffer.data(), chunk);
  }
  if (body.empty()) {
    addError(info.id, HttpRequestError(200, "request error : response length <= 0"));
    info.resData.reset();
  } else {
    try {
      // A MAC mismatch does not throw: the delegate then gets an empty string rather than none,
      // and no error is stored.
      info.resData = QDCrypt::AESDecrypt256(body, *service.key, _ivSize);
    } catch (const std::exception&) {
      // Not cipher text: an empty reply, with a reason of its own; the worker goes on.
      addError(info.id, HttpRequestError(200, "request error : response decrypt fail"));
      info.resData.reset();
    }
  }
  addResponse(std::move(info));
}

std::string QdHttpsObject::getResponseDataToStatusCode(int64_t statusCode) {
  // Tested before the table, so -1 does not fall through to the numbered text.
  if (statusCode == -1) return "request fail";
  if (const char* name = StatusName(statusCode)) return name;
  return "request error code : " + std::to_string(statusCode);
}

void QdHttpsObject::getResponseDataToStatusCode(int64_t statusCode, HttpRequestError& error) {
  error.reqStatusCode = statusCode;
  error.msg = getResponseDataToStatusCode(statusCode);
}

std::string QdHttpsObject::getResponseData(std::string_view encrypted) const {
  // Without a key the result is empty, and the input is not examined.
  if (!_mirelKey) return {};
  return QDCrypt::AESDecrypt256(encrypted, *_mirelKey, _ivSize);
}

// ---- Finished requests and errors -----------------------------------------------------------------

void QdHttpsObject::addResponse(RequestInfo info) {
  std::lock_guard lock(_responseLock);
  _responseInfo.push_back(std::move(info));
}

std::optional<RequestInfo> QdHttpsObject::getResponseInfo() {
  std::lock_guard lock(_responseLock);
  // hasResponseData relies on the lock taken above and must not lock again.
  if (!hasResponseData()) return std::nullopt;
  RequestInfo info = std::move(_responseInfo.front());
  _responseInfo.pop_front();
  return info;
}

bool QdHttpsObject::hasResponseData() const { return !_responseInfo.empty(); }

bool QdHttpsObject::hasResponseInfoWithId(int id) const {
  for (const RequestInfo& info : _responseInfo)
    if (info.id == id) return true;
  return false;
}

size_t QdHttpsObject::finishedCount() const {
  std::lock_guard lock(_responseLock);
  return _responseInfo.size();
}

size_t QdHttpsObject::errorCount() const {
  std::lock_guard lock(_responseLock);
  return _error.size();
}

void QdHttpsObject::StoreError(std::map<int, HttpRequestError>& errors, int id, HttpRequestError error) {
  // The map can reach 101 entries; the next store empties it and leaves just the new one. Errors
  // nobody collected are lost then, which bounds the memory.
  if (errors.size() > kMaxStoredErrors) errors.clear();
  errors[id] = std::move(error);
}

void QdHttpsObject::addError(int id, HttpRequestError error) {
  std::lock_guard lock(_responseLock);
  StoreError(_error, id, std::move(error));
}

// Holds transport failures just until requestProc turns them into the text that addError stores
// for callers.
void QdHttpsObject::addRequestError(int id, HttpRequestError error) {
  std::lock_guard lock(_responseLock);
  StoreError(_reqError, id, std::move(error));
}

std::optional<HttpRequestError> QdHttpsObject::getRequestError(int id) {
  std::lock_guard lock(_responseLock);
  const auto found = _reqError.find(id);
  if (found == _reqError.end()) return std::nullopt;
  HttpRequestError error = std::move(found->second);
  // Erased after the move, so each error can be collected once.
  _reqError.erase(found);
  return error;
}

// Callable from within a delegate, since onMainThreadWork holds no lock during the callback.
std::optional<HttpRequestError> QdHttpsObject::getError(int requestId) {
  std::lock_guard lock(_responseLock);
  const auto found = _error.find(requestId);
  if (found == _error.end()) return std::nullopt;
  HttpRequestError error = std::move(found->second);
  _error.erase(found);
  return error;
}

// ---- Delivery -------------------------------------------------------------------------------------

platform::Routine QdHttpsObject::onMainThreadWork() {
  // Each round delivers at most one finished request: with a pause of 1 second, three that are
  // ready together take two further waits. A request without a delegate still uses up a round and
  // is dropped, while its error stays stored.
  for (;;) {
    // Taken out under the lock and called back after it is released: a callback may ask for its
    // error, which takes the lock again.
    if (std::optional<RequestInfo> info = getResponseInfo(); info && info->resDelegate)
      info->resDelegate(info->id, info->resData);
    // The pause is read anew each round, so a changed setting applies from the next wait.
    co_await platform::WaitForSeconds{requestTermTime()};
  }
}

// Supplies the one instantiation that the header's extern template declaration promises to every
// other includer; without it they would fail to link.
template class MonoSingleton<QdHttpsObject>;
