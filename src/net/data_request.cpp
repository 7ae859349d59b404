/*
 * Sends mail, backup and restore requests to the platform server and waits for each reply in a
 * routine. Run sends the request and puts its id on a shared waiting list; the reply handler calls
 * Accept, which takes the id off again, and that lets the routine go on. The handler has by then
 * set the request's flags and Response, so they are settled when onFinished runs. The Routine
 * methods differ only in what they send, which handler they bind and what they log.
 */
#include "net/data_request.h"

#include <algorithm>

#include "core/ex_coroutine.h"
#include "core/log_util.h"
#include "net/auth_manager.h"
#include "net/network_manager.h"
#include "net/qd_util.h"
#include "net/qd_utill_manager.h"
#include "platform/services/authentication_service.h"

using json = nlohmann::ordered_json;

namespace {

bool Pending(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Strings come out without the quotes that dump would add; other values become their JSON text.
std::string TextOf(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

std::string DataRequest::UserPlatformId() {
  const platform::AuthenticationService* auth = AuthManager::Authentication();
  return auth != nullptr && auth->isSignedIn() ? auth->playerId() : std::string();
}

// Gives callers that cannot send anything an object they can treat like a finished request. No
// routine runs and the waiting list is not touched.
std::shared_ptr<DataRequest> DataRequest::FaildRequest(const std::function<void(DataRequest&)>& callback) {
  auto request = std::make_shared<DataRequest>();
  request->IsFinished = true;
  request->IsSuccess = false;
  if (callback) callback(*request);
  return request;
}

// The shared pointer is held by both the routine and the reply callback, so the request lives
// until both are done with it, even if the caller drops it.
platform::Routine DataRequest::Run(std::shared_ptr<DataRequest> process, Send send, Handler handler, const char* startText,
                                   const char* endText) {
  LogUtil::Log(startText);
  const int id = send([process, handler](int replyId, const std::optional<std::string>& reply) {
    ((*process).*handler)(replyId, reply);
  });
  // A refused id has no reply to wait for: the request ends unsuccessful at once.
  if (id >= 0) {
    // The id is known only once send has returned. A reply has to arrive after this line, because
    // Accept ignores ids that are not on the list.
    _qdRequestIdList.push_back(id);
    // Only its own reply ends this routine; others in flight go on waiting for theirs.
    const platform::WaitUntil until{[id] { return !Pending(_qdRequestIdList, id); }};
    co_await until;
  }
  process->IsFinished = true;
  LogUtil::Log(endText);
  // The callback is moved out and the member cleared before the call, so it runs once and may set
  // a new onFinished without having it wiped afterwards.
  std::function<void()> finished = std::move(process->onFinished);
  process->onFinished = nullptr;
  if (finished) finished();
}

platform::Routine DataRequest::RoutineGetMail(std::shared_ptr<DataRequest> process) {
  return Run(std::move(process), [](auto handler) {
    return QDUtillManager::instance().requestMirel_GetMailList(std::move(handler), UserPlatformId(), 10, 1);
  }, &DataRequest::RequestGetMail, "메일 리스트 요청 중", "메일 리스트 요청 완료");
}

platform::Routine DataRequest::RoutineConfirmMail(std::shared_ptr<DataRequest> process, std::string mailId) {
  return Run(std::move(process), [mailId](auto handler) {
    return QDUtillManager::instance().requestMirel_ConfirmMail(std::move(handler), mailId, true);
  }, &DataRequest::RequestConfrimMail, "메일 수령 요청 중", "메일 수령 요청 완료");
}

// The document is turned into text when this method is called, so later changes to it do not reach
// the request. Wrapping the text in json makes it one JSON string: {"a":1} is passed on as a
// string value, not as an object.
platform::Routine DataRequest::RoutineRequestSave(std::shared_ptr<DataRequest> process, json data) {
  return Run(std::move(process), [text = data.dump()](auto handler) {
    return QDUtillManager::instance().requestMirel_BackupSave(std::move(handler), UserPlatformId(), json(text));
  }, &DataRequest::RequestSave, "저장 요청 중", "저장 완료");
}

platform::Routine DataRequest::RoutineRequestData(std::shared_ptr<DataRequest> process) {
  return Run(std::move(process), [](auto handler) {
    return QDUtillManager::instance().requestMirel_BackupLoad(std::move(handler), UserPlatformId());
  }, &DataRequest::RequestLoad, "유저 데이터 로드 중", "유저 데이터 로드 완료");
}

std::optional<json> DataRequest::Accept(int id, const std::optional<std::string>& reply) {
  LogUtil::Log("QDUtilSample.QdResult() id : " + std::to_string(id));
  if (!Pending(_qdRequestIdList, id)) return std::nullopt;
  // The id is removed before the reply is looked at, so an empty or malformed reply also ends the
  // wait in Run. IsSuccess then simply stays false.
  std::erase(_qdRequestIdList, id);
  std::string text = reply.value_or(std::string());
  // The cipher's zero padding is not part of the JSON.
  while (!text.empty() && text.back() == '\0') text.pop_back();
  if (text.empty()) {
    QdHttpsObject::Instance()->getError(id);
    LogUtil::LogError("응답 실패");
    return std::nullopt;
  }
  LogUtil::Log(text);
  // Parsing without exceptions marks bad text as discarded. Valid JSON that is not an object, such
  // as [1] or 5, is turned away too, because the handlers look up members by name.
  json read = json::parse(text, nullptr, false);
  if (read.is_discarded() || !read.is_object()) {
    LogUtil::LogError("platform reply is not a JSON object : id " + std::to_string(id));
    return std::nullopt;
  }
  return read;
}

void DataRequest::RequestGetMail(int id, const std::optional<std::string>& reply) {
  const std::optional<json> read = Accept(id, reply);
  if (!read) return;
  if (!read->contains("result")) {
    LogUtil::LogError("mail list reply without \"result\" : id " + std::to_string(id));
    return;
  }
  Response = read->at("result").dump();
  IsSuccess = true;
}

void DataRequest::RequestConfrimMail(int id, const std::optional<std::string>& reply) {
  const std::optional<json> read = Accept(id, reply);
  if (!read) return;
  if (!read->contains("success")) {
    LogUtil::LogError("mail confirm reply without \"success\" : id " + std::to_string(id));
    return;
  }
  // IsSuccess means that the reply carried the member, whatever its value. For {"success":false}
  // the flag is true and Response is "false", so the outcome itself is read from Response.
  Response = read->at("success").dump();
  IsSuccess = true;
}

// Here "detail" is an error text: {"detail":null} means saved, and any other value is logged and
// kept in Response with IsSuccess still false. A reply without the member also counts as
// unsuccessful, with no Response.
void DataRequest::RequestSave(int id, const std::optional<std::string>& reply) {
  const std::optional<json> read = Accept(id, reply);
  if (!read || !read->contains("detail")) return;
  const json& detail = read->at("detail");
  if (detail.is_null()) {
    IsSuccess = true;
    return;
  }
  LogUtil::LogError(TextOf(detail));
  Response = TextOf(detail);
}

void DataRequest::RequestLoad(int id, const std::optional<std::string>& reply) {
  const std::optional<json> read = Accept(id, reply);
  if (!read) return;
  // The integer check comes before get, so an "info" of another type is passed over instead of
  // throwing. A value of 1 ends the request with errorCode 1 and IsSuccess false, which tells an
  // empty backup from a failed exchange.
  if (const auto info = read->find("info"); info != read->end() && info->is_number_integer() && info->get<int64_t>() == 1) {
    errorCode = 1;
    return;
  }
  if (!read->contains("detail")) return;
  Response = read->at("detail").dump();
  IsSuccess = true;
}

void DataRequest::InstallBackupSave(NetworkManager& network) {
  network.backupSave = [](json saveData) {
    // The request takes its own copy of the document first; only then is the original moved into
    // the routine.
    auto process = std::make_shared<DataRequest>(saveData);
    process->RequestProcess = ExCoroutine::ExStartCoroutine(RoutineRequestSave(process, std::move(saveData)));
  };
}
