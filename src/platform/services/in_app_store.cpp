#include "platform/services/in_app_store.h"

namespace platform {

void InAppStore::Purchase(const std::string& productId, const Completed& completed) {
  requests.push_back(productId);
  const StorePurchaseResult result = productId.empty() ? StorePurchaseResult::Failed : answer;
  if (completed) completed(result);
}

}  // namespace platform
