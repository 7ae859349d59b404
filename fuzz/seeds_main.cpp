// Writes the seed corpus of every fuzz target into <out>/<target>/ from the project's own content:
// the sample CSVs (and the assets the data build makes of them), the built templates and data
// assets, the sample saved player and its members, reply records, envelopes enciphered with the
// real ciphers, a saved preferences file and sample command lines.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/register_table_types.h"
#include "data/table/csv_import_report.h"
#include "data/table/table_asset.h"
#include "fuzz_support.h"
#include "net/encrypt_utility.h"
#include "net/payload_keys.h"
#include "net/qd_crypt.h"
#include "net/server_responses.h"
#include "platform/asset_catalog.h"
#include "platform/audio/audio_clip.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "platform/services/identity_token.h"
#include "platform/text_asset.h"
#include "targets.h"
#include "tools/data_build.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// A file that can't be opened gives an empty string, not an error. Tables relies on this to pass
// over a table that has no CSV.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Collects the seeds below one root folder. The count goes up with each Add, so a name used twice
// for one target overwrites the first file and is still counted twice; callers have to keep names
// distinct within a target.
class Corpus {
 public:
  explicit Corpus(fs::path root) : root_(std::move(root)) {}

  // Creates the target's folder but none below it, so a name must not hold a slash.
  // GameServerBodies, whose names come from request paths, turns slashes into underscores first.
  void Add(const std::string& target, const std::string& name, const std::string& bytes) {
    const fs::path folder = root_ / target;
    fs::create_directories(folder);
    std::ofstream out(folder / ("seed_" + name), std::ios::binary | std::ios::trunc);
    out << bytes;
    ++count_;
  }
  // For targets that choose what to read by the input's first byte. The byte is built with a count
  // of one, so a selector of zero is kept as a real byte and doesn't end the string.
  void Add(const std::string& target, const std::string& name, char first, const std::string& bytes) {
    Add(target, name, std::string(1, first) + bytes);
  }
  int count() const { return count_; }

 private:
  fs::path root_;
  int count_ = 0;
};

// Writes up to two seeds per table type: the CSV itself and the asset text imported from it. Both
// start with the type's index in TableAssetTypeNames(), so that list's order is part of the seed
// format.
void Tables(Corpus& corpus, const fs::path& source) {
  const std::vector<std::string>& types = TableAssetTypeNames();
  for (size_t i = 0; i < types.size(); ++i) {
    std::unique_ptr<platform::Asset> asset = platform::AssetTypeRegistry::Create(types[i]);
    auto* table = dynamic_cast<ITableAsset*>(asset.get());
    const std::string address(table->CsvAddress());
    const platform::TextAsset text{address + ".csv", ReadBytes(source / "content/tables" / (address + ".csv"))};
    // A skipped table still uses up its index: if type 4 has no CSV, type 5 is still written with
    // first byte 5.
    if (text.text.empty()) continue;
    const char first = static_cast<char>(i);
    corpus.Add("csv_import", address, first, text.text);
    CsvImportReport report;
    std::string written;
    // The CSV was stored before this import, so a table that fails to import still seeds
    // csv_import and just gets no table_asset seed.
    if (tools::ImportTableText(*table, text, report, written)) corpus.Add("table_asset", address, first, written);
  }
}

// The targets that read one asset type each, by the type's name.
const std::map<std::string, std::string> kTypeTargets = {
    {"Template", "template_asset"},
    {"AudioClip", "audio_clip"},
    {"ProjectileData", "projectile_data"},
    {"DropSetting", "drop_setting"},
    {"ItemFontMaterialSet", "item_font_material_set"},
    {"MonsterSpriteLibrarySet", "monster_sprite_library_set"},
    {"SpineDataSet", "spine_data_set"}};

