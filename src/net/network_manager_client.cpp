// The game-server client of NetworkManager: the request queue and pacing, the envelope, the reply
// handling, the API operations, the ping and the JSON conversions.
#include <cstdio>

#include "core/game_context.h"
#include "model/player/zelra_statics.h"
#include "battle/characters/hero_portrait_data.h"
#include "core/log_util.h"
#include "core/save_channel.h"
#include "core/server_wait_channel.h"
#include "core/string_manager.h"
#include "core/ui_event_channel.h"
#include "net/chat_manager.h"
#include "net/encrypt_utility.h"
#include "net/network_manager.h"
#include "net/notice_popup_channel.h"
#include "net/pel_global.h"
#include "platform/crypto.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/services/application.h"
#include "platform/time.h"
#include "platform/protected_preferences.h"
#include "ui/hud/new_mark_type.h"

using Game::Network::Server::GetUserInfoDetailResponse;
using Game::Network::Server::LoginData;
using Game::Network::Server::MailGetResponse;
using Game::Network::Server::MailTakeResponse;
using Game::Network::Server::PingResponse;
using Game::Network::Server::RankRewardResponse;
using Game::Network::Server::RankResponse;
using Game::Network::Server::WithdrawResponse;

namespace {

constexpr const char* kUuidPreference = "UUID";
constexpr const char* kAssetUpdatePreference = "AssetUpdateTime";
// Names the member that carries the token in a request body, and is handed to Dump as well where a
// form is logged, so that the logged text leaves that member out.
constexpr const char* kAccessTokenKey = "accessToken";
// 180 s between real requests of a running ping before it is reported late.
constexpr int64_t kPingOverTicks = 180LL * 10'000'000LL;

std::string ResultName(NetworkRequestResult result) { return platform::EnumToString(result); }

// The index just past the JSON string that opens at text[open], or the end of the text.
size_t StringEnd(std::string_view text, size_t open) {
  // Starts behind the opening quote and steps over the character after a backslash, so an escaped
  // quote does not end the string. In "a\"b" the opening quote is at 0, the escaped one at 3 is
  // skipped, the closing one is at 5, and the result is 6.
  for (size_t i = open + 1; i < text.size(); ++i) {
    if (text[i] == '\\')
      ++i;
    else if (text[i] == '"')
      return i + 1;
  }
  // An unterminated string runs to the end of the text, which keeps the caller's substr in range
  // and lets its loop finish on a cut-off reply.
  return text.size();
}

// A reply text for the log: the text values of the members that carry the access token are masked,
// "accessToken" and the login's "deviceIdentifier" (the server hands the token there). A plain scan,
// so a text that is not JSON, or is nested however deep, is shown as it is otherwise.
std::string MaskTokens(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    // Characters outside strings are copied one by one. A string is taken whole below, so text
    // inside it is not mistaken for a member name.
    if (text[i] != '"') {
      out += text[i++];
      continue;
    }
    const size_t end = StringEnd(text, i);
    const std::string_view literal = text.substr(i, end - i);
    out.append(literal);
    i = end;
    // The comparison includes the quotes, so just the exact names match. A text value that happens
    // to read the same gets this far too, and is let go by the colon test below.
    if (literal != "\"accessToken\"" && literal != "\"deviceIdentifier\"") continue;
    size_t value = i;
    while (value < text.size() && isSpace(text[value])) ++value;
    // On this and the next early continue, i still stands right behind the name, so the spaces and
    // the colon looked at here are copied by the main loop and nothing is lost.
    if (value >= text.size() || text[value] != ':') continue;
    ++value;
    while (value < text.size() && isSpace(text[value])) ++value;
    // A value that is not a string, such as null or a number, is shown unchanged.
    if (value >= text.size() || text[value] != '"') continue;
    // Copies the colon and its spaces as they came, writes the mask and jumps behind the real
    // value. {"accessToken" : "abc"} comes out as {"accessToken" : "***"}, with the layout kept.
    out.append(text.substr(i, value - i));
    out += "\"***\"";
    i = StringEnd(text, value);
  }
  return out;
}

// Returns 0 without an engine, so the ping times stay comparable with each other but do not
// advance.
int64_t LocalNowTicks() {
  const platform::Engine* engine = platform::Engine::Current();
  return engine != nullptr ? engine->clock().LocalNowTicks() : 0;
}

std::string Text(std::string_view key, std::initializer_list<std::string_view> param = {}) {
  return StringManager::Instance()->GetText(key, false, param);
}

// The id is empty for a request made without a UI block, and then there is nothing to close.
void CloseSpinner(const std::optional<int>& blockId) {
  if (blockId) ServerWaitChannel::Close(*blockId);
}

// The record of a reply after PreProcess (none when it does not decipher or parse).
template <class T>
std::optional<T> RecordOf(NetworkRequestResult& result, const std::string& text) {
  // The PreProcess overloads used here leave result as it was, so a reply that arrived but could
  // not be read comes back as Success with no record. Receivers have to test the record as well as
  // the result.
  std::optional<NetworkManager::Response<T>> reply;
  std::string info;
  NetworkManager::PreProcess(result, text, reply, info);
  return reply ? reply->data : std::nullopt;
}

// Calls a kept callback once and clears it first, so the callback may ask again.
template <class F, class... Args>
void CallOnce(F& slot, const Args&... args) {
  // The slot is set to null by hand because a moved-from std::function has an unspecified state.
  // Clearing it before the call also means that a new callback stored during the call is not wiped
  // afterwards.
  F kept = std::move(slot);
  slot = nullptr;
  if (kept) kept(args...);
}

}  // namespace

// Reads 0 without an engine. The pacing test is a strict less-than, so a requestLockTime of 0 or
// more then keeps requests in the queue.
double NetworkManager::EngineTime() {
  const platform::Engine* engine = platform::Engine::Current();
  return engine != nullptr ? engine->clock().realtimeSinceStartup() : 0.0;
}

// The client is made on first use and shared by queued requests, pings and CreateRequest. That
// first use needs a current engine, because the engine's dispatcher is handed to the client.
platform::HttpClient& NetworkManager::Http() {
  if (!http) http = std::make_shared<platform::HttpClient>(platform::Engine::Current()->dispatcher());
  return *http;
}

