/*
 * Holds the one compiled copy of the recycling lists and builds the node tree they run on.
 * BuildView makes the item templates and an inactive viewport with its content, AddList from the
 * header then attaches a list and activates the node, and MakeTappable with TapAt adds real input
 * on top. Items report into the log of the running fixture through a shared pointer.
 */
#include "ui/framework/scroll_list_fixture.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/screen.h"

// The header declares these same instantiations extern, so the tests that include it link against
// the code emitted here.
template class UI::InfinityScrollRect<scroll_test::TestItem, int, scroll_test::TestItemPool>;
template class UI::InfinityScrollIrregularRect<scroll_test::TestItem, int, scroll_test::TestItemPool>;
template class UI::InfinityScrollMap<scroll_test::MapItem, scroll_test::MapEntry, scroll_test::MapItemPool>;

namespace scroll_test {

void TestItem::Refresh(const int& data) {
  shown = data;
  ++refreshes;
  // The pointer is null outside a fixture's lifetime, so an item that outlives its test logs
  // nothing.
  if (itemLog != nullptr) itemLog->refreshed.push_back(data);
}

void TestItem::OnCreat() {
  if (itemLog != nullptr) ++itemLog->creations;
}

void TestItem::OnPop() {
  if (itemLog != nullptr) ++itemLog->pops;
}

ScrollListTest::ScrollListTest() { itemLog = &items; }
ScrollListTest::~ScrollListTest() { itemLog = nullptr; }

void ScrollListTest::BuildView(platform::Vector2 viewport, platform::Vector2 itemSize, platform::Vector2 pivot) {
  itemTemplate = platform::SceneNode::CreateTemplate("item");
  auto* itemRect = itemTemplate->AddComponent<platform::RectTransform>();
  itemRect->SetSizeDelta(itemSize);
  itemRect->SetPivot(pivot);
  itemTemplate->AddComponent<TestItem>();

  mapTemplate = platform::SceneNode::CreateTemplate("cell");
  auto* cellRect = mapTemplate->AddComponent<platform::RectTransform>();
  cellRect->SetSizeDelta(itemSize);
  cellRect->SetPivot(pivot);
  mapTemplate->AddComponent<MapItem>();

  viewNode = engine->CreateNode("list");
  viewNode->SetActive(false);
  view = viewNode->AddComponent<platform::RectTransform>();
  view->SetSizeDelta(viewport);
  content = engine->CreateNode("content", viewNode)->AddComponent<platform::RectTransform>();
  content->SetAnchorMin({0.0f, 1.0f});
  content->SetAnchorMax({0.0f, 1.0f});
  content->SetPivot({0.0f, 1.0f});
  content->SetSizeDelta({0.0f, 0.0f});
  scroll = viewNode->AddComponent<platform::ScrollRect>();
  scroll->SetContent(content);
}

void ScrollListTest::MakeTappable() {
  platform::Screen::SetResolution(1280, 720);
  viewNode->AddComponent<platform::Canvas>();
  events = engine->CreateNode("EventSystem")->AddComponent<platform::EventSystem>();
  // The parts go onto the templates, so only items made afterwards can be tapped: call this before
  // AddList.
  for (platform::SceneNode* made : {itemTemplate.get(), mapTemplate.get()}) {
    made->AddComponent<platform::Image>();
    made->AddComponent<platform::Button>();
  }
}

platform::SceneNode* ScrollListTest::TapAt(platform::Vector2 at) {
  tapped = nullptr;
  for (auto* button : viewNode->GetComponentsInChildren<platform::Button>()) {
    // Items may have appeared since the last tap, so each tap rewires every button; clearing first
    // keeps listeners from piling up.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([this, button] { tapped = button->node(); });
  }
  events->InjectTap(at);
  Frames(1);
  return tapped;
}

}  // namespace scroll_test
