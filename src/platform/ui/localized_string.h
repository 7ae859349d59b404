#pragma once
// Binds a label's text to an entry of a string table: while enabled it resolves the entry in the
// selected locale and hands the text to its update listeners, again whenever the selected locale
// changes. A table that is not loaded yet is loaded first and the text follows on a later frame.
// An entry the table lacks resolves to its key.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/callback_list.h"
#include "platform/component.h"

namespace platform {

class LocalizedString : public Component {
 public:
  using UpdateCallback = std::function<void(const std::string&)>;

  LocalizedString() = default;
  LocalizedString(std::string tableName, std::string entryKey)
      : tableName_(std::move(tableName)), entryKey_(std::move(entryKey)) {}
  // A copy keeps the reference, not the listeners.
  LocalizedString(const LocalizedString& other)
      : Component(other), tableName_(other.tableName_), entryKey_(other.entryKey_) {}
  ~LocalizedString() override;

  const std::string& tableName() const { return tableName_; }
  const std::string& entryKey() const { return entryKey_; }
  // Changes the entry; resolves at once while enabled.
  void SetReference(std::string tableName, std::string entryKey);

  int AddUpdateStringListener(UpdateCallback callback) { return updateString_.Add(std::move(callback)); }
  void RemoveUpdateStringListener(int id) { updateString_.Remove(id); }
  size_t updateStringListenerCount() const { return updateString_.size(); }

  // Resolves now (or once the table has loaded) and tells the listeners. Nothing without a table
  // name and key.
  void RefreshString();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unsubscribe();

  std::string tableName_;
  std::string entryKey_;
  CallbackList<std::string> updateString_;
  int localeListener_ = 0;  // 0: not subscribed
};

}  // namespace platform
