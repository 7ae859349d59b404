#pragma once
// A multicast callback list with removal by id. Calls run in the order added; a callback may add
// or remove callbacks while the list is being called: one removed meanwhile is not called, one
// added meanwhile is first called on the next call of the list. Ids are unique over the process,
// so a stale id never removes another list's callback. Main thread only.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

namespace detail {
inline int NextCallbackId() {
  static int next = 1;
  return next++;
}
}  // namespace detail

template <class... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  // Returns the id to remove it with; an empty callback is not added (its id removes nothing).
  int Add(Callback callback) {
    const int id = detail::NextCallbackId();
    if (callback) entries_.emplace_back(id, std::move(callback));
    return id;
  }
  void Remove(int id) {
    std::erase_if(entries_, [id](const auto& entry) { return entry.first == id; });
  }
  void Clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  void Invoke(const Args&... args) const {
    const auto snapshot = entries_;
    for (const auto& [id, callback] : snapshot) {
      const bool present = std::any_of(entries_.begin(), entries_.end(),
                                       [id = id](const auto& entry) { return entry.first == id; });
      if (present) callback(args...);
    }
  }

 private:
  std::vector<std::pair<int, Callback>> entries_;
};

}  // namespace platform
