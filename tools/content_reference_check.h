#pragma once
// The data build's check of what content refers to across files: the text keys, sprites, sound
// clips, skeletons, map templates and table rows that a table cell or a template field names must
// exist. Which cells and fields hold references is declared once, in content_references.cpp.
#include <string>
#include <string_view>
#include <vector>

namespace tools {

enum class ReferenceKind {
  Text,         // a key of the text tables (content/texts/*.csv)
  Sprite,       // a sprite of an atlas (content/atlas/); scope is the atlas address ("atlas/..."), a
                // folder ending in "/" for any atlas under it, or an atlas's own name ("ui_common")
  Sound,        // an audio clip address (content/sounds/clips.csv)
  Skeleton,     // a skeleton address (content/spine/)
  MapTemplate,  // a map template address (content/maps/)
  Row,          // a row of the table named by scope, found by keyColumn (the first column if none)
  Goods,        // a value of the goods enumeration
};

// How a cell or field names its target. The address turns a name into the address the game asks
// for (the game's own address rules); none means the name is the address.
using AddressOf = std::string (*)(std::string_view name);

struct ReferenceTarget {
  ReferenceKind kind;
  const char* scope = nullptr;
  const char* keyColumn = nullptr;
  AddressOf address = nullptr;
};

enum class ReferenceSeverity {
  Error,    // a dangling reference fails the build
  Warning,  // the game copes without the target; one warning per file lists each missing key once
};

// How the references are read out of a cell.
enum class CellValues {
  Whole,         // the cell is one name; an empty cell, "null" (read as empty) and, for rows and
                 // goods, "0" name nothing
  ProductItems,  // "[item,N,count][wealth,Gold,n]...": the N of every "item" entry
};

struct ColumnReference {
  const char* table;   // the CSV's address under content/tables
  // Its header; "#" stands for a number ("drop#": drop1, drop2, ...), a final "*" for any rest.
  const char* column;
  ReferenceTarget target;
  ReferenceSeverity severity = ReferenceSeverity::Error;
  // Only rows whose whenColumn holds one of whenValues ("A|B") refer; none: every row.
  const char* whenColumn = nullptr;
  const char* whenValues = nullptr;
  CellValues values = CellValues::Whole;
};

struct TemplateReference {
  const char* component;  // the component's type name
  // The field: "a", "a.b", "a[]" (every element) or "a[].b".
  const char* field;
  ReferenceTarget target;
  ReferenceSeverity severity = ReferenceSeverity::Error;
  // Sprite: the component field that names the atlas (address or own name); a component without
  // it looks in the target's scope, or names nothing when the target has none.
  const char* atlasField = nullptr;
  const char* unlessField = nullptr;  // no reference when the object holding the field has this one
  const char* folder = nullptr;       // only the templates of this content folder ("maps") refer so
};

// How the references are read out of a data asset's field.
enum class AssetValues {
  Whole,          // the text is one name
  EachCharacter,  // every character of the text makes a name: prefixField's text + the character
};

// A field of a data asset (content/ui_data, content/game_data) that names something.
struct DataAssetReference {
  const char* asset;  // the asset's address under content, without ".json": "ui_data/item_frame"
  const char* field;  // "a", "a.b", "a[]" (every element) or "a[].b"
  ReferenceTarget target;
  ReferenceSeverity severity = ReferenceSeverity::Error;
  AssetValues values = AssetValues::Whole;
  const char* prefixField = nullptr;  // EachCharacter: the top-level field whose text leads each name
};

// Whether a CSV header matches a declared column: "#" stands for one or more digits, a final "*"
// for any rest.
bool ColumnMatches(std::string_view pattern, std::string_view header);

// The declared references (content_references.cpp).
std::vector<ColumnReference> ColumnReferences();
std::vector<TemplateReference> TemplateReferences();
std::vector<DataAssetReference> DataAssetReferences();

// Checks every declared reference of the content folder: the tables of content/tables, the
// templates of content/templates (expanded, template_build.h) and content/maps, the data assets, and
// the atlas and sprite of every label of the sprite libraries (content/sprite_library). Errors go to
// messages as "file:line: error: column c: row r: reason" (templates: "file: error: node n: reason",
// data assets: "file: error: field f: reason", libraries: "file: error: label set/category/label:
// reason"), warnings as "file:line: warning: no <kind> for "key" (column c), ..." once per file and
// kind. False when an error was found.
bool CheckContentReferences(const std::string& contentDir, std::vector<std::string>& messages);
bool CheckContentReferences(const std::string& contentDir, const std::vector<ColumnReference>& columns,
                            const std::vector<TemplateReference>& templates, std::vector<std::string>& messages);
bool CheckContentReferences(const std::string& contentDir, const std::vector<ColumnReference>& columns,
                            const std::vector<TemplateReference>& templates,
                            const std::vector<DataAssetReference>& assets, std::vector<std::string>& messages);

}  // namespace tools
