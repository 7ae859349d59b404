#pragma once
// The stand-in for the in-game developer console: it lists the entries an options object registers
// (properties with a type, increment, range and sort order, and actions), reads and sets properties
// and invokes actions by name, and tells its listeners when a property changed. It exists only with
// the developer switch on (a setting, off by default): it hands the playing account goods and
// powers. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class ConsoleEntryKind { Property, Action };

struct ConsoleEntry {
  std::string name;
  std::string displayName;
  ConsoleEntryKind kind = ConsoleEntryKind::Action;
  // The property's value type ("bool", "uint", "int", an enumeration's name); empty for actions.
  std::string type;
  double increment = 1.0;
  std::optional<double> minimum;
  std::optional<double> maximum;
  int sortOrder = 0;
  // A property's value as text; its setter answers false for a value it does not take.
  std::function<std::string()> get;
  std::function<bool(const std::string&)> set;
  // An action.
  std::function<void()> invoke;
};

class DeveloperConsole {
 public:
  using PropertyChanged = std::function<void(const std::string& name)>;

  // The developer switch.
  static void SetEnabled(bool enabled);
  static bool enabled();
  // The console; nullptr with the switch off.
  static DeveloperConsole* Current();
  // Forgets the console and its entries, and switches it off (tests).
  static void Reset();

  // A second entry of the same name replaces the first.
  void Register(ConsoleEntry entry);
  // By sort order, then name.
  std::vector<const ConsoleEntry*> Listing() const;
  const ConsoleEntry* Find(const std::string& name) const;
  std::optional<std::string> Get(const std::string& name) const;
  // False for an unknown name, an action, a value out of range or one the setter refuses.
  bool Set(const std::string& name, const std::string& value);
  // False for an unknown name or a property.
  bool Invoke(const std::string& name);

  void AddPropertyChangedListener(PropertyChanged listener);
  void RaisePropertyChanged(const std::string& name);

 private:
  std::vector<ConsoleEntry> entries_;
  std::vector<PropertyChanged> listeners_;
};

}  // namespace platform
