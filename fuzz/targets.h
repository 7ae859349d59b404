#pragma once
// What a target and the seed writer must agree on: the first-byte choices and the keys.
#include <cstddef>

namespace fuzz {

// saved_part: the members of the saved document, in the order of the first byte's choice. The
// last three are records inside a member ("evtProc" item, "eqSlot" preset, "asgmt" daily).
inline constexpr const char* kSavedPartKeys[] = {"passive",  "skill",    "pet",        "buy",     "clearLev",
                                                 "mobKill",  "asgmt",    "attendance", "evtProc", "evtProc item",
                                                 "pass",     "guideQuest", "eqSlot",   "eqSlot preset", "asgmt daily"};
inline constexpr size_t kSavedPartCount = sizeof kSavedPartKeys / sizeof kSavedPartKeys[0];

// server_reply: 0 is the envelope as the client reads it, then one reply record each.
inline constexpr size_t kServerReplyCount = 13;

// data_asset: the data asset types, in the order of the first byte's choice.
inline constexpr const char* kDataAssetTypes[] = {"GameConfig",      "HeroFxData",          "UIItemFrameData",
                                                  "UIItemGradeData", "UIItemIconScaleData", "SpriteAtlas"};

// cipher: the first byte's choices, and the keys the seed envelopes are made with.
enum CipherMode { kGameServerBody, kPlatformPayload, kPadding, kSealedGameServer, kSealedPlatform, kCipherModes };
inline constexpr const char* kGameServerKey = "fuzz-game-server-key";
inline constexpr const char* kPlatformKey = "fuzz-platform-key";
inline constexpr int kPlatformBlock = 32;

// identity_token: the first byte's choices (the token as sent; its payload text, or the JSON body
// under it, with a good signature), and the signing key the target sets.
enum TokenMode { kTokenAsSent, kSignedPayload, kSignedBody, kTokenModes };
inline constexpr const char* kIdentityTokenKey = "fuzz-token-key";

// game_server_request, game_server_body: the paths of the loopback game server, in the order of the
// first byte's choice; the last is one it does not serve.
inline constexpr const char* kGameServerPaths[] = {
    "gateway",     "checkuser", "login",    "ping",      "logs/game", "logs/etc", "rank/list", "rank/reward",
    "rank/detail", "getdata",   "mail/get", "mail/take", "withdraw",  "shop/buy"};
inline constexpr size_t kGameServerPathCount = sizeof kGameServerPaths / sizeof kGameServerPaths[0];
// game_server_request: the player the target signs in before each input, and the text that stands
// for that sign-in's access token in the input.
inline constexpr const char* kGameServerPlayer = "fuzz-player";
inline constexpr const char* kGameServerTokenMark = "@token@";

}  // namespace fuzz
