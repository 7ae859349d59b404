#pragma once
// Base of the equality comparers of enumeration-keyed maps: equality and hash both come from the
// member's integer value. U is the derived comparer itself; one shared instance per U.
#include <cstddef>
#include <cstdint>

template <class T, class U>
class EnumEquilityComparer {
 public:
  // Created with U's default constructor on first use, kept for the whole run.
  static U& Instance() {
    static U instance;
    return instance;
  }

  virtual bool Equals(T x, T y) const { return ToInt(x) == ToInt(y); }
  virtual int32_t GetHashCode(T x) const { return ToInt(x); }
  virtual int32_t ToInt(T x) const = 0;

 protected:
  EnumEquilityComparer() = default;
  EnumEquilityComparer(const EnumEquilityComparer&) = default;
  EnumEquilityComparer& operator=(const EnumEquilityComparer&) = default;
  ~EnumEquilityComparer() = default;
};

namespace core {

// Hash and equality of a std::unordered_map, both forwarding to the shared comparer U:
//   std::unordered_map<ItemGrade, int, core::EnumComparerHash<ItemGradeComparer>,
//                      core::EnumComparerEqual<ItemGradeComparer>>
template <class U>
struct EnumComparerHash {
  template <class T>
  size_t operator()(T x) const {
    return static_cast<size_t>(static_cast<uint32_t>(U::Instance().GetHashCode(x)));
  }
};

template <class U>
struct EnumComparerEqual {
  template <class T>
  bool operator()(T x, T y) const {
    return U::Instance().Equals(x, y);
  }
};

}  // namespace core
