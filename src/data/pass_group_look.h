/*
 * Carries twelve sprite strings from a parsed pass group line to the stored row.
 * OriginPassGroupLook uses the CSV column names, PassGroupLook copies each string unchanged under
 * its stored name, and both list their members through AssetFields as pairs of name and member
 * pointer. A new sprite therefore needs a member in both classes, an initialiser in the
 * constructor and a field in both tuples.
 */
#pragma once
// What the mission pass and the event pass groups share: the state of a premium ticket and the
// sprites of the pass window from the ticket to the background. Each group row places this block
// among its own fields, so its serialised order stays the row's own.
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/data_asset.h"

namespace ZELRA::Data {

// The state of a premium ticket.
enum class PassTicketPurchaseState : int32_t {
  // The values are written out, so a state added between two others does not renumber those after
  // it.
  None = 0,      // the premium is not sold for cash
  Previous = 1,  // a prerequisite ticket is not bought yet
  AbleTo = 2,
  Purchased = 3,
  EndOfSale = 4,
};

// The sprite columns of a pass group line.
class OriginPassGroupLook {
 public:
  std::string img_ticket;
  std::string img_ticket_deco;
  std::string img_ticket_name;
  std::string img_progress_frame;
  std::string img_progress_bar;
  std::string img_progress_enable_deco;
  std::string img_progress_disable_deco;
  std::string img_pass_count_deco;
  std::string img_pass_count_frame;
  std::string img_pass_count_enable;
  std::string img_reward_frame;
  std::string img_bg;

  // Self lets a class derived from this one pass itself, and the inherited public members are then
  // named through it. The default serves direct use.
  template <class Self = OriginPassGroupLook>
  static constexpr auto AssetFields() {
    using R = Self;
    // A quoted name is plain text to the compiler: renaming a member does not rename its column.
    return std::make_tuple(platform::Field("img_ticket", &R::img_ticket),
                           platform::Field("img_ticket_deco", &R::img_ticket_deco),
                           platform::Field("img_ticket_name", &R::img_ticket_name),
                           platform::Field("img_progress_frame", &R::img_progress_frame),
                           platform::Field("img_progress_bar", &R::img_progress_bar),
                           platform::Field("img_progress_enable_deco", &R::img_progress_enable_deco),
                           platform::Field("img_progress_disable_deco", &R::img_progress_disable_deco),
                           platform::Field("img_pass_count_deco", &R::img_pass_count_deco),
                           platform::Field("img_pass_count_frame", &R::img_pass_count_frame),
                           platform::Field("img_pass_count_enable", &R::img_pass_count_enable),
                           platform::Field("img_reward_frame", &R::img_reward_frame), platform::Field("img_bg", &R::img_bg));
  }
};

// The stored side of the block, with the same twelve strings in the same order as the origin.
class PassGroupLook {
 public:
  // Leaves every string empty, so a row can be made first and its fields filled later.
  PassGroupLook() = default;
  // Copies the strings one for one, with no address prefix and no check, so an empty column stays
  // an empty string. The names differ only in style, except that img_ticket becomes imgTicketIcon.
  explicit PassGroupLook(const OriginPassGroupLook& origin)
      : imgTicketIcon(origin.img_ticket),
        imgTicketDeco(origin.img_ticket_deco),
        imgTicketName(origin.img_ticket_name),
        imgProgressFrame(origin.img_progress_frame),
        imgProgressBar(origin.img_progress_bar),
        imgProgressEnableDeco(origin.img_progress_enable_deco),
        imgProgressDisableDeco(origin.img_progress_disable_deco),
        imgPassCountDeco(origin.img_pass_count_deco),
        imgPassCountFrame(origin.img_pass_count_frame),
        imgPassCountEnable(origin.img_pass_count_enable),
        imgRewardFrame(origin.img_reward_frame),
        imgBg(origin.img_bg) {}

  std::string imgTicketIcon;
  std::string imgTicketDeco;
  std::string imgTicketName;
  std::string imgProgressFrame;
  std::string imgProgressBar;
  std::string imgProgressEnableDeco;
  std::string imgProgressDisableDeco;
  std::string imgPassCountDeco;
  std::string imgPassCountFrame;
  std::string imgPassCountEnable;
  std::string imgRewardFrame;
  std::string imgBg;

  template <class Self = PassGroupLook>
  static constexpr auto AssetFields() {
    using R = Self;
    // Same order as the members above. These names differ from the CSV ones, so the two tuples
    // can't stand in for each other.
    return std::make_tuple(platform::Field("imgTicketIcon", &R::imgTicketIcon),
                           platform::Field("imgTicketDeco", &R::imgTicketDeco),
                           platform::Field("imgTicketName", &R::imgTicketName),
                           platform::Field("imgProgressFrame", &R::imgProgressFrame),
                           platform::Field("imgProgressBar", &R::imgProgressBar),
                           platform::Field("imgProgressEnableDeco", &R::imgProgressEnableDeco),
                           platform::Field("imgProgressDisableDeco", &R::imgProgressDisableDeco),
                           platform::Field("imgPassCountDeco", &R::imgPassCountDeco),
                           platform::Field("imgPassCountFrame", &R::imgPassCountFrame),
                           platform::Field("imgPassCountEnable", &R::imgPassCountEnable),
                           platform::Field("imgRewardFrame", &R::imgRewardFrame), platform::Field("imgBg", &R::imgBg));
  }
};

}  // namespace ZELRA::Data