// ---- Transport ------------------------------------------------------------------------------------

void NetworkManager::RequestGameAPI(const std::string& apiName, std::shared_ptr<RequestForm> data, bool useUiBlock,
                                    Callback callback, bool useAccessToken, bool rawReply) {
  RequestPost(gameApiUrl + "/" + apiName, std::move(data), useUiBlock, std::move(callback), useAccessToken, rawReply);
}

// Builds the request and either starts it or queues it. The token is not read here but when the
// request is sent, so one queued before a login goes out with the token obtained since.
void NetworkManager::RequestPost(const std::string& url, std::shared_ptr<RequestForm> data, bool useUiBlock,
                                 Callback callback, bool useAccessToken, bool rawReply) {
  RequestData request;
  request.url = url;
  // Judged by the end of the url, which works because RequestGameAPI puts the API name last.
  // UpdateRequestQueue uses the mark to hold saves back.
  request.isSaveData = url.ends_with(GAME_API_SAVE_USER_DATA) || url.ends_with(GAME_API_SAVE_MULTI_USER_DATA);
  request.data = data ? std::move(data) : RequestForm::Get();
  // The spinner opens now, not when the request is sent, so it also covers the time in the queue.
  // Its id travels with the request, and whichever path ends the request closes it.
  if (useUiBlock) request.blockUiId = ServerWaitChannel::Pop();
  request.useAccessToken = useAccessToken;
  request.callback = std::move(callback);
  request.rawReply = rawReply;
  // Starts at once just when nothing is in flight, nothing waits and the pacing delay has passed.
  // The test for an empty queue keeps the order: a new request cannot overtake one that is already
  // waiting.
  if (!requestLock && requestQueue.empty() && requestLockTime < EngineTime())
    StartRequest(std::move(request));
  else
    requestQueue.push_back(std::move(request));
}

// Sends at most one request per call, under the same lock and delay as RequestPost, so the queue
// drains in order and at the same pace.
void NetworkManager::UpdateRequestQueue() {
  if (requestLock || requestQueue.empty() || !(requestLockTime < EngineTime())) return;
  // A save at the head waits while automatic saving is locked, and everything behind it waits too.
  if (autoSaveLock && requestQueue.front().isSaveData) return;
  // The request leaves the queue before it starts, because a failed start runs its callback at
  // once, and that callback may queue a new request.
  RequestData request = std::move(requestQueue.front());
  requestQueue.pop_front();
  StartRequest(std::move(request));
}

void NetworkManager::StartRequest(RequestData request) {
  // The members are copied into the routine, not moved, because the form, the spinner id and the
  // callback are needed again below when the routine does not start.
  const platform::RoutineHandle handle =
      StartRoutine(RequestRawDataRoutine(request.url, request.data, request.blockUiId, request.callback, request.useAccessToken,
                                         request.rawReply));
  if (handle.IsSet()) return;
  // The manager cannot run routines (inactive or going away): the request is answered at once.
  LogUtil::LogError("request not started : " + request.url);
  RequestForm::Release(request.data);
  CloseSpinner(request.blockUiId);
  if (request.callback) request.callback(NetworkRequestResult::Fail, REQUEST_FAIL_TEXT);
}

// Writes the form as text with the manager's own token, which wins over a member of the same name
// in the form. With the token T, a form holding accessToken x and version 1 gives accessToken T
// and version 1. A missing token is written as null.
std::string NetworkManager::SerializedForm(const RequestForm& form, bool useAccessToken) const {
  RequestForm::Value json = form.ToJson();
  if (!useAccessToken) return json.dump();
  RequestForm::Value withToken = RequestForm::Value::object();
  withToken[kAccessTokenKey] = accessToken ? RequestForm::Value(*accessToken) : RequestForm::Value(nullptr);
  for (auto& [key, value] : json.items())
    if (key != kAccessTokenKey) withToken[key] = value;
  return withToken.dump();
}

