#pragma once
// Registry of live battle objects, reached by runtime id and updated once per pass.
//
// Both tables are kept sorted by id, so every walk (the pass, GetAll, Find) goes in id order. Objects
// registered during or between passes wait in the pending table until the end of the next pass;
// finished objects leave at the end of the pass. An object unregistered while the pass walks the
// table is only marked, and the table is compacted when the walk is over.
#include <algorithm>
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/i_manager.h"
#include "core/id_generator.h"
#include "core/log_util.h"
#include "core/mono_singleton.h"
#include "core/type_name.h"
#include "platform/object.h"

// What the registry needs of an object: a scene object with a runtime id and an update that tells
// when it has finished. Which objects a registry holds is up to the floor that registers them.
template <class K>
concept RegistryObject = std::is_base_of_v<platform::Object, K> && requires(K& obj, const K& cobj, int id, float dt) {
  { cobj.RuntimeID() } -> std::convertible_to<int>;
  { cobj.HasValidRuntimeID() } -> std::convertible_to<bool>;
  obj.SetRuntimeID(id);
  { obj.OnUpdate(dt) } -> std::convertible_to<bool>;
  { cobj.name() } -> std::convertible_to<std::string>;
};

template <class K, class T>
class Manager : public MonoSingleton<T>, public IManager {
  static_assert(RegistryObject<K>, "registered objects have a runtime id and an update");

 public:
  static constexpr int NoRuntimeID = -1;

  void Play() override { isPause = false; }
  void Pause() override { isPause = true; }
  bool IsPause() const { return isPause; }

  // One update pass. An exception thrown by an object's update ends the pass there.
  void OnUpdate(float deltaTime) override {
    // A pass started from inside a pass is refused: the outer walk owns the table.
    if (isPause || walking) return;
    {
      WalkGuard guard(*this);
      for (size_t i = 0; i < objectTable.size(); ++i) {
        if (objectTable[i].removed) continue;
        const int id = objectTable[i].id;
        K* obj = objectTable[i].obj.Get();
        if (obj == nullptr) {
          finishList.push_back(id);
          continue;
        }
        if (obj->OnUpdate(deltaTime)) finishList.push_back(id);
        // The walk never inserts, so the entry stays put; an object freed by its own update is
        // not looked at again.
        if (K* still = objectTable[i].obj.Get()) UpdateCheck(still);
      }
      guard.Complete();
    }
    if (!addTable.empty()) {
      std::vector<Entry> pending;
      pending.swap(addTable);
      for (Entry& entry : pending) {
        auto it = LowerBound(objectTable, entry.id);
        if (it != objectTable.end() && it->id == entry.id) continue;
        objectTable.insert(it, std::move(entry));
      }
    }
    std::vector<int> finished;
    finished.swap(finishList);
    for (int id : finished) Unregist(id);
  }

  // Looks at each object after its update; nothing in the base.
  virtual void UpdateCheck(K* obj) { (void)obj; }

  virtual bool Regist(int registID, K* obj) {
    if (registID < 0) {
      LogUtil::Log(Describe(registID, obj) + " fail. because id is invalid");
      return false;
    }
    if (obj == nullptr) {
      LogUtil::Log(Describe(registID, obj) + " fail. because object is null");
      return false;
    }
    if (Live(registID) != nullptr || Pending(registID) != nullptr) {
      LogUtil::Log(Describe(registID, obj) + " fail. because id is duplicated!");
      return false;
    }
    // Re-registration under a new id frees the old one first. Only the same object's own entry
    // counts: an id left over from another registry must not evict someone else.
    if (obj->HasValidRuntimeID()) {
      const int oldID = obj->RuntimeID();
      const Entry* old = Live(oldID);
      if (old == nullptr) old = Pending(oldID);
      if (old != nullptr && old->obj.Get() == obj && !Unregist(oldID)) return false;
    }
    obj->SetRuntimeID(registID);
    addTable.insert(LowerBound(addTable, registID), Entry{platform::ObjectRef<K>(obj), registID, false});
    return true;
  }

  virtual bool Unregist(int runtimeID) {
    auto pending = Locate(addTable, runtimeID);
    if (pending != addTable.end()) {
      Release(*pending);
      addTable.erase(pending);
      return true;
    }
    auto live = Locate(objectTable, runtimeID);
    if (live != objectTable.end()) {
      Release(*live);
      if (walking)
        live->removed = true;
      else
        objectTable.erase(live);
      return true;
    }
    return false;
  }

  virtual void Clear() {
    finishList.clear();
    for (const Entry& e : objectTable)
      if (!e.removed) finishList.push_back(e.id);
    for (const Entry& e : addTable) finishList.push_back(e.id);
    std::vector<int> ids;
    ids.swap(finishList);
    for (int id : ids) Unregist(id);
    finishList.clear();
    addTable.clear();
    if (walking) {
      for (Entry& e : objectTable) e.removed = true;
    } else {
      objectTable.clear();
    }
  }

