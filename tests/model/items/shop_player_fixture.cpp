/*
 * Prepares the sample player for shop cases and routes cloud saves into saves, answering with
 * saveError inside the same call, so that a save never leaves a purchase waiting.
 */
#include "model/items/shop_player_fixture.h"

#include <utility>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "net/log_single_ton.h"
#include "platform/template_asset.h"
#include "support/content_folder.h"
#include "ui/framework/server_wait_window.h"
#include "support/built_in_spinner_support.h"

namespace shop_test {

void ShopPlayerTest::SetUp() {
  UserDataTest::SetUp();
  user->LoadFrom(user_data_test::Record(user_data_test::SampleDocument()));
  RegisterContentTypes();
  ASSERT_EQ(test_support::AddBuiltInServerWaitTemplate(), "");
  net().cloudSave = [this](nlohmann::ordered_json saveData, NetworkManager::CloudSaveCompleted completed) {
    saves.push_back(std::move(saveData));
    completed(saveError);
  };
  net().loginFinished = [] { return true; };
  // Drops records already waiting, so that a case finds only its own in the first batch.
  LogSingleTon::TakeRecords();
}

void ShopPlayerTest::TearDown() { LogSingleTon::TakeRecords(); }

}  // namespace shop_test