// Parameters are taken by value because the coroutine frame outlives the call that made it. The
// refused, failed and answered paths alike release the form, close the spinner and call the
// callback once, and a new exit must do the same.
platform::Routine NetworkManager::RequestRawDataRoutine(std::string url, std::shared_ptr<RequestForm> data,
                                                        std::optional<int> blockId, Callback callback,
                                                        bool useAccessToken, bool rawReply) {
  if (!data) data = RequestForm::Get();
  // A second request during a running one is failed at once, not queued. It must leave requestLock
  // alone, since the lock belongs to the request in flight.
  if (requestLock) {
    LogUtil::LogError("request 동시 요청!!");
    RequestForm::Release(data);
    CloseSpinner(blockId);
    if (callback) callback(NetworkRequestResult::Fail, REQUEST_FAIL_TEXT);
    co_return;
  }
  // Taken before the first co_await, so no other queued request can start while this one waits for
  // its reply.
  requestLock = true;
  // The delay counts from the start of this request, not from its end. When the reply takes longer
  // than REQUEST_DELAY, the next request may go as soon as the lock opens.
  requestLockTime = EngineTime() + REQUEST_DELAY;
  NetworkRequestResult result = NetworkRequestResult::Wait;
  // The buffer is a member shared by successive requests and GetResponseData appends to it, so
  // leftovers of the previous reply would end up in front of this one.
  sbResponseData.clear();

  // Requests sent here count as contact with the server too, so this moves the time that the
  // late-ping report is measured from.
  CheckRealPingTime();
  if (useAccessToken) data->SetFirst(kAccessTokenKey, accessToken ? RequestForm::Value(*accessToken) : RequestForm::Value(nullptr));
  // The log shows the plain form without the token.
  LogUtil::Log("[REQ] " + url + " : " + data->Dump(kAccessTokenKey));
  std::string body = data->Dump();
  if (useEncrypt) {
    try {
      body = EncryptUtility::Encrypt(body);
    } catch (const std::exception& e) {
      // No usable key (a refused key setting): nothing is sent in the clear or under another key.
      LogUtil::LogError("request refused : " + url + " : " + e.what());
      // The refusal undoes what was taken so far: the form goes back and the lock opens before the
      // callback runs. With the lock left closed, the queue would stand still.
      RequestForm::Release(data);
      requestLock = false;
      if (callback) callback(NetworkRequestResult::Fail, REQUEST_FAIL_TEXT);
      CloseSpinner(blockId);
      co_return;
    }
    LogUtil::Log("[REQ] " + url + " : " + body);
  }
  platform::HttpOperation operation =
      Http().Post(url, std::move(body), {{"Content-Type", "application/json"}}, requestTimeoutMs);
  // The routine is suspended here until the exchange ends, and requestLock stays closed for that
  // whole time.
  co_await operation;

  // A reference into the operation, which lives in the coroutine frame and so stays valid until
  // the routine ends.
  const platform::HttpResponse& response = operation.response();
  // Success is assumed first and taken back by the checks below: a transport error, then a status
  // outside 200 to 299, then an empty text. A 204 without a body passes the status test and still
  // fails as empty. On failure the callback gets REQUEST_FAIL_TEXT, whatever body had been
  // collected.
  result = NetworkRequestResult::Success;
  GetResponseData(response, result, sbResponseData, rawReply);
  if (response.transportError) {
    LogUtil::LogError("request error : " + url + " : " + response.error);
    result = NetworkRequestResult::Fail;
    sbResponseData = REQUEST_FAIL_TEXT;
  } else if (response.status < 200 || response.status > 299) {
    LogUtil::LogError("request status " + std::to_string(response.status) + " : " + url);
    result = NetworkRequestResult::Fail;
    sbResponseData = REQUEST_FAIL_TEXT;
  } else if (sbResponseData.empty()) {
    LogUtil::LogError("response data is empty : " + url);
    result = NetworkRequestResult::Fail;
    sbResponseData = REQUEST_FAIL_TEXT;
  }

  // Copied out of the shared buffer, because once the lock is open the callback may lead to
  // another request that clears sbResponseData while this text is still being read.
  const std::string text = sbResponseData;
  RequestForm::Release(data);
  // Opened before the callback, so a request made inside it meets a free lock and can wait for its
  // turn in the queue.
  requestLock = false;
  LogUtil::Log("[RES] " + url + " : " + ResultName(result) + " : " + MaskTokens(text));
  if (callback) callback(result, text);
  // Closed after the callback, so a follow-up request made there with its own UI block opens that
  // block before this one goes away.
  CloseSpinner(blockId);
}

// Decides what the callback may see of the body. With the cipher off, or with keepBody set, it is
// passed on as it came, still enciphered in the second case, and ReadReply deciphers it later.
// Otherwise a non-empty body becomes "{}", which tells just that a reply arrived. An empty body
// adds nothing, and the caller counts that as a failure.
void NetworkManager::GetResponseData(const platform::HttpResponse& response, NetworkRequestResult& result,
                                     std::string& builder, bool keepBody) {
  if (response.body.empty()) return;
  if (!useEncrypt || keepBody) {
    builder += response.body;
    return;
  }
  try {
    // The reply body is not read: the client takes no record from the game server.
    builder = "{}";
  } catch (const std::exception& e) {
    result = NetworkRequestResult::Fail;
    builder = "response decrypt exception : " + std::string(e.what()) + "\n" + MaskTokens(response.body);
    LogUtil::LogError(builder);
  }
}

// Returns true even when the text does not parse. The failure is told through result, the emptied
// reply and info, so callers have to look at those.
bool NetworkManager::TryResponseData(NetworkRequestResult& result, const std::string& text,
                                     std::optional<ResponseBase>& reply, std::string& info) {
  info.clear();
  try {
    reply = nlohmann::ordered_json::parse(text).get<ResponseBase>();
  } catch (const std::exception&) {
    reply.reset();
    result = NetworkRequestResult::Fail;
    info = "parse error";
  }
  return true;
}

