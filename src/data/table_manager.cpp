/*
 * Creates the one TableManager on first request; its constructor registers the table asset types
 * and routes load failures to an on-screen notice, before Initialize can run the load.
 */
#include "data/table_manager.h"

#include "core/system_notice_channel.h"
#include "data/register_table_types.h"

namespace {

std::unique_ptr<TableManager>& Stored() {
  static std::unique_ptr<TableManager> instance;
  return instance;
}

}  // namespace

TableManager::TableManager() : tableSet(std::make_unique<TableSet>()) {
  RegisterTableAssetTypes();
  tableSet->onLoadFailed = [](const std::string& reason) {
    SystemNoticeChannel::Show(reason, "Restart please", "", "", nullptr);
  };
}

TableManager* TableManager::Instance() {
  std::unique_ptr<TableManager>& stored = Stored();
  // The constructor is private, so std::make_unique could not call it.
  if (!stored) stored.reset(new TableManager());
  return stored.get();
}

bool TableManager::HasInstance() { return Stored() != nullptr; }

platform::Routine TableManager::Initialize() { co_await tableSet->load(); }
