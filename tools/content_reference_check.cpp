/*
 * Checks that the names written in tables, templates, data assets and sprite libraries exist among
 * the content's own keys. Four passes share one ContentKeys, which loads each set of keys when it
 * is first asked for, and one Findings, which collects what is missing. A pass finds the values a
 * reference declares, skips those that name nothing, turns the rest into keys and looks them up.
 * Input that cannot be read or parsed is passed over here without a message. At the end the
 * findings are written out together, and only errors, not warnings, make the result false.
 */
#include "tools/content_reference_check.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "data/table/csv_text.h"
#include "model/items/goods_type.h"
#include "platform/data_asset.h"
#include "platform/enum_names.h"
#include "tools/content_files.h"
#include "tools/template_build.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// Strips spaces and tabs only. Once begin is found the second search must succeed too, so the
// length below cannot underflow.
std::string Trim(std::string_view text) {
  const size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  const size_t end = text.find_last_not_of(" \t");
  return std::string(text.substr(begin, end - begin + 1));
}

// "folder/name" of a file under root, without its extension.
std::string RelativeStem(const fs::path& file, const fs::path& root) {
  // Only the last extension goes: "a/b.c.json" under the root becomes "a/b.c".
  fs::path relative = fs::relative(file, root);
  relative.replace_extension();
  return relative.generic_string();
}

// rows and lines run in parallel, so lines[i] belongs to rows[i]. A row may have fewer cells than
// the header, which is why users of this type compare a column with the row's size before reading
// it.
struct Csv {
  fs::path path;
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;  // unquoted, trimmed cells
  std::vector<int> lines;                      // the 1-based line of each row
};

// A table that is missing or has no header reads as empty: the import reports it.
Csv ReadCsv(const fs::path& path) {
  Csv csv;
  csv.path = path;
  std::string text;
  if (!ReadText(path, text)) return csv;
  const std::vector<std::string_view> lines = csv_text::SplitLines(text);
  if (lines.empty() || lines[0].empty()) return csv;
  for (std::string_view cell : csv_text::SplitCells(lines[0])) csv.header.push_back(Trim(csv_text::Unquote(cell)));
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    std::vector<std::string> cells;
    for (std::string_view cell : csv_text::SplitCells(lines[i])) cells.push_back(Trim(csv_text::Unquote(cell)));
    csv.rows.push_back(std::move(cells));
    csv.lines.push_back(static_cast<int>(i + 1));
  }
  return csv;
}

// Compares value with each part of a list such as "a|b". For "b", the first round compares "a" and
// drops two characters, and the second compares "b". An empty list matches nothing, not even an
// empty value. An empty part counts at the start, as in "|a", but not after a trailing bar,
// because the loop has ended by then.
bool OneOf(std::string_view value, std::string_view choices) {
  while (!choices.empty()) {
    const size_t bar = choices.find('|');
    if (choices.substr(0, bar) == value) return true;
    if (bar == std::string_view::npos) break;
    choices.remove_prefix(bar + 1);
  }
  return false;
}

constexpr const char* kAtlasRoot = "atlas/";

// A scope that is no address names an atlas by its own name, as sprite libraries and images do.
bool IsAtlasName(std::string_view scope) { return !scope.starts_with(kAtlasRoot); }

struct Atlas {
  std::string name;  // its own name
  std::set<std::string> sprites;
};

// An atlas that is missing or malformed has no sprites: the asset build reports it.
Atlas ReadAtlas(const fs::path& file) {
  Atlas atlas;
  std::string text;
  if (!ReadText(file, text)) return atlas;
  // With exceptions turned off, malformed text gives a discarded value. That is no object, so the
  // next test covers both cases.
  const platform::AssetJson json = platform::AssetJson::parse(text, nullptr, false);
  if (!json.is_object()) return atlas;
  // Operator[] on a const JSON value needs the key to exist, so contains has to be tested first.
  if (json.contains("name") && json["name"].is_string()) atlas.name = json["name"].get<std::string>();
  if (!json.contains("sprites") || !json["sprites"].is_array()) return atlas;
  for (const auto& sprite : json["sprites"])
    if (sprite.is_object() && sprite.contains("name") && sprite["name"].is_string())
      atlas.sprites.insert(sprite["name"].get<std::string>());
  return atlas;
}