// Turns a result and a reply code into what happens next. Quit ends the session, Fail is an error
// the caller handles, and the return value is false for Quit. Code 1301 outside the title scene,
// for example, gives Quit, stores the restart text, locks automatic saving, opens the countdown
// popup and returns false.
bool NetworkManager::ProcResponse(NetworkRequestResult& result, std::string& info, const std::optional<ResponseBase>& reply) {
  PendingNotice notice;
  bool restart = false;
  bool forceUpdate = false;
  // A failed transport ends the session as well. The notice shows the reply's code when there is a
  // reply, and the info text otherwise.
  if (result == NetworkRequestResult::Fail) {
    result = NetworkRequestResult::Quit;
    notice.message = Text("error_access_token", {reply ? std::to_string(reply->code()) : info});
    restart = true;
  } else {
    result = NetworkRequestResult::Success;
    info = "SUCCESS";
    // An error object makes the result Fail for now, with a text such as "FAIL(1120)". The codes
    // below may still raise it to Quit.
    if (reply && reply->error) {
      result = NetworkRequestResult::Fail;
      info = "FAIL(" + std::to_string(reply->code()) + ")";
    }
    const int32_t code = reply ? reply->code() : 0;
    const std::string codeText = std::to_string(code);
    switch (code) {
      case 403:
        result = NetworkRequestResult::Quit;
        notice.title = Text("notice_maintenance_title");
        // Reading reply here is sound because a missing reply counts as code 0 and so cannot reach
        // this case.
        notice.message = reply->status ? reply->status->notice : std::string();
        break;
      case 404:
      case 1401:
        result = NetworkRequestResult::Quit;
        notice.message = Text("notice_maintenance_title") + "<br>" + codeText;
        restart = true;
        break;
      case 400: case 800: case 1000: case 1001: case 1003: case 1300:
      case 1200: case 1201: case 1202:
        result = NetworkRequestResult::Quit;
        notice.message = Text("error_access_token", {codeText});
        restart = true;
        break;
      case 1120:
        result = NetworkRequestResult::Quit;
        notice.message = Text("notice_banned_user");
        restart = true;
        break;
      case 1301:
        result = NetworkRequestResult::Quit;
        notice.message = Text("notice_other_device_connect", {codeText});
        restart = true;
        break;
      case 1400:
        result = NetworkRequestResult::Quit;
        notice.message = Text("notice_none_version");
        restart = true;
        break;
      // The result is not raised to Quit here, so automatic saving is not locked, the function
      // returns true, and the ordinary notice with a confirm button is used in place of the
      // countdown popup.
      case 1403:
        forceUpdate = true;
        notice.title = Text("notice_new_version_title");
        notice.message = Text("notice_new_version");
        notice.confirm = Text("confirm2");
        break;
      default:
        // Codes without a case show no notice and lock nothing. The result stays Success or Fail,
        // depending on whether the reply has an error object.
        return true;
    }
  }
  // Set for the cases marked restart. Code 403 and the update notice 1403 leave no restart text.
  if (restart) ZELRA::ZELRAStatics::SetRestartInfo(ZELRA::RestartInfo("", notice.message));
  const bool quit = result == NetworkRequestResult::Quit;
  // From here on UpdateRequestQueue stops when a save is at the head of the queue, and the
  // requests behind it wait too.
  if (quit) autoSaveLock = true;
  // True for a Quit of whatever code outside the title scene, not just for 403. There the popup
  // counts down and leads to the title scene; in the title scene the same code shows the ordinary
  // notice.
  notice.maintenance = quit && !GameContext::IsTitleScene();
  lastNotice = notice;
  // The title scene hands its canvas over; elsewhere the window manager's System root serves.
  if (systemUiRoot == nullptr) systemUiRoot = NoticePopupChannel::SystemRoot();
  // Stays empty for an ordinary notice, which then has no action of its own. The force-update
  // answer and the maintenance popup do not meet, since 1403 does not give Quit.
  NoticePopupChannel::Callback answer;
  if (forceUpdate) answer = [this](int response) { OnResultNoticePopupForceUpdate(response); };
  if (notice.maintenance) {
    if (platform::Component* popup = NoticePopupChannel::MakeMaintenance(systemUiRoot)) {
      if (!answer) answer = [this](int) { OnResultNoticePopupGoTitle(); };
      NoticePopupChannel::Open(popup, notice.title, notice.message, notice.confirm, "", std::move(answer),
                               Text("notice_go_title"), 3);
    }
    return false;
  }
  // One notice popup is kept and opened again for a later notice. A new one is made once the kept
  // one has been released by OnResultNoticePopupClose.
  if (!noticePopup) noticePopup = platform::ObjectRef<platform::Component>(NoticePopupChannel::MakeNotice(systemUiRoot));
  if (platform::Component* popup = noticePopup.Get())
    NoticePopupChannel::Open(popup, notice.title, notice.message, notice.confirm, "", std::move(answer));
  return !quit;
}

void NetworkManager::OnResultNoticePopupClose() {
  // The popup is handed back before the reference is dropped. With the reference empty, the next
  // notice makes a new popup.
  if (platform::Component* popup = noticePopup.Get()) NoticePopupChannel::Release(popup);
  noticePopup.Reset();
}

void NetworkManager::OnResultNoticePopupGoTitle() {
  OnResultNoticePopupClose();
  GameContext::GoTitle();
}

// A run-out countdown leads to the title scene and a press leads to the store. Outside the title
// scene a save is tried first, and the store opens whether or not that save worked.
void NetworkManager::OnResultNoticePopupForceUpdate(int response) {
  if (response == NoticePopupChannel::LIMIT_TIME) {
    OnResultNoticePopupGoTitle();
  } else if (GameContext::IsTitleScene()) {
    ZELRA::ZELRAStatics::GoStore();
  } else {
    SaveChannel::TrySave([](bool) { ZELRA::ZELRAStatics::GoStore(); });
  }
}

// ---- API operations -----------------------------------------------------------------------------

std::shared_ptr<RequestForm> NetworkManager::VersionForm() const {
  std::shared_ptr<RequestForm> form = RequestForm::Get();
  form->Set("version", platform::Application::version());
  return form;
}

// The form of the calls sent without an access token: the gateway, the user check, the login and
// the creation. The uuid tells the server which device is asking.
std::shared_ptr<RequestForm> NetworkManager::AccountForm() const {
  std::shared_ptr<RequestForm> form = RequestForm::Get();
  form->Set("store", GameServerSettings::Current().store);
  form->Set("version", platform::Application::version());
  form->Set("uuid", GetUUID());
  return form;
}

// Resets the account and login state before asking, so HasAccount stays unset until OnCheckUser
// has read a record. The request goes to the gateway url, without a spinner and without a token.
void NetworkManager::Initialize(InitializeCallback callback) {
  callbackInitalize = std::move(callback);
  HasAccount.reset();
  IsGameServerLogin = false;
  ChatManager::Instance()->Initialize();
  RequestPost(gatewayUrl, AccountForm(), false,
              [this](NetworkRequestResult result, const std::string& text) { OnInitialize(result, text); }, false);
}

// Hands on no reply record. The text is filled just for a failed request, so on success the
// callback receives an empty one.
void NetworkManager::OnInitialize(NetworkRequestResult result, const std::string& text) {
  const std::optional<ResponseBase> none;
  CallOnce(callbackInitalize, result, none, result == NetworkRequestResult::Success ? std::string() : text);
}

// There is one callback slot, so a second check made before the first is answered replaces the
// earlier callback. The reply is asked for raw, because PreProcess has to decipher and read it.
void NetworkManager::CheckUser(ZELRALoginType /*loginType*/, const std::string& gamePotId, TextCallback callback) {
  callbackCheckUser = std::move(callback);
  std::shared_ptr<RequestForm> form = AccountForm();
  form->Set("gamePotId", gamePotId);
  RequestGameAPI(GAME_API_CHECK_USER, std::move(form), true,
                 [this](NetworkRequestResult result, const std::string& text) { OnCheckUser(result, text); }, false, true);
}

// HasAccount changes just when a record was read. The result still tells the transport outcome
// alone: an unreadable reply arrives as Success with the text "FAIL(no data)", while a read one
// carries the withdraw value as text.
void NetworkManager::OnCheckUser(NetworkRequestResult result, const std::string& text) {
  std::optional<Response<Game::Network::Server::CheckUserResponse>> reply;
  std::string info;
  PreProcess(result, text, reply, info);
  if (reply && reply->data) {
    HasAccount = reply->data->isUser;
    info = std::to_string(reply->data->withdraw);
  }
  CallOnce(callbackCheckUser, result, info);
}

