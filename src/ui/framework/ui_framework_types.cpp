/*
 * Registers the framework's windows, popups, icons and animation components under their template
 * names, so that templates can create them and bind their operations.
 * RegisterFrameworkComponentTypes is the entry point: it runs the animation, popup and
 * small-control groups, then adds the UI manager and the fade, loading and wait windows itself.
 * The readers copy settings from JSON and keep references as paths, and they throw
 * AssetFormatError for names, numbers or shapes they do not accept. Two channels also get their
 * routes here, which lets code that knows just the channel open a notice popup or the wait
 * spinner.
 */
#include "ui/framework/ui_framework_types.h"

#include "core/server_wait_channel.h"
#include "net/notice_popup_channel.h"
#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "ui/framework/fade_window.h"
#include "ui/framework/loading_window.h"
#include "ui/framework/ui_control_types.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_asset_download_confirm_popup.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/goods_detail_window.h"
#include "ui/framework/reward_item_scroll.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_consume_confirm_popup_with_item.h"
#include "ui/framework/ui_consume_item.h"
#include "ui/framework/ui_exit_popup.h"
#include "ui/framework/ui_item_frame.h"
#include "ui/framework/ui_item_grade.h"
#include "ui/framework/ui_item_icon.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/windows/inventory/ui_item_anchor.h"
#include "ui/framework/ui_item_grade_new.h"
#include "ui/framework/ui_layout_sorter.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_prime_noti_message.h"
#include "ui/framework/ui_review_popup.h"
#include "ui/framework/ui_sequence_handler.h"
#include "ui/framework/ui_system_notice_popup.h"
#include "ui/framework/ui_tab_button.h"
#include "ui/framework/ui_terms_popup.h"
#include "ui/framework/ui_tool_tip.h"
#include "ui/framework/ui_tween_animation.h"
#include "ui/framework/ui_wealth_cost.h"

