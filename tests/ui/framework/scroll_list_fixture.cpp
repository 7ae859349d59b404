#include "ui/framework/scroll_list_fixture.h"

template class UI::InfinityScrollRect<scroll_test::TestItem, int, scroll_test::TestItemPool>;
template class UI::InfinityScrollIrregularRect<scroll_test::TestItem, int, scroll_test::TestItemPool>;
template class UI::InfinityScrollMap<scroll_test::MapItem, scroll_test::MapEntry, scroll_test::MapItemPool>;

namespace scroll_test {

void TestItem::Refresh(const int& data) {
  shown = data;
  ++refreshes;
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

}  // namespace scroll_test