// Walks the built catalogue once and hands each asset to the targets that read its type. The three
// checks are independent, so one asset can seed several targets. The content has to be built
// first: without a catalogue the run fails here.
void ContentAssets(Corpus& corpus, const std::string& built) {
  std::vector<platform::ResourceLocation> locations;
  std::string error;
  if (!platform::Assets::ReadCatalog(built, locations, error)) fuzz::Fail("no built catalogue", error);
  std::vector<ordered_json> skeletons;
  for (const platform::ResourceLocation& location : locations) {
    const std::string name = fs::path(location.path).filename().string();
    if (const auto target = kTypeTargets.find(location.type); target != kTypeTargets.end())
      corpus.Add(target->second, name, ReadBytes(fs::path(built) / location.path));
    // The content has no skeleton set of its own: its skeletons make one.
    if (location.type == "SkeletonDataAsset") {
      // Parsed without exceptions: text that isn't JSON becomes a discarded value, which is not an
      // object, so it stays out of the set.
      ordered_json skeleton = ordered_json::parse(ReadBytes(fs::path(built) / location.path), nullptr, false);
      if (skeleton.is_object()) skeletons.push_back(std::move(skeleton));
    }
    // The position in kDataAssetTypes becomes the first byte, so reordering that array changes
    // what existing data_asset seeds mean.
    for (size_t i = 0; i < std::size(fuzz::kDataAssetTypes); ++i)
      if (location.type == fuzz::kDataAssetTypes[i])
        corpus.Add("data_asset", name, static_cast<char>(i), ReadBytes(fs::path(built) / location.path));
  }
  // Also guards the skeletons[0] used for the repeated set below.
  if (skeletons.empty()) fuzz::Fail("no built skeletons");
  corpus.Add("spine_data_set", "all.json", ordered_json{{"list", skeletons}}.dump());
  // The same skeleton twice with a null between them, so the corpus starts with both a duplicate
  // and an empty entry in the list.
  corpus.Add("spine_data_set", "repeated.json", ordered_json{{"list", {skeletons[0], nullptr, skeletons[0]}}}.dump());
}

// The source skeleton data and map templates, as the content build copies them to "spine/" and "map/".
void SkeletonsAndMaps(Corpus& corpus, const fs::path& source) {
  // The skeletons lie in nested folders, so the parent folder's name goes in front of the file
  // name; equal file names in two folders would otherwise overwrite each other. The maps below are
  // read from one flat folder and need no prefix.
  for (const auto& entry : fs::recursive_directory_iterator(source / "content/spine"))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      corpus.Add("skeleton_data", entry.path().parent_path().filename().string() + "_" + entry.path().filename().string(),
                 ReadBytes(entry.path()));
  for (const auto& entry : fs::directory_iterator(source / "content/maps"))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      corpus.Add("map_template", entry.path().filename().string(), ReadBytes(entry.path()));
}

// Identity tokens issued under the fuzz key, their payload and the body under it.
void IdentityTokens(Corpus& corpus) {
  // The key has to be in place before Issue, which takes no key of its own.
  platform::IdentityToken::SetKeyForTest(fuzz::kIdentityTokenKey);
  const std::string token = platform::IdentityToken::Issue({"sample-subject", "player@example.com"});
  const size_t payloadEnd = token.rfind('.');
  // Drops the three characters before the payload and everything from the last dot on. With that
  // dot at position 40, the payload is the 37 characters from 3 to 39.
  const std::string payload = token.substr(3, payloadEnd - 3);
  corpus.Add("identity_token", "token", fuzz::kTokenAsSent, token);
  corpus.Add("identity_token", "payload", fuzz::kSignedPayload, payload);
  corpus.Add("identity_token", "body", fuzz::kSignedBody, R"({"sub":"sample-subject","email":"player@example.com"})");
  corpus.Add("identity_token", "body_no_email", fuzz::kSignedBody, R"({"sub":"s"})");
  platform::IdentityToken::SetKeyForTest("");
}