namespace UI {
namespace {

// The names are matched exactly, so "positionY" is accepted and "PositionY" throws. A property
// added to the enum needs its name here too.
UITweenAnimation::Property TweenProperty(const std::string& name) {
  if (name == "alpha") return UITweenAnimation::Property::Alpha;
  if (name == "scale") return UITweenAnimation::Property::Scale;
  if (name == "positionY") return UITweenAnimation::Property::PositionY;
  throw platform::AssetFormatError("property: unknown tween property \"" + name + "\"");
}

void RegisterAnimationTypes() {
  platform::ComponentTypes::Register<UITweenAnimation>("UITweenAnimation", [](UITweenAnimation& tween, const platform::AssetJson& p) {
    std::string text;
    if (platform::ReadProperty(p, "property", text)) tween.property = TweenProperty(text);
    // The local text is shared by both properties, which works because each is converted only when
    // its own read succeeds; a template with a property but no ease keeps the default ease.
    if (platform::ReadProperty(p, "ease", text)) tween.ease = UITweenAnimation::EaseByName(text);
    platform::ReadProperty(p, "from", tween.from);
    platform::ReadProperty(p, "to", tween.to);
    platform::ReadProperty(p, "duration", tween.duration);
    platform::ReadProperty(p, "loops", tween.loops);
  });
  platform::ComponentTypes::Register<UISequenceHandler>("UISequenceHandler", [](UISequenceHandler& handler, const platform::AssetJson& p) {
    platform::ReadProperty(p, "playOnEnable", handler.playOnEnable);
    const auto list = p.find("playList");
    // A sequence without a playList is valid and keeps its list as it is. A playList that is
    // present but is not an array is an error.
    if (list == p.end()) return;
    if (!list->is_array()) throw platform::AssetFormatError("playList: expected an array");
    for (const platform::AssetJson& entry : *list) {
      // A new object for each entry, so a field left out takes its default and not the value of
      // the entry before. Entries are appended in template order; their order field is only stored
      // here.
      UISequenceHandler::SequenceData data;
      platform::ReadProperty(entry, "order", data.order);
      platform::ReadProperty(entry, "delay", data.delay);
      platform::ReadProperty(entry, "tweens", data.tweenPaths);
      platform::ReadProperty(entry, "useCallback", data.useCallback);
      handler.playList.push_back(std::move(data));
    }
  });
  platform::ComponentTypes::Register<UILayoutSorter>("UILayoutSorter", [](UILayoutSorter& sorter, const platform::AssetJson& p) {
    // The element paths are stored as written; nothing is looked up while the properties are read.
    platform::ReadProperty(p, "elements", sorter.elementPaths);
  });
}

void RegisterPopupTypes() {
  using platform::UIOperations;
  platform::ComponentTypes::Register<UICommonPopup>("UICommonPopup");
  UIOperations::Register<UICommonPopup>("UICommonPopup", "OnClickOk", &UICommonPopup::OnClickOk);
  UIOperations::Register<UICommonPopup>("UICommonPopup", "OnClickClose", &UICommonPopup::OnClickClose);
  platform::ComponentTypes::Register<UIExitPopup>("UIExitPopup");
  UIOperations::Register<UIExitPopup>("UIExitPopup", "OnClickExit", &UIExitPopup::OnClickExit);
  // OnClickReview does nothing in UIExitPopup, but the dialog's template has a review button, and
  // registering the operation gives that button a name to bind.
  UIOperations::Register<UIExitPopup>("UIExitPopup", "OnClickReview", &UIExitPopup::OnClickReview);
  UIOperations::Register<UIExitPopup>("UIExitPopup", "OnClickClose", &UIExitPopup::OnClickClose);
  platform::ComponentTypes::Register<UIReviewPopup>("UIReviewPopup");
  UIOperations::Register<UIReviewPopup>("UIReviewPopup", "OnClickReview", &UIReviewPopup::OnClickReview);
  UIOperations::Register<UIReviewPopup>("UIReviewPopup", "OnClickClose", &UIReviewPopup::OnClickClose);
  // The maintenance popup is a notice popup: its template binds the notice popup's operations.
  platform::ComponentTypes::Register<UISystemNoticePopup>("UISystemNoticePopup");
  UIOperations::Register<UISystemNoticePopup>("UISystemNoticePopup", "OnClickOk", &UISystemNoticePopup::OnClickOk);
  UIOperations::Register<UISystemNoticePopup>("UISystemNoticePopup", "OnClickCancel", &UISystemNoticePopup::OnClickCancel);
  platform::ComponentTypes::Register<UIMaintenancePopup>("UIMaintenancePopup");
  // The game-server client's popups are these; without their types none could be made.
  NoticePopupChannel::SetRoute(UISystemNoticePopup::ClientRoute());
  platform::ComponentTypes::Register<UIAssetDownloadConfirmPopup>("UIAssetDownloadConfirmPopup");
  UIOperations::Register<UIAssetDownloadConfirmPopup>("UIAssetDownloadConfirmPopup", "OnClickOk",
                                                      &UIAssetDownloadConfirmPopup::OnClickOk);
  UIOperations::Register<UIAssetDownloadConfirmPopup>("UIAssetDownloadConfirmPopup", "OnClickCancel",
                                                      &UIAssetDownloadConfirmPopup::OnClickCancel);
  // Both addresses come from the template, so they can change without touching the code.
  platform::ComponentTypes::Register<UITermsPopup>("UITermsPopup", [](UITermsPopup& terms, const platform::AssetJson& p) {
    platform::ReadProperty(p, "termsUrl", terms.termsUrl);
    platform::ReadProperty(p, "privacyUrl", terms.privacyUrl);
  });
  UIOperations::Register<UITermsPopup>("UITermsPopup", "OnBtnDisable", &UITermsPopup::OnBtnDisable);
  UIOperations::Register<UITermsPopup>("UITermsPopup", "OnBtnEnable", &UITermsPopup::OnBtnEnable);
  UIOperations::Register<UITermsPopup>("UITermsPopup", "OnOpenUrlTerms", &UITermsPopup::OnOpenUrlTerms);
  UIOperations::Register<UITermsPopup>("UITermsPopup", "OnOpenUrlPrivacy", &UITermsPopup::OnOpenUrlPrivacy);
  platform::ComponentTypes::Register<UIPrimeNotiMessage>("UIPrimeNotiMessage");
  platform::ComponentTypes::Register<UIToolTip>("UIToolTip");
  platform::ComponentTypes::Register<UIConsumeConfirmPopup>("UIConsumeConfirmPopup");
  UIOperations::Register<UIConsumeConfirmPopup>("UIConsumeConfirmPopup", "OnBtnConfirm", &UIConsumeConfirmPopup::OnBtnConfirm);
  UIOperations::Register<UIConsumeConfirmPopup>("UIConsumeConfirmPopup", "OnClickClose", &UIConsumeConfirmPopup::OnClickClose);
  platform::ComponentTypes::Register<UIWealthCost>("UIWealthCost", [](UIWealthCost& cost, const platform::AssetJson& p) {
    // Starts from the component's present format, so a template without the property changes
    // nothing. The range test comes before the cast because the enum is written as a plain number:
    // 2 is accepted, while 3 or -1 throws with the number in the message. A format added to the
    // enum means raising the limit of 2.
    int format = static_cast<int>(cost.valueFormatType);
    if (platform::ReadProperty(p, "valueFormatType", format)) {
      if (format < 0 || format > 2) throw platform::AssetFormatError("valueFormatType: unknown format " + std::to_string(format));
      cost.valueFormatType = static_cast<UIWealthCost::ValueFormatType>(format);
    }
  });
  UIOperations::Register<UIWealthCost>("UIWealthCost", "OnBtnSelect", &UIWealthCost::OnBtnSelect);
  UIOperations::Register<UIWealthCost>("UIWealthCost", "ShowToolTip", &UIWealthCost::ShowToolTip);
  platform::ComponentTypes::Register<UITabButton>("UITabButton");
  platform::ComponentTypes::Register<UIItemGrade>("UIItemGrade");
  platform::ComponentTypes::Register<UIItemGrade_new>("UIItemGrade_new");
  platform::ComponentTypes::Register<UIItemFrame>("UIItemFrame");
  platform::ComponentTypes::Register<UIItemAnchor>("UIItemAnchor");
  // Uses a named reader where most types here have a lambda, because ReadItemIconProperties is
  // defined outside the unnamed namespace and can also serve other registrations.
  platform::ComponentTypes::Register<UIItemIcon>("UIItemIcon", ReadItemIconProperties);
  UIOperations::Register<UIItemIcon>("UIItemIcon", "OnClick", &UIItemIcon::OnClick);
  platform::ComponentTypes::Register<UIRewardIcon>("UIRewardIcon");
  platform::ComponentTypes::Register<UIConsumeConfirmPopupWithItem>("UIConsumeConfirmPopupWithItem");
  // Operations are registered for each popup type under its own name, so the two consume popups
  // list theirs separately even though the calls are named alike.
  UIOperations::Register<UIConsumeConfirmPopupWithItem>("UIConsumeConfirmPopupWithItem", "OnBtnConfirm",
                                                        &UIConsumeConfirmPopupWithItem::OnBtnConfirm);
  UIOperations::Register<UIConsumeConfirmPopupWithItem>("UIConsumeConfirmPopupWithItem", "OnClickClose",
                                                        &UIConsumeConfirmPopupWithItem::OnClickClose);
  platform::ComponentTypes::Register<UIConsumeItem>("UIConsumeItem");
  platform::ComponentTypes::Register<GoodsDetailWIndow>("GoodsDetailWIndow");
  // The handler is the one inherited from UIWidget, so the window type has to be given as the
  // template argument; the member pointer alone would name UIWidget.
  UIOperations::Register<GoodsDetailWIndow>(GoodsDetailWIndow::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  // The scroll list properties are read by a shared function template, instantiated for this list
  // type.
  platform::ComponentTypes::Register<RewardItemScroll>("RewardItemScroll", UI::ReadScrollListProperties<RewardItemScroll>);
  platform::ComponentTypes::Register<UIAlert>("UIAlert", [](UIAlert& alert, const platform::AssetJson& p) {
    platform::ReadProperty(p, "maxShowCount", alert.maxShowCount);
    platform::ReadProperty(p, "spacing", alert.spacing);
  });
}

}  // namespace

// Reads an item icon's settings: one switch and three paths to its parts. The paths are only
// stored, so the parts need not exist yet when this runs. A property added here reaches every type
// registered with this reader.
void ReadItemIconProperties(UIItemIcon& icon, const platform::AssetJson& p) {
  platform::ReadProperty(p, "useCountLabel", icon.useCountLabel);
  platform::ReadProperty(p, "itemAnchor", icon.itemAnchorPath);
  platform::ReadProperty(p, "uiFrame", icon.uiFramePath);
  platform::ReadProperty(p, "countLabel", icon.countLabelPath);
}

// Registers all that this layer offers to templates, and has to run before a template using these
// names is read. The manager's and windows' own readers follow the three groups, and the wait
// route is set last, after ServerWaitWindow is registered.
void RegisterFrameworkComponentTypes() {
  RegisterAnimationTypes();
  RegisterPopupTypes();
  RegisterControlTypes();
  platform::ComponentTypes::Register<UIManager>("UIManager", [](UIManager& manager, const platform::AssetJson& p) {
    platform::ReadProperty(p, "rewardIconPrefab", manager.rewardIconPrefab);
    platform::ReadProperty(p, "newMarkEvent", manager.newMarkEventKey);
    const auto roots = p.find("widgetRoots");
    // The roots are optional. Returning here keeps the icon prefab and the mark event that were
    // read above.
    if (roots == p.end()) return;
    if (!roots->is_array()) throw platform::AssetFormatError("widgetRoots: expected an array");
    for (const platform::AssetJson& entry : *roots) {
      // Built anew for each entry, so a name or root path left out of one entry is not carried
      // over from the one before.
      UIManager::WidgetRoot root;
      platform::ReadProperty(entry, "name", root.name);
      // Main is the type of an entry that does not give one. It is held as an int because the
      // template writes a number, which must be checked before it becomes an enum value.
      int type = static_cast<int>(UIWidget::AttachRootType::Main);
      platform::ReadProperty(entry, "type", type);
      // ATTACH_ROOT_COUNT is the first number that is no root type, hence the >= in the test. With
      // a count of 4, for example, 0 to 3 would pass and 4 would throw. One bad entry fails the
      // whole read, so no root is silently skipped.
      if (type < 0 || type >= UIWidget::ATTACH_ROOT_COUNT)
        throw platform::AssetFormatError("widgetRoots: unknown root type " + std::to_string(type));
      root.type = static_cast<UIWidget::AttachRootType>(type);
      platform::ReadProperty(entry, "root", root.rootPath);
      // Appends in template order; the moved root is not used again, as the next pass makes its
      // own.
      manager.widgetRoots.push_back(std::move(root));
    }
  });
  platform::ComponentTypes::Register<FadeWindow>("FadeWindow", [](FadeWindow& fade, const platform::AssetJson& p) {
    platform::ReadProperty(p, "background", fade.backgroundPath);
    // The fade's two directions have separate curves, so a template may set one and leave the
    // other at its default.
    platform::ReadProperty(p, "inCurve", fade.inCurve);
    platform::ReadProperty(p, "outCurve", fade.outCurve);
  });
  platform::ComponentTypes::Register<LoadingWindow>("LoadingWindow", [](LoadingWindow& loading, const platform::AssetJson& p) {
    // The loading window's three parts are given as paths and kept as such, like the fade window's
    // background and the spinner's visiableObject.
    platform::ReadProperty(p, "slider", loading.sliderPath);
    platform::ReadProperty(p, "rateLabel", loading.rateLabelPath);
    platform::ReadProperty(p, "messageLabel", loading.messageLabelPath);
  });
  platform::ComponentTypes::Register<ServerWaitWindow>("ServerWaitWindow", [](ServerWaitWindow& spinner, const platform::AssetJson& p) {
    platform::ReadProperty(p, "visiableObject", spinner.visiableObjectPath);
  });
  // The floors below ask for the spinner through the channel; it can only be made with its type.
  ServerWaitChannel::SetRoute(ServerWaitWindow::WaitRoute());
}

}  // namespace UI
