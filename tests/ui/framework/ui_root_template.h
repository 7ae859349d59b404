#pragma once
// The UI root the game's scenes make: a canvas with the window manager and its seven widget roots.
namespace ui_test {

inline constexpr const char* kGameUIRoot = R"({
  "name": "UIRoot",
  "components": [
    {"type": "Canvas"},
    {"type": "UIManager", "rewardIconPrefab": "prefab/widget/reward_icon", "widgetRoots": [
      {"name": "Floating", "type": 0, "root": "Floating"}, {"name": "BottomMain", "type": 1, "root": "BottomMain"},
      {"name": "BottomButtons", "type": 2, "root": "BottomButtons"}, {"name": "TopWIndow", "type": 3, "root": "TopWIndow"},
      {"name": "TopWidget", "type": 4, "root": "TopWidget"}, {"name": "Main", "type": 5, "root": "Main"},
      {"name": "System", "type": 6, "root": "System"}
    ]}
  ],
  "children": [
    {"name": "Floating"}, {"name": "BottomMain"}, {"name": "BottomButtons"}, {"name": "TopWIndow"},
    {"name": "TopWidget"}, {"name": "Main"}, {"name": "System"}
  ]
})";

}  // namespace ui_test