// Seeds the login target with the whole sample player and with a cut-down one of two members, then
// writes one saved_part seed for each key in kSavedPartKeys.
void SavedPlayer(Corpus& corpus, const fs::path& source) {
  const std::string text = ReadBytes(source / "content/saves/sample_player.json");
  corpus.Add("login", "sample_player.json", text);
  ordered_json sample = ordered_json::parse(text);
  ordered_json bare = {{"info", sample["info"]}, {"userSheet", sample["userSheet"]}};
  corpus.Add("login", "account_only.json", bare.dump());
  for (size_t i = 0; i < fuzz::kSavedPartCount; ++i) {
    std::string key = fuzz::kSavedPartKeys[i];
    // The fallback when the sample lacks the part: the seed is then "{}", so each selector byte
    // has at least one seed.
    ordered_json part = ordered_json::object();
    if (sample.contains(key)) {
      part = sample[key];
    } else if (key == "evtProc item" && sample["evtProc"].is_object() && !sample["evtProc"].empty()) {
      // Labels with a space are not keys of the save but name something nested in one. Here it is
      // the first value of "evtProc": from {"101": {...}} the seed takes the inner object.
      part = sample["evtProc"].begin().value();
    } else if (key == "eqSlot preset" && sample["eqSlot"].contains("preset") && !sample["eqSlot"]["preset"].empty()) {
      part = sample["eqSlot"]["preset"].begin().value();
    } else if (key == "asgmt daily" && sample["asgmt"].contains("daily")) {
      part = sample["asgmt"]["daily"];
    }
    // Done after the lookups, which need the label with its space: "evtProc item" ends up as
    // "evtProc_item.json".
    for (char& c : key)
      if (c == ' ') c = '_';
    // The index is the byte by which the saved_part target picks its record reader.
    corpus.Add("saved_part", key + ".json", static_cast<char>(i), part.dump());
  }
}

// Builds reply envelopes: a bare success and a failure, one reply with empty data for each further
// kind, and a few with their data filled in. The first byte tells the kind.
void Replies(Corpus& corpus) {
  using namespace Game::Network::Server;
  const ordered_json ok = {{"success", true}, {"status", {{"utcTime", 1767873600}, {"code", 0}, {"message", "ok"}}}};
  const ordered_json failed = {{"success", false}, {"error", {{"code", 1120}, {"message", "banned"}, {"notice", ""}}}};
  corpus.Add("server_reply", "success.json", '\0', ok.dump());
  corpus.Add("server_reply", "error.json", '\0', failed.dump());
  // Starts at 1 because kind 0 already has its two seeds above, neither of which has a "data"
  // member.
  for (size_t i = 1; i < fuzz::kServerReplyCount; ++i) {
    ordered_json reply = ok;
    reply["data"] = ordered_json::object();
    corpus.Add("server_reply", "reply_" + std::to_string(i) + ".json", static_cast<char>(i), reply.dump());
  }
  // Records with their members filled, so the fuzzer starts from every field name.
  ordered_json ping = ok;
  ping["data"] = {{"newMail", true}, {"evt", {{"101", {1767800000, 1767900000}}}}, {"asset", 3},
                  {"conLock", {"shop"}}, {"dragonRwd", 1}, {"dragonTime", {1767870000, 1767880000, 1767890000}}};
  // The fixed selectors here and below (10, 8, 5 and 11) use the same numbering as the loop's
  // index, so they have to follow if the kinds are renumbered.
  corpus.Add("server_reply", "ping.json", static_cast<char>(10), ping.dump());
  ordered_json rank = ok;
  rank["data"] = {{"top", {{{"userId", "u1"}, {"rank", 1}, {"nickName", "n"}, {"score", "900"}, {"reward", {{1, 2}}}}}},
                  {"self", {{"userId", "u2"}, {"rank", 7}}},
                  {"dgrwinfo", {{{"group", 1}, {"rank", "1-3"}, {"percent", "1"}, {"reward", {{5, 10}}}}}},
                  {"scode", 1500}};
  corpus.Add("server_reply", "rank.json", static_cast<char>(8), rank.dump());
  ordered_json mail = ok;
  mail["data"] = {{"mail", {{{"mid", "m1"}, {"con", "gift"}, {"qty", 2}, {"items", {{1, 100}}}, {"etime", 99}}}},
                  {"accessToken", "token"}};
  corpus.Add("server_reply", "mail_take.json", static_cast<char>(5), mail.dump());
  ordered_json inven = ok;
  // The braces decide the JSON shape: a list becomes an object when each element is a pair
  // starting with a string, otherwise an array. This gives {"invtWpn": [[30501,1,0,0,0]]}, one row
  // of five numbers.
  inven["data"] = {{"invtWpn", {{30501, 1, 0, 0, 0}}}};
  corpus.Add("server_reply", "inven.json", static_cast<char>(11), inven.dump());
}

