// The game server's replies: the envelope as the client first reads it, then each operation's
// reply record inside its envelope, picked by the input's first byte. A reply either reads or is
// reported as a failure with a reason; a record that reads writes back JSON that reads the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "net/network_manager.h"
#include "net/server_responses.h"
#include "record_check.h"
#include "targets.h"

namespace {

using namespace Game::Network::Server;
using Reader = void (*)(std::string_view);

void Envelope(std::string_view text) {
  NetworkRequestResult result = NetworkRequestResult::Success;
  std::optional<ResponseBase> reply;
  std::string info;
  NetworkManager::TryResponseData(result, std::string(text), reply, info);
  if (!reply) {
    fuzz::Check(result == NetworkRequestResult::Fail && !info.empty(), "an unread reply was not reported");
    return;
  }
  fuzz::Check(result == NetworkRequestResult::Success, "a reply that read was reported as failed");
  fuzz::CheckRecord<ResponseBase>(fuzz::Written(*reply), "ResponseBase");
}

template <class T>
Reader Reply() {
  return [](std::string_view text) {
    nlohmann::ordered_json document;
    if (!fuzz::ParseDocument(text, document)) return;
    fuzz::CheckRecord<Response<T>>(document, typeid(T).name());
  };
}

const std::vector<Reader>& Readers() {
  static const std::vector<Reader> readers = {
      Envelope, Reply<GatwayResponse>(), Reply<CheckUserResponse>(), Reply<GetUserInfoDetailResponse>(),
      Reply<MailGetResponse>(), Reply<MailTakeResponse>(), Reply<SaveDataReponse>(), Reply<WithdrawResponse>(),
      Reply<RankResponse>(), Reply<RankRewardResponse>(), Reply<PingResponse>(), Reply<InvenResponse>(),
      Reply<BuyResponse>()};
  return readers;
}

const bool kRepliesMatchTheSeeds = [] {
  fuzz::Check(Readers().size() == fuzz::kServerReplyCount, "the reply list and the seed writer disagree");
  return true;
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::RegisterTypesOnce(), true);
  (void)quiet;
  if (size == 0) return 0;
  const auto& readers = Readers();
  readers[data[0] % readers.size()](fuzz::Text(data + 1, size - 1));
  return 0;
}
