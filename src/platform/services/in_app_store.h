#pragma once
// The in-app store on this machine: no payment provider, so each purchase is answered as the
// program (or a test) set it: approved, declined by the buyer, or failed. Unset, it declines:
// nothing is paid for here, so nothing is approved unless asked for.
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class StorePurchaseResult { Approved, Declined, Failed };

class InAppStore {
 public:
  using Completed = std::function<void(StorePurchaseResult result)>;

  static void SetAnswer(StorePurchaseResult result) { answer = result; }
  // Asks to buy the product by its store id; the answer comes at once. An empty id fails.
  static void Purchase(const std::string& productId, const Completed& completed);
  // Product ids asked for, in order.
  static const std::vector<std::string>& Requests() { return requests; }
  // The answer until one is set.
  static constexpr StorePurchaseResult kUnsetAnswer = StorePurchaseResult::Declined;
  static void Reset() {
    answer = kUnsetAnswer;
    requests.clear();
  }

 private:
  static inline StorePurchaseResult answer = kUnsetAnswer;
  static inline std::vector<std::string> requests;
};

}  // namespace platform