// The keys every kind of target is checked against, read once.
class ContentKeys {
 public:
  explicit ContentKeys(fs::path contentDir) : root_(std::move(contentDir)) {}

  // Sets are fetched inside the switch, so a kind that no reference uses costs no file reading.
  // Sprite and Row targets need a scope that is not null, since it is turned into a std::string on
  // the way to the lookup.
  bool Has(const ReferenceTarget& target, const std::string& key) {
    switch (target.kind) {
      case ReferenceKind::Text:
        return Texts().contains(key);
      case ReferenceKind::Sprite:
        return Sprites(target.scope).contains(key);
      case ReferenceKind::Sound:
        return Sounds().contains(key);
      case ReferenceKind::Skeleton:
        return Files("spine", "spine/", true).contains(key);
      case ReferenceKind::MapTemplate:
        return Files("maps", "map/", false).contains(key);
      case ReferenceKind::Row:
        return RowKeys(target.scope, target.keyColumn).contains(key);
      case ReferenceKind::Goods: {
        int64_t value = 0;
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
        // The whole text must be a number: "12" passes, while "12a" stops before the end and an
        // empty key gives an error code. The number must then be the value of a GoodsType member.
        if (ec != std::errc() || end != key.data() + key.size()) return false;
        for (const platform::EnumMemberView& member : platform::EnumViewOf<GoodsType>().members)
          if (member.value == value) return true;
        return false;
      }
    }
    return false;
  }

  // The reference stays valid while other tables are loaded, because std::map does not move its
  // elements. CheckTables relies on this: it holds one table while Has may add more. A file that
  // cannot be read is stored as an empty table and not tried again.
  const Csv& Table(const std::string& address) {
    auto it = tables_.find(address);
    if (it == tables_.end()) it = tables_.emplace(address, ReadCsv(root_ / "tables" / (address + ".csv"))).first;
    return it->second;
  }

 private:
  const std::set<std::string>& Texts() {
    // An empty optional means not read yet, while an empty set means read with nothing found.
    // Creating the set before the loop keeps a folder without keys from being scanned at every
    // call.
    if (!texts_) {
      texts_.emplace();
      for (const fs::path& file : FilesWith(root_ / "texts", ".csv", false)) {
        const Csv csv = ReadCsv(file);
        for (const auto& row : csv.rows)
          if (!row.empty()) texts_->insert(row[0]);
      }
    }
    return *texts_;
  }

  const std::set<std::string>& Sounds() {
    if (!sounds_) {
      sounds_.emplace();
      const Csv csv = ReadCsv(root_ / "sounds" / "clips.csv");
      for (const auto& row : csv.rows)
        if (!row.empty()) sounds_->insert(row[0]);
    }
    return *sounds_;
  }

  // The cache is keyed by folder alone, so a folder must be asked for with the same prefix and
  // recursive flag each time, as Has does. A file "maps/a.json" is stored as "map/a".
  const std::set<std::string>& Files(const char* folder, const char* prefix, bool recursive) {
    auto it = files_.find(folder);
    if (it == files_.end()) {
      std::set<std::string> addresses;
      for (const fs::path& file : FilesWith(root_ / folder, ".json", recursive))
        addresses.insert(prefix + RelativeStem(file, root_ / folder));
      it = files_.emplace(folder, std::move(addresses)).first;
    }
    return it->second;
  }

  // The sprites of atlas "atlas/<path>", of every atlas under a scope ending in "/", or of the
  // atlases whose own name is the scope.
  const std::set<std::string>& Sprites(const std::string& scope) {
    // The scope exactly as given is the cache key, and the result is stored even when it is empty,
    // so a scope that matches no atlas is resolved only once.
    auto it = sprites_.find(scope);
    if (it != sprites_.end()) return it->second;
    std::set<std::string> names;
    if (IsAtlasName(scope)) {
      // Several atlas files may carry the same name. Their sprites are united, so a sprite found
      // in one of them is enough.
      for (const Atlas& atlas : Atlases())
        if (atlas.name == scope) names.insert(atlas.sprites.begin(), atlas.sprites.end());
      return sprites_.emplace(scope, std::move(names)).first->second;
    }
    // "atlas/ui/" leaves "ui/" and takes each atlas file below that folder, while "atlas/ui/main"
    // leaves "ui/main" and reads only "atlas/ui/main.json".
    const std::string inside = scope.substr(std::string_view(kAtlasRoot).size());
    std::vector<fs::path> atlases;
    if (scope.ends_with('/'))
      atlases = FilesWith(root_ / "atlas" / inside, ".json", true);
    else
      atlases.push_back(root_ / "atlas" / (inside + ".json"));
    for (const fs::path& file : atlases) names.merge(ReadAtlas(file).sprites);
    return sprites_.emplace(scope, std::move(names)).first->second;
  }

