/*
 * Holds a process-wide console of named properties and actions, created on the first Current()
 * call while enabled. Callers register entries, then list, read, set or invoke them by name, with
 * the work done by the functions stored in each entry. Disabling destroys the console with its
 * entries and listeners.
 */
#include "platform/services/developer_console.h"

#include <algorithm>
#include <cstdlib>
#include <utility>


namespace platform {
namespace {

struct ConsoleState {
  bool enabled = false;
  std::unique_ptr<DeveloperConsole> console;
};

ConsoleState& State() {
  static ConsoleState state;
  return state;
}

// A number property's value within its range; texts that are no number pass to the setter.
bool InRange(const ConsoleEntry& entry, const std::string& value) {
  // With limits 0 and 10, "10" passes and "10.5" is refused. "10x" is not fully consumed by
  // strtod, so it goes to the setter to judge.
  if (!entry.minimum && !entry.maximum) return true;
  char* end = nullptr;
  const double number = std::strtod(value.c_str(), &end);
  if (value.empty() || end == nullptr || *end != '\0') return true;
  if (entry.minimum && number < *entry.minimum) return false;
  if (entry.maximum && number > *entry.maximum) return false;
  return true;
}

}  // namespace

void DeveloperConsole::SetEnabled(bool enabled) {
  State().enabled = enabled;
  // Pointers obtained from Current() dangle after this, and enabling again starts with an empty
  // console.
  if (!enabled) State().console.reset();
}

bool DeveloperConsole::enabled() { return State().enabled; }

DeveloperConsole* DeveloperConsole::Current() {
  ConsoleState& state = State();
  if (!state.enabled) return nullptr;
  if (!state.console) state.console = std::make_unique<DeveloperConsole>();
  return state.console.get();
}

void DeveloperConsole::Reset() { State() = ConsoleState{}; }

void DeveloperConsole::Register(ConsoleEntry entry) {
  // A name stays unique: registering it again replaces the entry in its old place.
  auto same = std::find_if(entries_.begin(), entries_.end(), [&](const ConsoleEntry& e) { return e.name == entry.name; });
  if (same != entries_.end())
    *same = std::move(entry);
  else
    entries_.push_back(std::move(entry));
}

std::vector<const ConsoleEntry*> DeveloperConsole::Listing() const {
  std::vector<const ConsoleEntry*> listing;
  for (const ConsoleEntry& entry : entries_) listing.push_back(&entry);
  std::stable_sort(listing.begin(), listing.end(), [](const ConsoleEntry* a, const ConsoleEntry* b) {
    // Lower sortOrder first, then name: (2, a), (1, z), (1, b) lists as b, z, a. The pointers
    // refer to the console's own entries and must not outlive it.
    return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->name < b->name;
  });
  return listing;
}

const ConsoleEntry* DeveloperConsole::Find(const std::string& name) const {
  for (const ConsoleEntry& entry : entries_)
    if (entry.name == name) return &entry;
  return nullptr;
}

std::optional<std::string> DeveloperConsole::Get(const std::string& name) const {
  const ConsoleEntry* entry = Find(name);
  // An unknown name, an action and a property without a getter all give nullopt.
  if (entry == nullptr || entry->kind != ConsoleEntryKind::Property || !entry->get) return std::nullopt;
  return entry->get();
}

bool DeveloperConsole::Set(const std::string& name, const std::string& value) {
  const ConsoleEntry* entry = Find(name);
  if (entry == nullptr || entry->kind != ConsoleEntryKind::Property || !entry->set) return false;
  if (!InRange(*entry, value)) return false;
  // False can also come from the setter itself, so it does not tell a refused value from an
  // unknown or read-only name.
  return entry->set(value);
}

bool DeveloperConsole::Invoke(const std::string& name) {
  const ConsoleEntry* entry = Find(name);
  if (entry == nullptr || entry->kind != ConsoleEntryKind::Action || !entry->invoke) return false;
  entry->invoke();
  return true;
}

void DeveloperConsole::AddPropertyChangedListener(PropertyChanged listener) {
  // Empty functions are dropped, since calling one would throw.
  if (listener) listeners_.push_back(std::move(listener));
}

void DeveloperConsole::RaisePropertyChanged(const std::string& name) {
  // Copied: a listener may add another.
  const std::vector<PropertyChanged> listeners = listeners_;
  // A listener added during this loop first hears the next change.
  for (const PropertyChanged& listener : listeners) listener(name);
}

}  // namespace platform
