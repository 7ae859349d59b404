#pragma once
// Registers the framework's components under their type names for templates:
//   UIManager         widgetRoots: [{"name": .., "type": <root number 0-6>, "root": <path below it>}]
//   FadeWindow        inCurve, outCurve
//   LoadingWindow
//   ServerWaitWindow
//   UICommonPopup, UIExitPopup, UIReviewPopup, UISystemNoticePopup, UIMaintenancePopup,
//   UIAssetDownloadConfirmPopup, UIPrimeNotiMessage, UIToolTip
//   UITermsPopup      termsUrl, privacyUrl
//   UIAlert           maxShowCount, spacing
//   UITweenAnimation  property ("alpha", "scale", "positionY"), from, to, duration, loops, ease
//   UISequenceHandler playOnEnable, playList: [{"order", "delay", "tweens": [paths], "useCallback"}]
//   UILayoutSorter    elements: [paths of size fitters, in layout order]
//   UIItemIcon        useCountLabel, itemAnchor, uiFrame, countLabel (paths); operation OnClick
#include "platform/component_types.h"

class UIItemIcon;

namespace UI {

void RegisterFrameworkComponentTypes();

// The fields a template gives any item icon: useCountLabel and the links to its parts by path
// ("itemAnchor", "uiFrame", "countLabel").
void ReadItemIconProperties(UIItemIcon& icon, const platform::AssetJson& p);

// The fields a template gives any recycling list: its cell template's path and its layout.
template <class List>
void ReadScrollListProperties(List& list, const platform::AssetJson& p) {
  platform::ReadProperty(p, "itemPrefab", list.itemPrefabPath);
  platform::ReadProperty(p, "spacing", list.spacing);
  platform::ReadProperty(p, "isHorizontal", list.isHorizontal);
  platform::ReadProperty(p, "fixedCount", list.fixedCount);
  platform::ReadProperty(p, "minimuCount", list.minimuCount);
  platform::ReadProperty(p, "useAutoSize", list.useAutoSize);
}

}  // namespace UI
