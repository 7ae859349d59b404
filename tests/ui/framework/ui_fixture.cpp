#include "ui/framework/ui_fixture.h"

namespace ui_test {

UITest::UITest() {
  RegisterContentTypes();
  // The resource manager registers the game's types when it loads; the stand-ins come after.
  resources = ResourceManager::Instance();
  RegisterTestWidget<UICommonPopup>("UICommonPopup");
  RegisterTestWidget<UIReviewPopup>("UIReviewPopup");
  RegisterTestWidget<MapNameWindow>("MapNameWindow");
  RegisterTestWidget<UIExitPopup>("UIExitPopup");
  // The status stand-in is built in only (AllBuiltIn): under its name it would take the real
  // window's place in every status template a test loads.
  RegisterTestWidget<UIMinimap>("UIMinimap");
  ResourceManager::ClearBuiltInPrefabs();
  platform::Assets::HoldRequests(false);
  callLog = &log;
  uiTemplate = platform::ReadTemplate(platform::AssetJson::parse(kUIRoot));
  uiRoot = platform::Instantiate(*uiTemplate, nullptr);
  manager = uiRoot->GetComponent<UIManager>();
  scene = engine->CreateNode("Scene")->AddComponent<PlainGameScene>();
  scene->userData = reinterpret_cast<UserData*>(&userDataStandIn);
}

UITest::~UITest() {
  platform::Assets::FailHeldRequests("test over");
  platform::Assets::HoldRequests(false);
  ResourceManager::ClearBuiltInPrefabs();
  callLog = nullptr;
}

}  // namespace ui_test
