#pragma once
// One platform-server exchange run as a routine: the request is sent, the routine waits until its
// reply arrived (or failed) and the reply handler kept what it means. Failure shows only in the
// flags: IsFinished with IsSuccess false. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/routine.h"

class NetworkManager;

class DataRequest {
 public:
  explicit DataRequest(nlohmann::ordered_json data = nullptr) : Request(std::move(data)) {}

  nlohmann::ordered_json Request;
  // What the reply handler kept: the JSON text of the reply's member, or the backup's error detail.
  std::optional<std::string> Response;
  // 1 when a restore finds nothing stored.
  int errorCode = 0;
  bool IsFinished = false;
  bool IsSuccess = false;
  platform::RoutineHandle RequestProcess;
  // Called once when the routine finishes, then cleared.
  std::function<void()> onFinished;

  // The game-services suite's current player id; empty when nobody is signed in.
  static std::string UserPlatformId();
  // An already finished, unsuccessful request without data; the callback runs before it returns.
  static std::shared_ptr<DataRequest> FaildRequest(const std::function<void(DataRequest&)>& callback = nullptr);

  static platform::Routine RoutineGetMail(std::shared_ptr<DataRequest> process);
  static platform::Routine RoutineConfirmMail(std::shared_ptr<DataRequest> process, std::string mailId);
  static platform::Routine RoutineRequestSave(std::shared_ptr<DataRequest> process, nlohmann::ordered_json data);
  static platform::Routine RoutineRequestData(std::shared_ptr<DataRequest> process);

  // The reply handlers, bound to their request.
  void RequestGetMail(int id, const std::optional<std::string>& reply);
  void RequestConfrimMail(int id, const std::optional<std::string>& reply);
  void RequestSave(int id, const std::optional<std::string>& reply);
  void RequestLoad(int id, const std::optional<std::string>& reply);

  // The ids of the platform requests still waiting for their reply, shared by every request.
  static const std::vector<int>& PendingIds() { return _qdRequestIdList; }
  static void ClearPendingIds() { _qdRequestIdList.clear(); }

  // Makes the save road's backup go to the platform server: RoutineRequestSave on the persistent
  // routine host, not awaited.
  static void InstallBackupSave(NetworkManager& network);

 private:
  using Handler = void (DataRequest::*)(int, const std::optional<std::string>&);
  using Send = std::function<int(std::function<void(int, const std::optional<std::string>&)>)>;
  static platform::Routine Run(std::shared_ptr<DataRequest> process, Send send, Handler handler, const char* startText,
                               const char* endText);
  // The reply read as a JSON object, trailing zero padding ignored; none when it is empty (its error
  // is taken out of the client and dropped) or the id is not waiting.
  std::optional<nlohmann::ordered_json> Accept(int id, const std::optional<std::string>& reply);

  static inline std::vector<int> _qdRequestIdList;
};