  // The live object of the id; with includeRegistAdd a pending one too.
  K* Get(int id, bool includeRegistAdd) const {
    if (const Entry* e = Live(id)) return e->obj.Get();
    if (includeRegistAdd)
      if (const Entry* e = Pending(id)) return e->obj.Get();
    return nullptr;
  }

  template <class C>
  C* Get(int id, bool includeRegistAdd) const {
    return dynamic_cast<C*>(Get(id, includeRegistAdd));
  }

  // The objects that are a C: live ones in id order, then (with includeRegistAdd) pending ones.
  template <class C>
  std::vector<C*> GetAll(bool includeRegistAdd) const {
    std::vector<C*> out;
    auto collect = [&out](const std::vector<Entry>& table) {
      for (const Entry& e : table)
        if (!e.removed)
          if (C* c = dynamic_cast<C*>(e.obj.Get())) out.push_back(c);
    };
    collect(objectTable);
    if (includeRegistAdd) collect(addTable);
    return out;
  }

  // The live objects that are a C, in id order, as GetAll lists them but without its copy: for the
  // per-step walks. The visit must not unregister, which would move the table under the walk.
  template <class C, class F>
  void ForEachLive(F&& visit) const {
    for (const Entry& e : objectTable)
      if (!e.removed)
        if (C* c = dynamic_cast<C*>(e.obj.Get())) visit(c);
  }

  // The first object that the predicate accepts, cast to C: a match that is not a C gives nullptr.
  template <class C>
  C* Find(const std::function<bool(K*)>& predicate, bool includeRegistAdd) const {
    auto search = [&predicate](const std::vector<Entry>& table) -> K* {
      for (const Entry& e : table) {
        if (e.removed) continue;
        K* obj = e.obj.Get();
        if (obj != nullptr && predicate(obj)) return obj;
      }
      return nullptr;
    };
    K* match = search(objectTable);
    if (match == nullptr && includeRegistAdd) match = search(addTable);
    return dynamic_cast<C*>(match);
  }

 protected:
  IDGenerator idGenerator;

 private:
  // 32 bytes: the walk indexes and sizes the table with shifts.
  struct Entry {
    platform::ObjectRef<K> obj;
    int id;
    bool removed;
  };

  // Marks the pass as walking the live table; compacts it afterwards, also when an update throws.
  class WalkGuard {
   public:
    explicit WalkGuard(Manager& m) : m_(m), finishedBefore_(m.finishList.size()) { m_.walking = true; }
    ~WalkGuard() {
      m_.walking = false;
      std::erase_if(m_.objectTable, [](const Entry& e) { return e.removed; });
      // A pass cut short by an exception leaves its objects live; they report again next pass.
      if (!complete_) m_.finishList.resize(finishedBefore_);
    }
    void Complete() { complete_ = true; }

   private:
    Manager& m_;
    size_t finishedBefore_;
    bool complete_ = false;
  };

  static typename std::vector<Entry>::iterator LowerBound(std::vector<Entry>& table, int id) {
    return std::lower_bound(table.begin(), table.end(), id, [](const Entry& e, int key) { return e.id < key; });
  }
  static typename std::vector<Entry>::const_iterator LowerBound(const std::vector<Entry>& table, int id) {
    return std::lower_bound(table.begin(), table.end(), id, [](const Entry& e, int key) { return e.id < key; });
  }
  static typename std::vector<Entry>::iterator Locate(std::vector<Entry>& table, int id) {
    auto it = LowerBound(table, id);
    return (it != table.end() && it->id == id && !it->removed) ? it : table.end();
  }
  static const Entry* FindEntry(const std::vector<Entry>& table, int id) {
    auto it = LowerBound(table, id);
    return (it != table.end() && it->id == id && !it->removed) ? &*it : nullptr;
  }
  const Entry* Live(int id) const { return FindEntry(objectTable, id); }
  const Entry* Pending(int id) const { return FindEntry(addTable, id); }

  void Release(const Entry& entry) {
    idGenerator.Remove(entry.id);
    if (K* obj = entry.obj.Get()) obj->SetRuntimeID(NoRuntimeID);
  }

  // "{manager}.Regist({id}, {object})"; an object reads as "name (Type)".
  std::string Describe(int id, const K* obj) const {
    std::string text = core::TypeNameOf(typeid(*this)) + ".Regist(" + std::to_string(id) + ", ";
    if (obj != nullptr) text += obj->name() + " (" + core::TypeNameOf(typeid(*obj)) + ")";
    return text + ")";
  }

  std::vector<Entry> objectTable;
  std::vector<Entry> addTable;
  std::vector<int> finishList;
  bool isPause = true;
  bool walking = false;
};