void NetworkManager::LoginAPIServer(ZELRALoginType loginType, const std::string& gamePotId, LoginCallback callback) {
  LogUtil::LogFormat("LoginAPIServer loginType : {0} gamePotId : {1}", platform::EnumToString(loginType), gamePotId);
  loginCallback = std::move(callback);
  std::shared_ptr<RequestForm> form = AccountForm();
  form->Set("loginType", static_cast<int32_t>(loginType));
  form->Set("gamePotId", gamePotId);
  form->Set("model", GameServerSettings::Current().deviceModel);
  // Reads 0 when no update time has been stored.
  form->Set("assetDown", platform::ProtectedPreferences::GetLong(kAssetUpdatePreference, 0));
  RequestGameAPI(GAME_API_LOGIN, std::move(form), true,
                 [this](NetworkRequestResult result, const std::string& text) { OnLogin(result, text); }, false);
}

// Goes by the transport result alone. The callback gets a reply without values from the server,
// and accessToken is not changed here. Code that needs the login record has to take it from a raw
// reply, as OnCreateUser does.
void NetworkManager::OnLogin(NetworkRequestResult result, const std::string& text) {
  LogUtil::LogFormat("OnLogin result : {0} responseData : {1}", ResultName(result), MaskTokens(text));
  if (result == NetworkRequestResult::Success) {
    IsGameServerLogin = true;
    FirstPing();
  }
  const LoginReply reply = Response<LoginData>{};
  CallOnce(loginCallback, result, reply, std::string());
}

// Uses the same API as LoginAPIServer, with the nickname and portrait added. Unlike that login it
// shows no spinner and takes the reply raw, since OnCreateUser reads the token from it.
void NetworkManager::CreateUser(ZELRALoginType loginType, const std::string& gamePotId, const std::string& nickname,
                                const HeroPortraitData& portrait, LoginCallback callback) {
  createUserCallback = std::move(callback);
  std::shared_ptr<RequestForm> form = AccountForm();
  form->Set("nickName", nickname);
  form->Set("loginType", static_cast<int32_t>(loginType));
  form->Set("gamePotId", gamePotId);
  form->Set("portrait", portrait.ToServerData());
  form->Set("model", GameServerSettings::Current().deviceModel);
  form->Set("assetDown", platform::ProtectedPreferences::GetLong(kAssetUpdatePreference, 0));
  RequestGameAPI(GAME_API_LOGIN, std::move(form), false,
                 [this](NetworkRequestResult result, const std::string& text) { OnCreateUser(result, text); }, false, true);
}

void NetworkManager::OnCreateUser(NetworkRequestResult result, const std::string& text) {
  LoginReply reply;
  std::string info;
  PreProcess(result, text, reply, info);
  // The record decides, not the transport result: with data the creation counts as Success,
  // without data as Fail.
  if (reply && reply->data) {
    result = NetworkRequestResult::Success;
    IsGameServerLogin = true;
    // The token arrives in the deviceIdentifier member. Once stored, it goes into the pings and
    // into the requests that ask for a token, including those already waiting in the queue.
    accessToken = reply->data->info.deviceIdentifier;
    // The creation is the account's game-server login: the ping starts as after LoginAPIServer.
    FirstPing();
  } else {
    // The error answer (its code tells the reason) goes to the caller with Fail.
    result = NetworkRequestResult::Fail;
    LogUtil::LogError("GAME_API_LOGIN [" + ResultName(result) + "]" + info);
  }
  CallOnce(createUserCallback, result, reply, info);
}

// These names go to the server as the "type" member of the rank request, so they are part of the
// protocol and must not follow a renaming of the enum. A value without a case is sent as its
// number.
std::string NetworkManager::RankTypeName(RankType rankType) {
  switch (rankType) {
    case RankType::None: return "None";
    case RankType::level: return "level";
    case RankType::combat: return "combat";
    case RankType::dragontw: return "dragontw";
    case RankType::dragonlw: return "dragonlw";
    case RankType::dragonrw: return "dragonrw";
  }
  return std::to_string(static_cast<int>(rankType));
}

// The requested type and the callback are kept in members, so a second call before the answer
// replaces both, and the first answer to arrive then uses up the newer callback.
void NetworkManager::GetRank(RankType rankType, int justMy, bool useUIBlock, RecordCallback<RankResponse> callback) {
  reqRankType = rankType;
  rankCallback = std::move(callback);
  std::shared_ptr<RequestForm> form = VersionForm();
  form->Set("type", RankTypeName(rankType));
  form->Set("ros", justMy);
  // The reply is read as it came (rawReply): the ranking is the lobby's to show.
  RequestGameAPI(GAME_API_RANK, std::move(form), useUIBlock, [this](NetworkRequestResult result, const std::string& text) {
    std::optional<Response<RankResponse>> reply;
    std::string info;
    PreProcess(result, text, reply, info);
    // PreProcess leaves the result alone, so a reply without a record would still read as Success.
    // Turned into Fail here, Success promises the callback a record.
    if (result == NetworkRequestResult::Success && (!reply || !reply->data)) {
      result = NetworkRequestResult::Fail;
      LogUtil::LogError("GAME_API_RANK [" + ResultName(result) + "]" + info);
    }
    CallOnce(rankCallback, result, reply ? reply->data : std::nullopt);
  }, true, true);
}

void NetworkManager::DragonRankReward(int part, bool useUIBlock, RecordCallback<RankRewardResponse> callback) {
  rankRewardCallback = std::move(callback);
  std::shared_ptr<RequestForm> form = VersionForm();
  form->Set("type", "dragonrw");
  form->Set("part", part);
  RequestGameAPI(GAME_API_RANK_REWARD, std::move(form), useUIBlock, [this](NetworkRequestResult result, const std::string& text) {
    std::optional<Response<RankRewardResponse>> reply;
    std::string info;
    PreProcess(result, text, reply, info);
    // The slot is emptied before the call for the same reason as in CallOnce. It is done by hand
    // because the reply decides which arguments are passed.
    RecordCallback<RankRewardResponse> kept = std::move(rankRewardCallback);
    rankRewardCallback = nullptr;
    if (!kept) return;
    // This one server code is treated like a failed request, and its data is dropped. Other
    // replies go through with the transport result, with or without a record.
    if (result == NetworkRequestResult::Fail || (reply && reply->code() == static_cast<int32_t>(ResponseCode::RedisConnectionFailed)))
      kept(NetworkRequestResult::Fail, std::nullopt);
    else
      kept(result, reply ? reply->data : std::nullopt);
  }, true, true);
}

