#pragma once
// A developer scene: started on its own, it brings up the text, resource, UI and table services
// without the login and shows chosen widgets filled with test data, so that a window can be
// checked alone.
#include <any>
#include <string>
#include <vector>

#include "ui/framework/game_scene.h"
#include "model/items/item_data.h"
#include "platform/routine.h"

class UITestScene : public GameScene {
 public:
  template <class T>
  struct TestData {
    bool use = false;
    T data{};
    bool Use() const { return use; }
    const T& GetData() const { return data; }
  };
  // Stands for the current hero.
  struct HeroWrapping {};

  struct Entry {
    // Not owned: a widget of this scene.
    UI::UIWidget* widget = nullptr;
    // The device language to test; not read.
    std::string language;
    TestData<int> intData;
    TestData<Item::ItemData> itemData;
    TestData<HeroWrapping> heroData;

    // The data of the first of intData and itemData in use (an int, or a const ItemData*), with
    // useData true; else the current hero (a HeroData*, none without one) with useData false when
    // heroData is in use; else none with useData false.
    std::any GetData(bool& useData) const;
  };

  SceneType Type() const override { return SceneType::None; }
  // One frame, no percent.
  platform::Routine Load(SetLoadingPercent setLoadingPercent) override;
  void Start() override;
  // After the widgets are shown: the window manager's update with the frame time as it is.
  void Update() override;

  std::vector<Entry> testDatas;
  std::vector<UI::UIWidget*> widgets;
  bool uiStart = false;

 private:
  platform::Routine StartUp();
};
