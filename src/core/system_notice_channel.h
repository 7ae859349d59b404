#pragma once
// The system notice raised from below the windows (a failed table load, a lost server). One record
// serves every notice: a second notice replaces the first's content. The record is kept here, also
// where nothing can show it (a run without the UI); the window floor shows it on the system popup.
#include <functional>
#include <optional>
#include <string>

namespace SystemNoticeChannel {

// The answer given to a notice: Cancel 0, Ok 1, LimitTime 2 (its countdown ran out).
using Callback = std::function<void(int response)>;
inline constexpr int CANCEL = 0;
inline constexpr int OK = 1;

struct Notice {
  std::string title;
  std::string desc;
  std::string txtBtnOk;      // empty: no OK button
  std::string txtBtnCancel;  // empty: no Cancel button
  Callback callback;
  bool open = false;
  int timesOpened = 0;
};

// What the window floor answers for; set once the window manager is up.
class Route {
 public:
  virtual ~Route() = default;
  // Shows the record just filled.
  virtual void Show(const Notice& notice) = 0;
};

// Not owned; nullptr clears the route.
void SetRoute(Route* route);

// Fills the record, marks it open, then lets the route show it.
void Show(const std::string& title, const std::string& desc, const std::string& txtBtnOk, const std::string& txtBtnCancel,
          Callback callback);
// The record of the last notice, or none.
const std::optional<Notice>& Current();
// The record stays, no longer open.
void MarkClosed();
// Forgets the record.
void Reset();

}  // namespace SystemNoticeChannel