void NetworkManager::GetUserInfoDetail(const std::string& userId, bool useUIBlock,
                                       RecordCallback<GetUserInfoDetailResponse> callback) {
  getUserInfoDetailCallback = std::move(callback);
  std::shared_ptr<RequestForm> form = VersionForm();
  form->Set("userId", userId);
  RequestGameAPI(GAME_API_USER_DETAIL_INFO, std::move(form), useUIBlock, [this](NetworkRequestResult result, const std::string& text) {
    const std::optional<GetUserInfoDetailResponse> record = RecordOf<GetUserInfoDetailResponse>(result, text);
    CallOnce(getUserInfoDetailCallback, result, record);
  }, true, true);
}

void NetworkManager::RequestMailGet(RecordCallback<MailGetResponse> callback) {
  mailGetCallback = std::move(callback);
  RequestGameAPI(GAME_API_MAIL_GET, VersionForm(), false, [this](NetworkRequestResult result, const std::string& text) {
    const std::optional<MailGetResponse> record = RecordOf<MailGetResponse>(result, text);
    CallOnce(mailGetCallback, result, record);
  }, true, true);
}

// The callback travels inside the request and not in a member slot, so several mails can be taken
// in a row and each answer reaches its own callback.
void NetworkManager::RequestMailTake(const std::string& mid, RecordCallback<MailTakeResponse> callback,
                                     std::shared_ptr<RequestForm> form) {
  if (!form) form = RequestForm::Get();
  form->Add("version", platform::Application::version());
  form->Set("mid", mid);
  RequestGameAPI(GAME_API_MAIL_TAKE, std::move(form), false,
                 [this, callback = std::move(callback)](NetworkRequestResult result, const std::string& text) {
    std::optional<Response<MailTakeResponse>> reply;
    std::string info;
    PreProcess(result, text, reply, info);
    if (reply && reply->status) {
      LogUtil::LogError("should not be called");
      // A non-empty token in the record replaces the one in use, while an empty one leaves it as
      // it is.
      if (reply->data && !reply->data->AccessToken().empty()) accessToken = reply->data->AccessToken();
    }
    // A reply with neither status nor error counts as a failure, like one that could not be read.
    // Past this test reply is set, so its data can be read below without another check.
    if (!reply || (!reply->status && !reply->error)) {
      info = "FAIL(error response)";
      if (callback) callback(NetworkRequestResult::Fail, std::nullopt);
      return;
    }
    if (!callback) return;
    if (result == NetworkRequestResult::Success)
      callback(NetworkRequestResult::Success, reply->data);
    else
      callback(result, std::nullopt);
  }, true, true);
}

void NetworkManager::Withdraw(TextCallback callback) {
  callbackWithdraw = std::move(callback);
  RequestGameAPI(GAME_API_WITHDRAW, VersionForm(), true, [this](NetworkRequestResult result, const std::string& text) {
    std::optional<Response<WithdrawResponse>> reply;
    std::string info;
    PreProcess(result, text, reply, info);
    // The withdraw value goes to the caller as text. Without a record the result becomes Fail,
    // even when the request itself went through.
    if (reply && reply->data) {
      info = std::to_string(reply->data->withdraw);
    } else {
      result = NetworkRequestResult::Fail;
      info = "FAIL(no data)";
    }
    if (result != NetworkRequestResult::Success) LogUtil::LogError("GAME_API_WITHDRAW [" + ResultName(result) + "]" + info);
    CallOnce(callbackWithdraw, result, info);
  }, true, true);
}

// The callback goes straight into the request, so calls for different save types can wait side by
// side. The reply is not asked for raw: with the cipher on, the callback gets "{}" for a non-empty
// body.
void NetworkManager::GetData(SaveType saveType, bool useUIBlock, Callback callback) {
  std::shared_ptr<RequestForm> form = VersionForm();
  form->Set("reskey", platform::EnumToString(saveType));
  RequestGameAPI(GAME_API_GET_USER_DATA, std::move(form), useUIBlock, std::move(callback), true);
}

// The id is made once and stored, and later calls return the stored one, so the server sees the
// same device again after a restart. Deleting the preference gives the device a new id.
std::string NetworkManager::GetUUID() {
  if (platform::Preferences::HasKey(kUuidPreference)) return platform::Preferences::GetString(kUuidPreference);
  uint8_t bytes[16];
  platform::crypto::RandomBytes(bytes);
  // A random (version 4, variant 1) GUID in its 36-character form.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);
  // Sets the top two bits to 10, so this byte's first hex digit is 8, 9, a or b: 0xff becomes
  // 0xbf. In the line above, 0xab in byte 6 becomes 0x4b.
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);
  // Room for 32 hex digits, 4 hyphens and the closing zero.
  char text[37];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
  platform::Preferences::SetString(kUuidPreference, text);
  return text;
}

std::string NetworkManager::ServerId() {
  GameServerSettings::Current();  // applies the test-server setting on first use
  return PelGlobal::TEST_SERVER_CONNECT ? "Dev_1" : "Live_1";
}

// ---- Ping -----------------------------------------------------------------------------------------

void NetworkManager::EnsurePingTimes() {
  // Both times start at the first use and not at zero, as otherwise the first check would see a
  // huge gap and report the ping as late.
  if (pingTimesSet) return;
  lastPingTIme = lastRealPingTime = LocalNowTicks();
  pingTimesSet = true;
}