  // A lookup by name has to open every atlas file, as the name stands inside it. The parsed list
  // is therefore kept and shared by all scopes that are names.
  const std::vector<Atlas>& Atlases() {
    if (!atlases_) {
      atlases_.emplace();
      for (const fs::path& file : FilesWith(root_ / "atlas", ".json", true)) atlases_->push_back(ReadAtlas(file));
    }
    return *atlases_;
  }

  const std::set<std::string>& RowKeys(const std::string& table, const char* keyColumn) {
    // A null keyColumn means the first column and gives an id ending in a dot, such as "items.",
    // which keeps it apart from the sets made for named columns of the same table.
    const std::string id = table + "." + (keyColumn != nullptr ? keyColumn : "");
    auto it = rowKeys_.find(id);
    if (it != rowKeys_.end()) return it->second;
    std::set<std::string> keys;
    const Csv& csv = Table(table);
    size_t column = 0;
    // A column missing from the header yields the header's length as index. Rows no longer than
    // the header then add no key, so lookups fail instead of falling back to another column.
    if (keyColumn != nullptr)
      column = static_cast<size_t>(std::find(csv.header.begin(), csv.header.end(), keyColumn) - csv.header.begin());
    for (const auto& row : csv.rows)
      if (column < row.size()) keys.insert(row[column]);
    return rowKeys_.emplace(id, std::move(keys)).first->second;
  }

  fs::path root_;
  // These caches are filled on demand and never cleared. References handed out stay valid as long
  // as this object lives, and a file changed after its first reading is not noticed.
  std::optional<std::set<std::string>> texts_;
  std::optional<std::set<std::string>> sounds_;
  std::map<std::string, std::set<std::string>> files_;
  std::map<std::string, std::set<std::string>> sprites_;
  std::optional<std::vector<Atlas>> atlases_;
  std::map<std::string, std::set<std::string>> rowKeys_;
  std::map<std::string, Csv> tables_;
};

// The text is used in messages and also in the id by which Findings groups warnings. Two targets
// described alike therefore share one warning within a file.
std::string Describe(const ReferenceTarget& target) {
  switch (target.kind) {
    case ReferenceKind::Text:
      return "text key";
    case ReferenceKind::Sprite:
      return std::string(IsAtlasName(target.scope) ? "sprite of atlas " : "sprite of ") + target.scope;
    case ReferenceKind::Sound:
      return "sound clip";
    case ReferenceKind::Skeleton:
      return "skeleton";
    case ReferenceKind::MapTemplate:
      return "map template";
    case ReferenceKind::Row:
      return std::string(target.scope) + " row";
    case ReferenceKind::Goods:
      return "goods type";
  }
  return {};
}

// The CSV reader reads the text "null" as the empty text.
bool NamesNothing(const ReferenceTarget& target, const std::string& value) {
  if (value.empty() || value == "null") return true;
  // Zero stands for no reference only where the value is a row or goods number. A "0" meant as a
  // text key or a sprite is still looked up.
  return (target.kind == ReferenceKind::Row || target.kind == ReferenceKind::Goods) && value == "0";
}

// The names one cell holds.
std::vector<std::string> CellNames(const std::string& cell, CellValues values) {
  // In the bracketed form only groups starting with "item" count, and their second part is the
  // name. "[item,12,3][gold,5]" gives just "12". A group with no closing bracket ends the scan,
  // and the names found before it are kept.
  if (values == CellValues::Whole) return {cell};
  std::vector<std::string> names;
  size_t open = cell.find('[');
  while (open != std::string::npos) {
    const size_t close = cell.find(']', open);
    if (close == std::string::npos) break;
    std::vector<std::string> parts;
    for (std::string_view part : csv_text::SplitCells(std::string_view(cell).substr(open + 1, close - open - 1)))
      parts.push_back(Trim(part));
    if (parts.size() >= 2 && parts[0] == "item") names.push_back(parts[1]);
    // The search resumes at the closing bracket, so a second "[" inside a group does not start a
    // group of its own.
    open = cell.find('[', close);
  }
  return names;
}

