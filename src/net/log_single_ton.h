#pragma once
// The pending list of game-log records that features collect before they post one log, shared by
// everyone (the list is static; any instance works on it). Posting goes through the poster that the
// game-server client installs: saveLogData moves the pending records into its post, and a post that
// fails puts them back at the head of the list, so a record is neither lost nor sent twice.
// Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "net/log_goods_data.h"

class LogSingleTon : public MonoSingleton<LogSingleTon> {
 public:
  static constexpr const char* ClassName = "LogSingleTon";
  using Records = std::vector<LogGoodsData>;
  // Called once when the post is over: ok when the server took the log.
  using Completed = std::function<void(bool ok)>;
  // Posts one game log: title, records, start and end (server seconds), sub-title, completion.
  using Poster = std::function<void(const std::string& content, Records records, int64_t startTime, int64_t endTime,
                                    const std::string& sub, Completed completed)>;

  // Without merge appends. With merge the first pending record of the same code (exact text) takes
  // the sum of both changes and the new quantity after, keeping its own quantity before and etc;
  // without such a record the data is appended. A change that is not decimal text (or a sum beyond
  // 64 bits) cannot be merged: it is logged and appended as it is.
  void addRecordes(LogGoodsData data, bool merge);
  // The list exists and is not empty.
  bool checkRecodes() const;
  // Posts the pending records under the title, from and to the server clock, and takes them off
  // the list. Nothing with an empty list; without a poster the records stay and an error is logged.
  void saveLogData(const std::string& title, const std::string& subTitle);
  void ClearRecords();

  // Moves the pending records out; the list is empty afterwards.
  static Records TakeRecords();
  // Puts the records of a failed post back at the head, before the records added meanwhile.
  static void RestoreRecords(Records taken);
  // The pending records; empty before the first is added.
  static const Records& PendingRecords();

  static void SetPoster(Poster newPoster) { poster = std::move(newPoster); }
  static bool HasPoster() { return static_cast<bool>(poster); }
  static const Poster& CurrentPoster() { return poster; }

 private:
  static inline std::optional<Records> records;
  static inline Poster poster;
};

// Compiled once, in log_single_ton.cpp.
extern template class MonoSingleton<LogSingleTon>;