// Called by the request routine and by RequestPing, so it measures the gap between real sends of
// either kind. It just logs: at 181 s the gap is 1,810,000,000 ticks against a limit of
// 1,800,000,000 and is reported, while exactly 180 s is not.
void NetworkManager::CheckRealPingTime() {
  EnsurePingTimes();
  const int64_t now = LocalNowTicks();
  if (playPing && now - lastRealPingTime > kPingOverTicks) LogUtil::LogError("ping real request over");
  lastRealPingTime = now;
}

// Just switches the timer on, so the first ping waits for the usual interval. FirstPing reserves
// one as well.
void NetworkManager::PlayPing() { playPing = true; }

// The first ping goes out on the next frame without a request in flight, so the events, the
// mail badge and the chat switch are known soon after the login.
void NetworkManager::FirstPing() {
  playPing = true;
  reservePing = true;
}

// Meant to run once per frame, since it adds up the frame time. The time is unscaled, so a slowed
// or paused game scale does not delay the ping.
void NetworkManager::UpdatePing() {
  if (!playPing) return;
  pingDelay += platform::Time::unscaledDeltaTime();
  // The ping goes out PING_CHECK_TERM ahead of the 180 s mark: a term of 10, for instance, would
  // send it at 170 s. pingLock keeps a second ping from starting while one is unanswered.
  if ((reservePing || pingDelay + PING_CHECK_TERM >= 180.0f) && !pingLock) {
    // A ping does not start while a request is in flight. The reservation sends it on the first
    // later frame with a free lock, without counting the interval again.
    if (!requestLock)
      Ping();
    else
      reservePing = true;
  }
}

// The callback is kept until a ping is answered. If one is already in flight, Ping returns at once
// and that answer serves this callback too. A reserved ping is sent by UpdatePing, which needs
// playPing to be on.
void NetworkManager::ForcePing(std::function<void(bool)> callback) {
  if (callback) callbackPing.push_back(std::move(callback));
  if (!requestLock)
    Ping();
  else
    reservePing = true;
}

// Closes pingLock until OnPing opens it again. The ping does not take requestLock, so ordinary
// requests may start while it is unanswered.
void NetworkManager::Ping() {
  if (pingLock) return;
  EnsurePingTimes();
  reservePing = false;
  pingLock = true;
  const int64_t now = LocalNowTicks();
  if (playPing && now - lastPingTIme > kPingOverTicks)
    LogUtil::LogError("ping request over lastPingTime : " + std::to_string(lastPingTIme) + " current : " + std::to_string(now));
  playPing = true;
  lastPingTIme = now;
  RequestPing();
}

void NetworkManager::RequestPing() {
  if (!requestPingData) {
    requestPingData = std::make_shared<RequestForm>();
    requestPingData->Set("version", platform::Application::version());
  }
  const std::string url = gameApiUrl + "/" + GAME_API_PING;
  // The kept form holds the version alone. The token is put into a copy, so each ping carries the
  // current token and the kept form does not hold on to an old one.
  RequestForm ping = *requestPingData;
  ping.SetFirst(kAccessTokenKey, accessToken ? RequestForm::Value(*accessToken) : RequestForm::Value(nullptr));
  LogUtil::Log("[REQ] " + url + " : " + ping.Dump(kAccessTokenKey));
  std::string body = ping.Dump();
  CheckRealPingTime();
  if (useEncrypt) {
    try {
      body = EncryptUtility::Encrypt(body);
    } catch (const std::exception& e) {
      // No usable key: nothing is sent in the clear or under another key.
      LogUtil::LogError(std::string("ping refused : ") + e.what());
      // OnPing has to run even though nothing was sent, because it opens pingLock and answers the
      // callbacks waiting in callbackPing. Returning without it would block the following pings.
      OnPing(NetworkRequestResult::Success, REQUEST_FAIL_TEXT);
      return;
    }
  }
  // If the routine does not start, no reply will come, so the ping is ended here for the same
  // reason.
  if (!StartRoutine(PingRoutine(url, std::move(body))).IsSet()) OnPing(NetworkRequestResult::Success, REQUEST_FAIL_TEXT);
}

platform::Routine NetworkManager::PingRoutine(std::string url, std::string body) {
  platform::HttpOperation operation =
      Http().Post(url, std::move(body), {{"Content-Type", "application/json"}}, requestTimeoutMs);
  co_await operation;
  const platform::HttpResponse& response = operation.response();
  // The one reply the client reads: its body goes to the ping's own PreProcess as it came.
  std::string text = response.body;
  // A lost reply is passed on as REQUEST_FAIL_TEXT with the result still Success. OnPing therefore
  // judges the ping by whether a record could be read, not by the result.
  if (!response.IsSuccessStatus() || text.empty()) {
    LogUtil::LogError("ping request fail : " + url + (response.transportError ? " : " + response.error : std::string()));
    text = REQUEST_FAIL_TEXT;
  }
  LogUtil::Log("[RES] " + url + " : " + ResultName(NetworkRequestResult::Success) + " : " + MaskTokens(text));
  OnPing(NetworkRequestResult::Success, text);
}

namespace {

// A reply body as it came, deciphered (with the cipher on) and parsed; none when either fails.
template <class T>
void ReadReply(const std::string& text, std::optional<NetworkManager::Response<T>>& reply) {
  // Cleared first, so a caller's earlier record cannot pass for the answer when this text is
  // unreadable.
  reply.reset();
  std::string plain;
  if (NetworkManager::useEncrypt) {
    try {
      EncryptUtility::Decrypt(text, plain);
    } catch (const std::exception&) {
      // Drops what a failed decipher may have left half written, so it is not parsed as a reply.
      plain.clear();
    }
  } else {
    plain = text;
  }
  // Covers both an empty body and a failed decipher.
  if (plain.empty()) return;
  try {
    reply = nlohmann::ordered_json::parse(plain).get<NetworkManager::Response<T>>();
  } catch (const std::exception&) {
    reply.reset();
  }
}

// Takes the result by value, so it cannot change the caller's. The info text is empty after a
// successful request and the failure text otherwise, but a reply without data overrides both with
// "FAIL(no data)".
template <class T>
void ReadRecordReply(NetworkRequestResult result, const std::string& text,
                     std::optional<NetworkManager::Response<T>>& reply, std::string& info) {
  ReadReply(text, reply);
  info = result == NetworkRequestResult::Success ? std::string() : text;
  if (!reply || !reply->data) info = "FAIL(no data)";
}

}  // namespace