// Collects the problems. Warnings are listed once per file and kind: at the first place, with every
// key missed, each once with the column or field that first names it.
class Findings {
 public:
  // line: 0 for a template; detail: "column c: row r" or "node n: Component.field"; column: the
  // detail without its row or node.
  void Add(ReferenceSeverity severity, const std::string& file, int line, const std::string& detail,
           const std::string& column, const ReferenceTarget& target, const std::string& key) {
    const std::string place = line > 0 ? file + ":" + std::to_string(line) : file;
    // Errors are kept one by one in the order found, so the same missing key is listed again at
    // each place that uses it. Only warnings are grouped.
    if (severity == ReferenceSeverity::Error) {
      errors_.push_back(place + ": error: " + detail + ": no " + Describe(target) + " \"" + key + "\"");
      return;
    }
    const std::string id = file + "\n" + Describe(target);
    // emplace leaves an existing entry as it is, so the head keeps the place of the first miss,
    // and later misses only add keys.
    auto [it, added] = warnings_.emplace(id, Warning{place + ": warning: no " + Describe(target) + " for", {}, {}});
    if (added) order_.push_back(id);
    if (it->second.seen.insert(key).second) it->second.keys.push_back("\"" + key + "\" (" + column + ")");
  }

  // Appends to messages without clearing them, errors first. Warnings alone still give true, so
  // they do not fail the check.
  bool Flush(std::vector<std::string>& messages) const {
    messages.insert(messages.end(), errors_.begin(), errors_.end());
    for (const std::string& id : order_) {
      const Warning& warning = warnings_.at(id);
      std::string text = warning.head;
      // The head ends in "for", and the keys follow it. Two misses give: t.csv:4: warning: no text
      // key for "a" (column name), "b" (column note).
      for (size_t i = 0; i < warning.keys.size(); ++i) text += (i == 0 ? " " : ", ") + warning.keys[i];
      messages.push_back(std::move(text));
    }
    return errors_.empty();
  }

 private:
  // seen holds the bare keys beside the formatted ones, because the text in keys also names the
  // column. Without it, one key missed in two columns would be listed twice.
  struct Warning {
    std::string head;
    std::vector<std::string> keys;
    std::set<std::string> seen;
  };
  std::vector<std::string> errors_;
  std::map<std::string, Warning> warnings_;
  // The map sorts by id, so this list keeps the order in which the warnings first came up.
  std::vector<std::string> order_;
};

void CheckTables(ContentKeys& keys, const std::vector<ColumnReference>& references, Findings& findings) {
  for (const ColumnReference& reference : references) {
    const Csv& csv = keys.Table(reference.table);
    // If the condition column is not in the header, when ends up as the header's length. Rows no
    // longer than the header then fail the size test below and are skipped, so the reference is
    // not applied to them unconditionally.
    size_t when = csv.header.size();
    if (reference.whenColumn != nullptr)
      when = static_cast<size_t>(std::find(csv.header.begin(), csv.header.end(), reference.whenColumn) -
                                 csv.header.begin());
    // One pattern can cover several columns, so the loop goes on after a match: "reward#" takes
    // both "reward1" and "reward2". A table that could not be read has an empty header and is
    // passed over here.
    for (size_t column = 0; column < csv.header.size(); ++column) {
      if (!ColumnMatches(reference.column, csv.header[column])) continue;
      for (size_t r = 0; r < csv.rows.size(); ++r) {
        const std::vector<std::string>& row = csv.rows[r];
        if (column >= row.size()) continue;
        if (reference.whenColumn != nullptr && (when >= row.size() || !OneOf(row[when], reference.whenValues)))
          continue;
        for (const std::string& name : CellNames(row[column], reference.values)) {
          if (NamesNothing(reference.target, name)) continue;
          // The target's address function, if there is one, turns the written name into the key to
          // look up. An empty result means there is nothing to check.
          const std::string key = reference.target.address != nullptr ? reference.target.address(name) : name;
          if (key.empty() || keys.Has(reference.target, key)) continue;
          const std::string where = "column " + csv.header[column];
          findings.Add(reference.severity, csv.path.generic_string(), csv.lines[r],
                       where + ": row " + (row.empty() ? std::string() : row[0]), where, reference.target, key);
        }
      }
    }
  }
}

