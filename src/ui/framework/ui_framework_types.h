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
namespace UI {

void RegisterFrameworkComponentTypes();

}  // namespace UI