// Like the overloads below it returns true and leaves result unchanged, so callers look at reply
// and info. Unlike them it does not put "FAIL(no data)" into info; OnPing does that itself.
bool NetworkManager::PreProcess(NetworkRequestResult& result, const std::string& text,
                                std::optional<Response<PingResponse>>& reply, std::string& info) {
  info = result == NetworkRequestResult::Success ? std::string() : text;
  ReadReply(text, reply);
  return true;
}

bool NetworkManager::PreProcess(NetworkRequestResult& result, const std::string& text,
                                std::optional<Response<LoginData>>& reply, std::string& info) {
  ReadRecordReply(result, text, reply, info);
  return true;
}

bool NetworkManager::PreProcess(NetworkRequestResult& result, const std::string& text,
                                std::optional<Response<Game::Network::Server::CheckUserResponse>>& reply,
                                std::string& info) {
  ReadRecordReply(result, text, reply, info);
  return true;
}

bool NetworkManager::PreProcess(NetworkRequestResult& result, const std::string& text,
                                std::optional<Response<RankResponse>>& reply, std::string& info) {
  ReadRecordReply(result, text, reply, info);
  return true;
}

bool NetworkManager::PreProcess(NetworkRequestResult& result, const std::string& text,
                                std::optional<Response<MailGetResponse>>& reply, std::string& info) {
  ReadRecordReply(result, text, reply, info);
  return true;
}

bool NetworkManager::PreProcess(NetworkRequestResult& result, const std::string& text,
                                std::optional<Response<MailTakeResponse>>& reply, std::string& info) {
  ReadRecordReply(result, text, reply, info);
  return true;
}

bool NetworkManager::PreProcess(NetworkRequestResult& result, const std::string& text,
                                std::optional<Response<GetUserInfoDetailResponse>>& reply, std::string& info) {
  ReadRecordReply(result, text, reply, info);
  return true;
}

bool NetworkManager::PreProcess(NetworkRequestResult& result, const std::string& text,
                                std::optional<Response<RankRewardResponse>>& reply, std::string& info) {
  ReadRecordReply(result, text, reply, info);
  return true;
}

bool NetworkManager::PreProcess(NetworkRequestResult& result, const std::string& text,
                                std::optional<Response<WithdrawResponse>>& reply, std::string& info) {
  ReadRecordReply(result, text, reply, info);
  return true;
}

void NetworkManager::OnPing(NetworkRequestResult result, const std::string& text) {
  std::optional<Response<PingResponse>> reply;
  std::string info;
  PreProcess(result, text, reply, info);
  if (result == NetworkRequestResult::Success) {
    if (reply && reply->data) {
      // Replaced just when a record was read, so after a failed ping lastPingData still holds the
      // previous answer.
      lastPingData = reply->data;
      UpdateUserAttendance();
      if (reply->data->evt) UpdateSeverEventInfo({reply->data->evt->begin(), reply->data->evt->end()});
      UIEventChannel::SendEventNewMark(NewMarkType::TopPost, reply->data->newMail);
      UIEventChannel::SendEventNewMark(NewMarkType::TopRankingDragon, reply->data->dragonRwd == 1);
    } else {
      result = NetworkRequestResult::Fail;
      info = "FAIL(no data)";
      LogUtil::LogError("ping reply : " + info);
    }
  } else if (reply && reply->data && reply->code() == static_cast<int32_t>(ResponseCode::Update_version)) {
    lastPingData = reply->data;
    result = NetworkRequestResult::Success;
    UpdateUserAttendance();
    if (reply->data->evt) UpdateSeverEventInfo({reply->data->evt->begin(), reply->data->evt->end()});
  }
  // Reset at the answer and not at the send, so the next interval counts from here. A failed ping
  // waits the full interval as well, unless another one is reserved or forced.
  pingDelay = 0.0f;
  pingLock = false;
  // The list is taken out and the lock opened before the callbacks run, so one that calls
  // ForcePing adds to a fresh list and does not change the one being walked.
  std::vector<std::function<void(bool)>> callbacks = std::move(callbackPing);
  callbackPing.clear();
  // The callbacks get true even when no record was read. It tells them that the ping is over, not
  // that it brought new data.
  for (const auto& callback : callbacks)
    if (callback) callback(true);
}

// ---- JSON conversions -----------------------------------------------------------------------------

std::string NetworkManager::UrlEscape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Three characters per byte is the worst case, reached when the whole text has to be written as
  // %XX.
  out.reserve(text.size() * 3);
  for (const char c : text) {
    // Taken as unsigned, because a byte from 0x80 up may be negative as a char and would then give
    // a wrong index into kHex. The UTF-8 bytes C3 A9 come out as %C3%A9.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-' ||
        byte == '_' || byte == '.' || byte == '~') {
      out += c;
    } else if (byte == ' ') {
      // A space becomes a plus, and a real plus goes to the branch below as %2B, so UrlUnescape
      // can tell them apart. "a b+c" gives "a+b%2Bc".
      out += '+';
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0f];
    }
  }
  return out;
}

std::string NetworkManager::UrlUnescape(std::string_view text) {
  const auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Marks a character that is not a hex digit, which the test in the loop uses to reject a
    // malformed escape.
    return -1;
  };
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, the letter A. The extra step of 2 passes the two digits, and
      // the loop itself passes the percent sign.
      out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      // A cut-off or malformed escape is kept as plain text and not treated as an error: "100%"
      // and "%zz" come out unchanged.
      out += c;
    }
  }
  return out;
}

std::string NetworkManager::StripQuotes(std::string_view text) {
  while (!text.empty() && text.front() == '"') text.remove_prefix(1);
  while (!text.empty() && text.back() == '"') text.remove_suffix(1);
  // All quotes at both ends are gone by now, not just one pair, while quotes inside the text stay.
  // A text made of quotes alone gives an empty string.
  return std::string(text);
}

void NetworkManager::LogDeserializeError(const std::string& typeName, const std::string& text, const char* message) {
  LogUtil::LogError("DeserializeJsonString<" + typeName + "> fail : " + text + " : " + message);
}