// The values at field ("a.b", "a[]", "a[].b") of object, each with the object that holds it.
void FieldValues(const platform::AssetJson& object, std::string_view field,
                 std::vector<std::pair<const platform::AssetJson*, const platform::AssetJson*>>& out) {
  // A step that meets something other than an object, or a missing field, adds nothing and is no
  // problem. The pointers put in out lead into the JSON passed in, so that value must outlive
  // them.
  if (!object.is_object()) return;
  // For "list[].icon" the dot is at 6 and the step "list[]" becomes "list". Each element is then
  // searched for "icon", and the element itself is recorded as the holder. For a plain "list[]"
  // the holder is the object that contains the array.
  const size_t dot = field.find('.');
  std::string_view step = field.substr(0, dot);
  const bool each = step.ends_with("[]");
  if (each) step.remove_suffix(2);
  const auto it = object.find(std::string(step));
  if (it == object.end()) return;
  std::vector<const platform::AssetJson*> values;
  if (each) {
    if (!it->is_array()) return;
    for (const auto& element : *it) values.push_back(&element);
  } else {
    values.push_back(&*it);
  }
  for (const platform::AssetJson* value : values) {
    if (dot == std::string_view::npos)
      out.emplace_back(value, &object);
    else
      FieldValues(*value, field.substr(dot + 1), out);
  }
}

// Handles a node's own components first and then its children, passing the joined names down so
// that a message can say where the node is, such as "root/panel/icon".
void CheckNode(ContentKeys& keys, const std::vector<TemplateReference>& references, const platform::AssetJson& node,
               const std::string& file, const std::string& path, Findings& findings) {
  if (!node.is_object()) return;
  const std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "";
  const std::string here = path.empty() ? name : path + "/" + name;
  if (const auto components = node.find("components"); components != node.end() && components->is_array()) {
    for (const auto& component : *components) {
      if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) continue;
      const std::string type = component["type"].get<std::string>();
      // There is no stop after a match, since several references may name different fields of the
      // same component type.
      for (const TemplateReference& reference : references) {
        if (type != reference.component) continue;
        std::vector<std::pair<const platform::AssetJson*, const platform::AssetJson*>> values;
        FieldValues(component, reference.field, values);
        for (const auto& [value, holder] : values) {
          if (!value->is_string()) continue;
          // The holder is the innermost object around the value, so for a field inside a list the
          // excluding field is looked for in the same element and not on the component.
          if (reference.unlessField != nullptr && holder->contains(reference.unlessField)) continue;
          const std::string text = value->get<std::string>();
          if (NamesNothing(reference.target, text)) continue;
          // A copy, because the scope may be replaced for this one value and the declared
          // reference serves other nodes too.
          ReferenceTarget target = reference.target;
          // Declared outside the block below because target.scope may point into this string, and
          // the target is used until the finding is added.
          std::string atlas;
          if (reference.atlasField != nullptr && component.contains(reference.atlasField) &&
              component[reference.atlasField].is_string()) {
            atlas = component[reference.atlasField].get<std::string>();
            target.scope = atlas.c_str();
          }
          // Has cannot take a null scope, and an empty one names no atlas. An atlas field that is
          // present but empty replaces the default scope and ends here as well.
          if (target.kind == ReferenceKind::Sprite && (target.scope == nullptr || *target.scope == '\0')) continue;
          const std::string key = target.address != nullptr ? target.address(text) : text;
          // A field whose default atlas is a name holds a name too: an address finds no atlas at run time.
          const bool addressForName = target.kind == ReferenceKind::Sprite && !atlas.empty() &&
                                      reference.target.scope != nullptr && IsAtlasName(reference.target.scope) &&
                                      !IsAtlasName(atlas);
          // When addressForName is set the lookup is left out, so the value is reported even if
          // the sprite exists under that address.
          if (key.empty() || (!addressForName && keys.Has(target, key))) continue;
          const std::string field = type + "." + reference.field;
          findings.Add(reference.severity, file, 0, "node " + here + ": " + field, field, target, key);
        }
      }
    }
  }
  if (const auto children = node.find("children"); children != node.end() && children->is_array())
    for (const auto& child : *children) CheckNode(keys, references, child, file, here, findings);
}

