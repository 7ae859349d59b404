#pragma once
// The amount of gold or goods just picked up, shown over the drop while its tweens play, coloured
// by goods type. Nothing shows while the battle is in power-saving mode.
//
// Template properties: "margin" ([x, y] screen offset), "plusLabel" and "amountLabel" (paths of the
// two labels), "colorInfos" ([{"goodsType": name, "color": [r, g, b, a]}, ...]). The canvas group is
// the node's own; the tweens are the sequence handlers on and under the node, and the end of each
// ends the label.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/enum_equility_comparer.h"
#include "core/object_pool.h"
#include "model/items/goods_type.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/math_types.h"

namespace platform {
class CanvasGroup;
class Label;
}  // namespace platform
namespace UI {
class UISequenceHandler;
}

class UIGoodsGetLabel : public platform::Component, public IPoolItem {
 public:
  struct ColorInfo {
    GoodsType goodsType = GoodsType::None;
    platform::Color color = platform::Color::white();
  };
  using ColorTable = std::unordered_map<GoodsType, platform::Color, core::EnumComparerHash<GoodsTypeComparer>,
                                        core::EnumComparerEqual<GoodsTypeComparer>>;

  UIGoodsGetLabel() = default;
  UIGoodsGetLabel(const UIGoodsGetLabel& other);

  static constexpr platform::Color defaultColor = platform::Color::white();
  // The colour of a goods type from the table the first label built; white when it has none.
  static platform::Color GetColor(GoodsType goodsType);
  // Forgets the shared table, as a fresh run starts (tests).
  static void ResetColorTable();
  static const ColorTable& colorTable() { return colorTable_; }

  void Play(platform::Vector3 worldPosition, GoodsType goodsType, int64_t amount);
  // Once per UI update: follows the drop on screen; true when finished.
  bool OnUpdate();
  void OnComplete() { IsFinish = true; }

  void OnCreat() override { Link(); }
  void OnPop() override {}
  void OnPush() override;
  void OnPoolDestroy() override {}

  platform::Vector2 margin{0.0f, 0.0f};
  std::string plusLabelPath = "Plus";
  std::string amountLabelPath = "Amount";
  std::vector<ColorInfo> colorInfos;

  platform::CanvasGroup* canvasGroup = nullptr;
  platform::Label* plusLabel = nullptr;
  platform::Label* amountLabel = nullptr;
  std::vector<UI::UISequenceHandler*> tweenAnimations;
  bool IsFinish = false;
  platform::Vector3 targetPosition;

 protected:
  void Awake() override { Link(); }

 private:
  void Link();
  void Place();

  bool linked_ = false;
  static inline ColorTable colorTable_;
  static inline bool colorTableBuilt_ = false;
};

class UIGoodsGetLabelPool : public ComponentPool<UIGoodsGetLabel> {};