void Ciphers(Corpus& corpus, const fs::path& source) {
  // Encrypt takes no key argument, so the keys have to be set before it is called. They stay set
  // afterwards; a step that needs the development key resets them itself, as GameServerBodies
  // does.
  PayloadKeys::SetGameServerKey(fuzz::kGameServerKey);
  PayloadKeys::SetPlatformKey(fuzz::kPlatformKey);
  const std::string body = R"({"success":true,"status":{"utcTime":1767873600,"code":0},"data":{"isUser":true}})";
  // Cut at 400 bytes wherever that falls, so this plain text need not be whole JSON.
  const std::string sample = ReadBytes(source / "content/saves/sample_player.json").substr(0, 400);
  for (const auto& [name, plain] : {std::pair<std::string, std::string>{"reply", body}, {"sample", sample}}) {
    const std::string gameServer = EncryptUtility::Encrypt(plain);
    corpus.Add("cipher", "game_server_" + name, fuzz::kGameServerBody, gameServer);
    // The body as some servers send it: Base64 without its "=" padding.
    std::string unpadded = gameServer;
    while (!unpadded.empty() && unpadded.back() == '=') unpadded.pop_back();
    // For example, 16 bytes make 24 Base64 characters ending in "==", and 22 remain here. Where
    // the length needs no padding, this seed equals the one before.
    corpus.Add("cipher", "game_server_unpadded_" + name, fuzz::kGameServerBody, unpadded);
    corpus.Add("cipher", "padding_" + name, fuzz::kPadding, unpadded);
    corpus.Add("cipher", "platform_" + name, fuzz::kPlatformPayload,
               QDCrypt::AESEncrypt256(plain, fuzz::kPlatformKey, fuzz::kPlatformBlock));
    // The sealed kinds get the plain text itself, unlike the four seeds above, which carry
    // enciphered text.
    corpus.Add("cipher", "sealed_game_server_" + name, fuzz::kSealedGameServer, plain);
    corpus.Add("cipher", "sealed_platform_" + name, fuzz::kSealedPlatform, plain);
  }
}

void Preferences(Corpus& corpus) {
  // The process id keeps two seed runs at the same time out of each other's folder. Clearing it
  // first removes what an earlier run with the same id may have left, which the store would
  // otherwise open.
  const fs::path folder = fs::temp_directory_path() / ("rpg-fuzz-seed-prefs-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  {
    // The inner block ends the store's life before its file is read and the folder removed.
    platform::FilePreferenceStore store(folder);
    // One value through each typed setter, with a string outside ASCII so the saved file holds
    // multi-byte text.
    store.SetInt("lang", 2);
    store.SetFloat("bgmVolume", 0.5f);
    store.SetInt64("AssetUpdateTime", 1767873600);
    store.SetString("nick", "한별");
    store.Save();
  }
  corpus.Add("preferences", "saved.json", ReadBytes(folder / platform::FilePreferenceStore::kFileName));
  fs::remove_all(folder);
}

// The content's remote configuration, and lock lists as the service hands them: an object, a text.
void RemoteConfig(Corpus& corpus, const fs::path& source) {
  corpus.Add("remote_config", "remote_config.json", ReadBytes(source / "content/services/remote_config.json"));
  // The lock list as a nested object; the next seed holds it as a string with JSON inside. The
  // target fetches both with GetString, so the two seeds cover both forms.
  const ordered_json locked = {{"version_aos", 3}, {"contentsLock", {{"values", {3, 21, 99}}}}};
  corpus.Add("remote_config", "locked.json", locked.dump());
  // 14 and 15 are the values the target locks before it applies the input, so this reply leaves
  // the lock list as it was.
  const ordered_json asText = {{"version_aos", 0}, {"maintenance", false}, {"rate", 0.5},
                               {"contentsLock", R"({"values":[14,15]})"}};
  corpus.Add("remote_config", "lock_text.json", asText.dump());
  // The target counts a null list as zero values, so this one reads as an empty lock list.
  corpus.Add("remote_config", "lock_null.json", R"({"contentsLock":{"values":null}})");
}