void CheckTemplates(ContentKeys& keys, const fs::path& contentDir, const std::vector<TemplateReference>& references,
                    Findings& findings) {
  // Picks the references for one folder. One without a folder applies to both templates and maps,
  // and choosing here spares CheckNode from testing the folder at every component.
  const auto of = [&references](std::string_view folder) {
    std::vector<TemplateReference> chosen;
    for (const TemplateReference& reference : references)
      if (reference.folder == nullptr || reference.folder == folder) chosen.push_back(reference);
    return chosen;
  };
  const std::vector<TemplateReference> templates = of("templates");
  const std::vector<TemplateReference> maps = of("maps");
  // Templates as the game reads them, expanded; one that does not expand is the template build's to
  // report.
  std::vector<ExpandedTemplate> expanded;
  std::vector<std::string> ignored;
  ExpandTemplates(contentDir / "templates", expanded, ignored);
  for (const ExpandedTemplate& file : expanded)
    CheckNode(keys, templates, file.tree, file.source.generic_string(), "", findings);
  for (const fs::path& file : FilesWith(contentDir / "maps", ".json", false)) {
    std::string text;
    if (!ReadText(file, text)) continue;
    // A malformed template is the template reader's to report.
    const platform::AssetJson json = platform::AssetJson::parse(text, nullptr, false);
    // Valid JSON that is not an object passes this test, but CheckNode returns at once for it.
    if (json.is_discarded()) continue;
    CheckNode(keys, maps, json, file.generic_string(), "", findings);
  }
}

// The names at the declared field of a data asset.
std::vector<std::string> AssetNames(const platform::AssetJson& asset, const DataAssetReference& reference) {
  std::vector<std::pair<const platform::AssetJson*, const platform::AssetJson*>> values;
  FieldValues(asset, reference.field, values);
  std::string prefix;
  if (reference.prefixField != nullptr && asset.contains(reference.prefixField) &&
      asset[reference.prefixField].is_string())
    prefix = asset[reference.prefixField].get<std::string>();
  std::vector<std::string> names;
  for (const auto& [value, holder] : values) {
    if (!value->is_string()) continue;
    const std::string text = value->get<std::string>();
    if (reference.values == AssetValues::Whole) {
      names.push_back(text);
      continue;
    }
    // The game keys its names by byte; a name is made once per character.
    std::set<char> seen;
    // With the prefix "num_" and the text "1001" this gives "num_1" and "num_0". The set is new
    // for each value, so a character used in two values gives its name twice. Without a prefix
    // field the names are the single characters.
    for (char c : text)
      if (seen.insert(c).second) names.push_back(prefix + c);
  }
  return names;
}

void CheckDataAssets(ContentKeys& keys, const fs::path& contentDir, const std::vector<DataAssetReference>& references,
                     Findings& findings) {
  // Several references may read the same asset, so it is parsed once. An entry holding no value
  // records a failed reading, which keeps the file from being tried again for the next reference.
  std::map<std::string, std::optional<platform::AssetJson>> assets;
  for (const DataAssetReference& reference : references) {
    auto it = assets.find(reference.asset);
    if (it == assets.end()) {
      std::optional<platform::AssetJson> asset;
      std::string text;
      // A missing or malformed asset is the asset loader's to report.
      if (ReadText(contentDir / (std::string(reference.asset) + ".json"), text)) {
        platform::AssetJson json = platform::AssetJson::parse(text, nullptr, false);
        if (!json.is_discarded()) asset = std::move(json);
      }
      it = assets.emplace(reference.asset, std::move(asset)).first;
    }
    if (!it->second) continue;
    const std::string file = (contentDir / (std::string(reference.asset) + ".json")).generic_string();
    for (const std::string& name : AssetNames(*it->second, reference)) {
      if (NamesNothing(reference.target, name)) continue;
      const std::string key = reference.target.address != nullptr ? reference.target.address(name) : name;
      if (key.empty() || keys.Has(reference.target, key)) continue;
      const std::string field = std::string("field ") + reference.field;
      findings.Add(reference.severity, file, 0, field, field, reference.target, key);
    }
  }
}

