/*
 * Builds the older shop's window once and then refills it per category. OnCreate sets up the tabs,
 * clones a scroll view for each active tab and makes the pools; after that, a tab toggle or a
 * refresh leads to OnToggleCategory, which collects the products, works out which are buyable and
 * pops headers, layouts and cards into the current scroll view. Clear undoes this by returning
 * everything to the pools, and it runs before each build. currentCategory names what is built now,
 * while lastCategory survives Clear so that a later refresh can restore it.
 */
#include "ui/windows/shop/legacy/shop_window.h"

#include <algorithm>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "model/items/legacy/shop_category_info.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/scene_node.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/shop/legacy/ui_shop_list_item.h"
#include "ui/windows/shop/legacy/ui_shop_section.h"
#include "ui/windows/shop/legacy/ui_shop_section_layout_group.h"
#include "ui/windows/shop/ui_shop_category_toggle.h"

namespace UI::Battle::Legacy {

namespace {

// Finds a template node and builds a component pool from it under the window. A missing template
// is logged and gives null, so users of a pool check it before popping or pushing.
template <class TPool>
TPool* MakePool(platform::SceneNode* window, const char* templatePath, const char* name, int size, bool grows) {
  const platform::SceneNode* prefab = UI::FindNode(window, templatePath);
  if (prefab == nullptr) {
    LogUtil::LogError(std::string("Legacy.ShopWindow: the template has no ") + templatePath);
    return nullptr;
  }
  TPool* pool = TPool::template CreateComponentPool<TPool>(window, prefab, name);
  if (pool != nullptr) pool->Initialize(size, true, grows);
  return pool;
}

}  // namespace

void ShopWindow::Awake() {
  BottomWindow::Awake();
  _list_ui_toggle.clear();
  if (platform::SceneNode* tabs = UI::FindNode(node(), "Tabs")) {
    // One tab on at a time, when the tab row has a group.
    auto* group = tabs->GetComponent<platform::ToggleGroup>();
    for (size_t i = 0; i < tabs->childCount(); ++i) {
      auto* tab = tabs->GetChild(i)->GetComponent<UIShopCategoryToggle>();
      // Children without a category toggle are skipped, so an index in _list_ui_toggle can differ
      // from the child index.
      if (tab == nullptr) continue;
      _list_ui_toggle.push_back(tab);
      if (auto* toggle = tab->GetComponent<platform::Toggle>(); toggle != nullptr && group != nullptr) toggle->SetGroup(group);
    }
  }
  scrollRect = UI::FindNode(node(), "Scroll");
  if (platform::SceneNode* templates = UI::FindNode(node(), "Templates")) templates->SetActive(false);
}

void ShopWindow::OnCreate(GameScene* scene) {
  BottomWindow::OnCreate(scene);
  // A repeated call stops here; otherwise the scroll views would be cloned and the pools created a
  // second time.
  if (created) return;
  created = true;
  // Must precede the cloning loop, which reads the active state and category id that this gives
  // each tab.
  SetupTabs();
  if (scrollRect != nullptr) {
    scrollRect->SetActive(false);
    for (UIShopCategoryToggle* tab : _list_ui_toggle) {
      if (!tab->node()->activeSelf()) continue;
      platform::SceneNode* clone = node()->engine()->Instantiate(*scrollRect, scrollRect->parent());
      clone->SetName(tab->category());
      scrollRectTable[tab->category()] = clone;
    }
  }
  bigItemPool = MakePool<UIShopListItemPool>(node(), "Templates/BigCard", "bigItemPool", 5, false);
  smallItemPool = MakePool<UIShopListItemPool>(node(), "Templates/SmallCard", "smallItemPool", 20, false);
  sectionPool = MakePool<UIShopSectionPool>(node(), "Templates/Section", "sectionPool", 2, true);
  bigLayoutPool = MakePool<UIShopSectionLayoutGroupPool>(node(), "Templates/BigLayout", "bigLayoutPool", 1, true);
  smallLayoutPool = MakePool<UIShopSectionLayoutGroupPool>(node(), "Templates/SmallLayout", "smallLayoutPool", 1, true);
  shopTable = TableManager::Instance()->GetTable<Game::Shop::Legacy::ShopTable>();
}

void ShopWindow::SetupTabs() {
  // Every tab starts hidden, and only those that receive an enabled category are shown again, so
  // unused tabs stay out of sight.
  for (UIShopCategoryToggle* tab : _list_ui_toggle) tab->node()->SetActive(false);
  auto* categories = TableManager::Instance()->GetTable<Game::Shop::Legacy::ShopCategoryTable>();
  if (categories == nullptr) return;
  std::vector<const Game::Shop::Legacy::ShopCategoryInfo*> rows;
  for (const auto& entry : *categories) rows.push_back(entry.row.get());
  // Lower priority values come first, and the stable sort keeps table order for ties: rows A, B, C
  // with priorities 2, 1, 1 become B, C, A.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->priority < b->priority; });
  size_t index = 0;
  // The tab callbacks hold an ObjectRef instead of a bare this and test it on each call, so a
  // toggle that fires after the window is gone does nothing.
  const platform::ObjectRef<ShopWindow> self(this);
  for (const Game::Shop::Legacy::ShopCategoryInfo* row : rows) {
    if (!row->enable) continue;
    // More enabled categories than tabs: the rest are left out.
    if (index >= _list_ui_toggle.size()) {
      LogUtil::LogError("Legacy.ShopWindow: no tab left for the category " + row->id);
      continue;
    }
    UIShopCategoryToggle* tab = _list_ui_toggle[index++];
    tab->node()->SetActive(true);
    tab->set_toogle(row->id, row->name, [self](UIShopCategoryToggle* on) {
      if (ShopWindow* alive = self.Get()) alive->on_tab_toggle(on);
    });
  }
}

void ShopWindow::Refresh() {
  BottomWindow::Refresh();
  // Prefers the category shown last, and falls back to the first tab if that tab is active. The
  // overload called below does the actual rebuild.
  std::string category = lastCategory;
  if (category.empty() && !_list_ui_toggle.empty() && _list_ui_toggle.front()->node()->activeSelf())
    category = _list_ui_toggle.front()->category();
  Refresh(std::any(category));
}

void ShopWindow::Refresh(const std::any& data) {
  Clear();
  BottomWindow::Refresh(data);
  const auto* category = std::any_cast<std::string>(&data);
  if (category == nullptr) return;
  // OnToggleCategory returns early for the category already current, so the name must be empty
  // here for a refresh to rebuild the same one.
  currentCategory.clear();
  for (UIShopCategoryToggle* tab : _list_ui_toggle) {
    if (!tab->node()->activeSelf() || tab->category() != *category) continue;
    // A tab that is already on is built directly, since no change of state would announce it. Any
    // other tab is switched on and relies on the callback from SetupTabs to reach the same build.
    if (tab->isOn()) OnToggleCategory(*category);
    else tab->SetIsOn(true);
    return;
  }
}

void ShopWindow::on_tab_toggle(UIShopCategoryToggle* tab) {
  if (tab != nullptr) OnToggleCategory(tab->category());
}

platform::SceneNode* ShopWindow::ScrollRectOf(const std::string& category) const {
  const auto it = scrollRectTable.find(category);
  return it != scrollRectTable.end() ? it->second : nullptr;
}

platform::SceneNode* ShopWindow::Content() const {
  return currentScrollRect != nullptr ? UI::FindNode(currentScrollRect, "Viewport/Content") : nullptr;
}

UIShopSectionLayoutGroup* ShopWindow::LayoutOf(const std::string& section) const {
  const auto it = layoutGroup.find(section);
  return it != layoutGroup.end() ? it->second : nullptr;
}

bool ShopWindow::Buyable(const std::string& productId) const {
  // A product id that was not listed in the last build counts as not buyable.
  const auto it = buyableTable.find(productId);
  return it != buyableTable.end() && it->second;
}

void ShopWindow::OnToggleCategory(const std::string& category) {
  if (category == currentCategory) return;
  // Has to run before currentScrollRect is replaced, because it hides the view that pointer still
  // names.
  Clear();
  currentCategory = category;
  lastCategory = category;
  currentScrollRect = ScrollRectOf(category);
  currentShopList.clear();
  buyableTable.clear();
  ++buildCount;
  const UserData* user = SceneUserData();
  const HeroData* hero = user != nullptr ? user->CurrentHero() : nullptr;
  // Without a shop table or a current hero the build ends here, with no products listed and the
  // scroll view left hidden.
  if (shopTable == nullptr || hero == nullptr) return;
  const int32_t level = hero->level;
  const bool adFree = user->info.AdFree;
  for (const Game::Shop::Legacy::ShopProduct& product : shopTable->GetProductList(category)) {
    const Game::Shop::Legacy::ShopInfo* row = product.Info();
    if (row == nullptr) continue;
    // A bound of zero or less means no limit, and both bounds are inclusive: with level 10 and
    // max_level 20, heroes of level 10 to 20 may buy and one of level 21 may not. Products that
    // fail the test are still listed, only flagged.
    bool buyable = (row->level <= 0 || row->level <= level) && (row->max_level <= 0 || row->max_level >= level);
    if (!row->product.empty() && row->product.front().type == Game::Shop::Legacy::ShopInfo::Product::Type::AD_FREE)
      buyable = buyable && !adFree;
    currentShopList.push_back(product);
    buyableTable[product.id] = buyable;
  }
  // Shown before it is filled, so that the cards and headers wake as they arrive.
  if (currentScrollRect != nullptr) currentScrollRect->SetActive(true);
  platform::SceneNode* content = Content();
  const platform::ObjectRef<ShopWindow> self(this);
  for (const Game::Shop::Legacy::ShopProduct& product : currentShopList) {
    // Rows are not tested for null again, because the first loop kept only products that have one.
    const Game::Shop::Legacy::ShopInfo* row = product.Info();
    const std::string section = row->section;
    const Game::Shop::Legacy::ShopInfo::ListSize size = row->Size();
    // The first product of a section creates its header and layout, and its size picks the layout
    // pool. Later products find the layout by section name, so they need not be adjacent in the
    // list.
    if (!layoutGroup.contains(section)) {
      UIShopSectionLayoutGroupPool* layouts = size == Game::Shop::Legacy::ShopInfo::ListSize::Big     ? bigLayoutPool
                                              : size == Game::Shop::Legacy::ShopInfo::ListSize::Small ? smallLayoutPool
                                                                                                       : nullptr;
      if (layouts == nullptr) {
        LogUtil::LogWarning(core::Format("정의되지 않은 ListSize입니다. {0} {1}", static_cast<int32_t>(size), row->show_type));
        continue;
      }
      if (sectionPool != nullptr) {
        if (UIShopSection* header = sectionPool->Pop(content)) {
          header->Refresh(currentCategory, section);
          _list_ui_section.push_back(header);
        }
      }
      UIShopSectionLayoutGroup* layout = layouts->Pop(content);
      if (layout == nullptr) continue;
      layoutGroup[section] = layout;
    }
    UIShopListItemPool* pool = size == Game::Shop::Legacy::ShopInfo::ListSize::Big ? bigItemPool : smallItemPool;
    UIShopListItem* card = pool != nullptr ? pool->Pop(content) : nullptr;
    // A missing pool or an empty Pop skips just this product; the rest are still built.
    if (card == nullptr) continue;
    card->Refresh(product, *hero, buyableTable[product.id]);
    // Cards are reused, so the handler is assigned anew on each build.
    card->onClickBuy = [self](UIShopListItem* pressed) {
      if (ShopWindow* alive = self.Get()) alive->OnClickBuy(pressed);
    };
    cards.push_back(card);
    layoutGroup[section]->Add(card);
  }
  // Heights are computed once, after every card has joined its layout.
  for (const auto& [key, layout] : layoutGroup) layout->RefreshHeight();
}

void ShopWindow::Clear() {
  if (currentScrollRect != nullptr) currentScrollRect->SetActive(false);
  currentScrollRect = nullptr;
  currentCategory.clear();
  for (UIShopListItem* card : cards) {
    // cards holds base pointers, so the concrete type decides which pool a card returns to; this
    // must match the pool it was popped from.
    UIShopListItemPool* pool = dynamic_cast<UIShopListItemBig*>(card) != nullptr ? bigItemPool : smallItemPool;
    if (pool != nullptr) pool->Push(card);
  }
  cards.clear();
  if (sectionPool != nullptr) sectionPool->Clear();
  if (bigLayoutPool != nullptr) bigLayoutPool->Clear();
  if (smallLayoutPool != nullptr) smallLayoutPool->Clear();
  // The layouts and headers now belong to their pools again, so the pointers kept here are dropped
  // with them.
  layoutGroup.clear();
  _list_ui_section.clear();
}

void ShopWindow::OnClose() {
  Clear();
  BottomWindow::OnClose();
}

void ShopWindow::OnClickBuy(UIShopListItem* card) {
  if (card == nullptr) return;
  LogUtil::Log("OnClickBuy(" + card->Data().Name() + ")");
}

void ShopWindow::OnBuyComplete(const Game::Shop::Legacy::ShopProduct& product, bool isSuccess) {
  LogUtil::Log(core::Format("OnBuyComplete({0}, {1})", product.Name(), isSuccess ? "True" : "False"));
  // Rebuilds the category whatever the result, which works out the buyable flags again from the
  // hero's current state.
  Refresh();
}

}  // namespace UI::Battle::Legacy