void CommandLines(Corpus& corpus) {
  const std::vector<std::vector<std::string>> lines = {
      {"--headless", "--seed", "7", "--minutes", "2"},
      {"--data-dir", "/tmp/rpg", "--content", "content", "--frames", "600", "--speed", "2.5"},
      {"--game-server", "http://127.0.0.1:8080", "--platform-server", "http://127.0.0.1:8081"},
      {"--help"}};
  int n = 0;
  for (const auto& line : lines) {
    std::string bytes;
    // Joins the arguments with a zero byte between them and none at the end: "--seed" and "7"
    // become 8 bytes. The separator is built by count because a "\0" literal would convert to an
    // empty string.
    for (size_t i = 0; i < line.size(); ++i) bytes += (i ? std::string(1, '\0') : std::string()) + line[i];
    corpus.Add("launch_options", "line_" + std::to_string(n++), bytes);
  }
}

// The built catalogue and its parts: each as "catalog.json" (first byte even) and each part beside a
// sound catalogue (odd).
void Catalogs(Corpus& corpus, const std::string& built) {
  for (const auto& entry : fs::directory_iterator(built)) {
    const std::string name = entry.path().filename().string();
    // The folder holds other built content too, so files are picked by name and extension.
    if (!name.starts_with("catalog") || entry.path().extension() != ".json") continue;
    const std::string text = ReadBytes(entry.path());
    corpus.Add("asset_catalog", "main_" + name, '\0', text);
    // The main file is seeded once and each part twice, so a main file with two parts gives five
    // seeds.
    if (name != platform::Assets::CATALOG_FILE) corpus.Add("asset_catalog", "part_" + name, '\1', text);
  }
  corpus.Add("asset_catalog", "empty.json", '\0', R"({"assets":[]})");
  corpus.Add("asset_catalog", "no_labels.json", '\1', R"({"assets":[{"address":"a","path":"a.json","type":"GameConfig"}]})");
}

// The built locale list and string tables.
void Texts(Corpus& corpus, const std::string& built) {
  const fs::path texts = fs::path(built) / "texts";
  for (const auto& entry : fs::directory_iterator(texts)) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().filename().string();
    // Sorted by file name alone: each JSON file here other than the locale list is taken for a
    // string table.
    corpus.Add(name == platform::LocalizationSettings::LOCALES_FILE ? "locale_list" : "string_table", name,
               ReadBytes(entry.path()));
  }
  corpus.Add("locale_list", "empty.json", R"({"locales":[]})");
  corpus.Add("locale_list", "no_names.json", R"({"locales":[{"code":"en"},{"code":"ko"}]})");
  corpus.Add("string_table", "repeated_key.json",
             R"({"tableName":"GameTextTable","locale":"ko","entries":[{"key":"a","value":"1"},)"
             R"({"key":"a","value":"2","smart":true}]})");
}

// Clips with the chunks a WAV file may hold besides its format and data: a list chunk of odd size
// before the data, and a data chunk cut short.
void Sounds(Corpus& corpus) {
  const std::string wav = platform::AudioClip::SilentWav(0.01);
  // A plain WAV has a 12-byte RIFF header and a 24-byte format chunk, so the data chunk starts at
  // 36 and the list chunk goes in there. Its size field says 3, for "abc", and the eighth byte is
  // the padding that brings an odd chunk to an even length. The explicit 8 is needed because the
  // literal contains zero bytes.
  std::string listed = wav.substr(0, 36) + "LIST" + std::string("\x03\0\0\0abc\0", 8) + wav.substr(36);
  corpus.Add("audio_clip", "listed.wav", listed);
  // 60 bytes leave 16 bytes of samples after the usual 44-byte header, fewer than the data chunk's
  // size field announces.
  corpus.Add("audio_clip", "cut.wav", wav.substr(0, 60));
}