// Every label of a sprite library names an atlas by its own name and a sprite of it.
void CheckSpriteLibraries(ContentKeys& keys, const fs::path& contentDir, Findings& findings) {
  // A missing field or one of another type gives empty text, which the innermost loop takes as
  // nothing to check. The tests run in this order because each relies on the one before it.
  const auto text = [](const platform::AssetJson& object, const char* field) {
    return object.is_object() && object.contains(field) && object[field].is_string() ? object[field].get<std::string>()
                                                                                      : std::string();
  };
  // The pointer leads into the parsed file, so it is good only while json below is alive, which
  // covers the nested loops.
  const auto array = [](const platform::AssetJson& object, const char* field) -> const platform::AssetJson* {
    return object.is_object() && object.contains(field) && object[field].is_array() ? &object[field] : nullptr;
  };
  for (const fs::path& file : FilesWith(contentDir / "sprite_library", ".json", true)) {
    std::string content;
    if (!ReadText(file, content)) continue;
    // A malformed library is the library reader's to report.
    const platform::AssetJson json = platform::AssetJson::parse(content, nullptr, false);
    const platform::AssetJson* sets = array(json, "list");
    if (sets == nullptr) continue;
    for (const auto& set : *sets) {
      const platform::AssetJson* categories = array(set, "categories");
      if (categories == nullptr) continue;
      for (const auto& category : *categories) {
        const platform::AssetJson* labels = array(category, "labels");
        if (labels == nullptr) continue;
        for (const auto& label : *labels) {
          const std::string atlas = text(label, "atlas");
          const std::string sprite = text(label, "sprite");
          if (atlas.empty() || sprite.empty()) continue;
          // The target only points at the text of atlas, so that string has to stay alive until
          // the finding has been added.
          const ReferenceTarget target{ReferenceKind::Sprite, atlas.c_str()};
          if (keys.Has(target, sprite)) continue;
          const std::string where =
              "label " + text(set, "name") + "/" + text(category, "name") + "/" + text(label, "name");
          findings.Add(ReferenceSeverity::Error, file.generic_string(), 0, where, where, target, sprite);
        }
      }
    }
  }
}

}  // namespace

// "#" stands for one or more digits and "*" for any rest, but only as the last character;
// elsewhere "*" is compared literally. "item#_id" matches "item12_id", where h moves from 4 to 6
// over the digits, but not "item_id". As "#" takes every digit it meets, a digit written right
// after it in the pattern can never match.
bool ColumnMatches(std::string_view pattern, std::string_view header) {
  size_t h = 0;
  for (size_t p = 0; p < pattern.size(); ++p) {
    // Returns before looking at the header again, so "name*" also matches plain "name".
    if (pattern[p] == '*' && p + 1 == pattern.size()) return true;
    if (pattern[p] == '#') {
      const size_t start = h;
      while (h < header.size() && header[h] >= '0' && header[h] <= '9') ++h;
      if (h == start) return false;
    } else {
      if (h >= header.size() || header[h] != pattern[p]) return false;
      ++h;
    }
  }
  // Header characters left over mean no match: "id" does not accept "id2".
  return h == header.size();
}

// The order of the passes sets the order of the messages but not the result. All four share one
// ContentKeys, so a set loaded for one pass is reused by the next.
bool CheckContentReferences(const std::string& contentDir, const std::vector<ColumnReference>& columns,
                            const std::vector<TemplateReference>& templates,
                            const std::vector<DataAssetReference>& assets, std::vector<std::string>& messages) {
  ContentKeys keys{fs::path(contentDir)};
  Findings findings;
  CheckTables(keys, columns, findings);
  CheckTemplates(keys, fs::path(contentDir), templates, findings);
  CheckDataAssets(keys, fs::path(contentDir), assets, findings);
  CheckSpriteLibraries(keys, fs::path(contentDir), findings);
  return findings.Flush(messages);
}

// Gives an empty list for the data assets, so that pass finds nothing to do. Sprite libraries are
// still checked, as they need no declared references.
bool CheckContentReferences(const std::string& contentDir, const std::vector<ColumnReference>& columns,
                            const std::vector<TemplateReference>& templates, std::vector<std::string>& messages) {
  return CheckContentReferences(contentDir, columns, templates, {}, messages);
}

// Runs the check with the declared reference lists, where the other overloads let the caller
// supply its own.
bool CheckContentReferences(const std::string& contentDir, std::vector<std::string>& messages) {
  return CheckContentReferences(contentDir, ColumnReferences(), TemplateReferences(), DataAssetReferences(), messages);
}

}  // namespace tools