// Request bodies as the client sends them, by path: plain for the request target (which enciphers
// them), enciphered with the development key for the body target.
void GameServerBodies(Corpus& corpus) {
  // Encrypt below works with the keys held at that moment, so any set earlier are dropped first.
  PayloadKeys::Reset();
  const std::string token = fuzz::kGameServerTokenMark;
  const std::vector<std::pair<std::string, ordered_json>> bodies = {
      {"gateway", {{"version", "1.0.0"}, {"store", 1}}},
      {"checkuser", {{"version", "1.0.0"}, {"uuid", fuzz::kGameServerPlayer}}},
      {"login", {{"uuid", fuzz::kGameServerPlayer}, {"loginType", 1}, {"gamePotId", "pot"}, {"model", "headless"},
                 {"assetDown", 0}}},
      {"login", {{"uuid", "new-player"}, {"nickName", "한별"}, {"loginType", 2}, {"gamePotId", "pot"},
                 {"portrait", {1, 2, 3}}, {"model", "headless"}, {"assetDown", 1767873600}}},
      {"ping", {{"accessToken", token}, {"version", "1.0.0"}}},
      {"logs/game", {{"accessToken", token}, {"type", "stage"}, {"value", {{"stage", 3}, {"clear", true}}}}},
      {"logs/etc", {{"accessToken", "unknown"}, {"type", "device"}, {"value", "headless"}}},
      {"rank/list", {{"accessToken", token}, {"type", "level"}, {"ros", false}}},
      {"rank/reward", {{"accessToken", token}, {"type", "dragonrw"}, {"part", 1}}},
      {"rank/detail", {{"accessToken", token}, {"userId", "ranked-player"}}},
      {"rank/detail", {{"accessToken", token}, {"userId", fuzz::kGameServerPlayer}}},
      {"getdata", {{"accessToken", token}, {"reskey", "UserData"}}},
      {"mail/get", {{"accessToken", token}}},
      {"mail/take", {{"accessToken", token}, {"mid", "m1"}}},
      {"mail/take", {{"accessToken", token}, {"mid", "all"}}},
      {"withdraw", {{"accessToken", token}}},
      {"shop/buy", {{"accessToken", token}, {"item", 3}}}};
  int n = 0;
  for (const auto& [path, body] : bodies) {
    // The search stops only at a match, so a path added to the list above has to be in
    // kGameServerPaths too. The position found becomes the first byte of both seeds.
    size_t index = 0;
    while (path != fuzz::kGameServerPaths[index]) ++index;
    // The running number keeps bodies with the same path apart: the two logins become
    // "login_2.json" and "login_3.json".
    std::string name = path + "_" + std::to_string(n++) + ".json";
    for (char& c : name)
      if (c == '/') c = '_';
    corpus.Add("game_server_request", name, static_cast<char>(index), body.dump());
    ordered_json sent = body;
    // The request seed keeps the mark, but it can't be found and replaced once the body is
    // enciphered, so a fixed token of 32 hex digits goes in before that. Other tokens, such as
    // "unknown", stay as they are.
    if (sent.contains("accessToken") && sent["accessToken"] == token) sent["accessToken"] = "0123456789abcdef0123456789abcdef";
    corpus.Add("game_server_body", name, static_cast<char>(index), EncryptUtility::Encrypt(sent.dump()));
  }
  // Bodies that are not the envelope of a JSON object.
  corpus.Add("game_server_request", "array.json", '\3', "[1,2]");
  // Readable JSON where the other body seeds carry enciphered text.
  corpus.Add("game_server_body", "plain.json", '\3', R"({"accessToken":"x"})");
}

}  // namespace

// Takes the project's source folder and the output folder. The built content comes from
// BuiltContentFolder(), so it has to exist before this runs.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SOURCE_DIR OUT_DIR\n", argv[0]);
    return 2;
  }
  // Has to come before Tables, which creates its assets by type name.
  fuzz::RegisterTypesOnce();
  const fs::path source = argv[1];
  // Empties the whole output folder, including anything a fuzzer added to it, so that seeds no
  // longer written don't linger. Give it a folder of its own.
  fs::remove_all(argv[2]);
  Corpus corpus{fs::path(argv[2])};
  Tables(corpus, source);
  ContentAssets(corpus, fuzz::BuiltContentFolder());
  Catalogs(corpus, fuzz::BuiltContentFolder());
  Texts(corpus, fuzz::BuiltContentFolder());
  Sounds(corpus);
  GameServerBodies(corpus);
  SkeletonsAndMaps(corpus, source);
  SavedPlayer(corpus, source);
  Replies(corpus);
  Ciphers(corpus, source);
  Preferences(corpus);
  CommandLines(corpus);
  IdentityTokens(corpus);
  RemoteConfig(corpus, source);
  std::printf("seeds: %d files in %s\n", corpus.count(), argv[2]);
  return 0;
}
