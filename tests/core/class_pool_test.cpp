/*
 * Checks how the shared object pool lends, takes back, limits and forgets objects. Objects travel
 * from Get to a shared pointer and back through Release, which resets the object and empties the
 * caller's pointer. The item type counts its resets and destructions, and log captures show which
 * path a call took. Because the pool and the counters live as long as the process, the tests stay
 * independent only while each uses its own Tag.
 */
#include "core/class_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using platform::LogLevel;
template <class T>
using Ptr = std::shared_ptr<T>;

// Each test uses its own item type, since every T has one process-wide pool.
template <int Tag, int Wanted>
struct Item : IReusableClass {
  // The pool's log lines contain this name, so the expected texts below all read ClassPool<Item>,
  // whatever the Tag.
  static constexpr const char* ClassName = "Item";
  static inline int resets = 0;
  static inline int destroyed = 0;
  ~Item() override { ++destroyed; }
  int value = 0;
  void Reset() override {
    value = 0;
    ++resets;
  }
  // The pool takes its starting size from here, and it is also the limit when the first Get passes
  // false.
  int PoolSize() const override { return Wanted; }
};

TEST(ClassPool, FirstGetCreatesThePoolAndReleasedObjectsComeBackReset) {
  using T = Item<1, 2>;
  EXPECT_EQ(ClassPool<T>::Instance(), nullptr);
  Ptr<T> a = ClassPool<T>::Get(false);
  ASSERT_NE(ClassPool<T>::Instance(), nullptr);
  EXPECT_EQ(ClassPool<T>::Instance()->Size(), 2);
  a->value = 9;
  // The raw pointer serves to recognise the object. It can be read after the release because the
  // pool now holds the object.
  T* kept = a.get();
  ClassPool<T>::Release(a);
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(kept->value, 0);
  EXPECT_EQ(ClassPool<T>::Get(false).get(), kept);
}

TEST(ClassPool, GrowsPastItsSizeWithALogAndDropsPastTheLimit) {
  using T = Item<2, 2>;
  platform::LogCapture capture;
  Ptr<T> a = ClassPool<T>::Get(false);
  Ptr<T> b = ClassPool<T>::Get(false);
  EXPECT_EQ(capture.Lines().size(), 0u);
  // Both prepared objects are lent out, so the third request makes the pool grow from 2 to 3 and
  // log it.
  Ptr<T> c = ClassPool<T>::Get(false);
  EXPECT_EQ(capture.Texts(LogLevel::Info), std::vector<std::string>{"increase stackSize : 2 => 3 type : ClassPool<Item>"});
  EXPECT_EQ(ClassPool<T>::Instance()->Size(), 3);
  capture.Clear();
  ClassPool<T>::Release(a);
  ClassPool<T>::Release(b);
  EXPECT_EQ(capture.Lines().size(), 0u);
  const int resetsBefore = T::resets;
  // Growing to 3 did not raise the limit of 2. With a and b back the stack is full, so c is reset
  // and then dropped with a warning.
  ClassPool<T>::Release(c);
  EXPECT_EQ(c, nullptr);
  EXPECT_EQ(T::resets, resetsBefore + 1);
  EXPECT_EQ(capture.Texts(LogLevel::Warning),
            std::vector<std::string>{"limit over. limit :2 stackCount: 2 type : ClassPool<Item>"});
}

TEST(ClassPool, FirstCallWithoutLimitKeepsEveryObjectForTheWholeLife) {
  using T = Item<3, 1>;
  std::vector<Ptr<T>> taken;
  // The pool is created by this call, so its true decides for good that there is no limit. With a
  // wanted size of 1, a limited pool would keep just one of the three objects.
  taken.push_back(ClassPool<T>::Get(true));
  // A later Get(false) does not bring a limit in.
  taken.push_back(ClassPool<T>::Get(false));
  taken.push_back(ClassPool<T>::Get(false));
  std::set<T*> distinct;
  for (const Ptr<T>& item : taken) distinct.insert(item.get());
  platform::LogCapture capture;
  for (Ptr<T>& item : taken) ClassPool<T>::Release(item);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
  std::set<T*> again = {ClassPool<T>::Get(false).get(), ClassPool<T>::Get(false).get(),
                        ClassPool<T>::Get(false).get()};
  EXPECT_EQ(again, distinct);
}

TEST(ClassPool, SecondReleaseThroughAnotherReferenceResetsLogsAndDoesNotStackTwice) {
  using T = Item<4, 4>;
  Ptr<T> first = ClassPool<T>::Get(false);
  Ptr<T> alias = first;
  ClassPool<T>::Release(first);
  first = nullptr;
  // The object is already back in the pool. Writing through the alias makes visible that the
  // second release resets it once more.
  alias->value = 5;
  platform::LogCapture capture;
  ClassPool<T>::Release(alias);
  EXPECT_EQ(alias, nullptr);
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"is not ClassPool data : Item"});
  // Had the object been stacked twice, these two calls would both return it.
  Ptr<T> x = ClassPool<T>::Get(false);
  Ptr<T> y = ClassPool<T>::Get(false);
  EXPECT_NE(x, y);
  EXPECT_EQ(x->value, 0);
}

TEST(ClassPool, MisuseIsLoggedAndDropped) {
  using T = Item<5, 2>;
  platform::LogCapture capture;
  Ptr<T> outside = std::make_shared<T>();
  Ptr<T> ref = outside;
  // No Get has run for this type yet, so there is no pool to give the object to. The reference is
  // emptied all the same.
  ClassPool<T>::Release(ref);
  EXPECT_EQ(ref, nullptr);
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"ClassPool<Item> instance is null"});
  capture.Clear();

  // The result is thrown away; the call is only there to create the pool, so the next releases
  // reach its other checks.
  ClassPool<T>::Get(false);
  Ptr<T> none;
  ClassPool<T>::Release(none);
  EXPECT_EQ(capture.Texts(LogLevel::Warning), std::vector<std::string>{"ClassPool<Item>.Push() item is null"});
  ref = outside;
  outside->value = 3;
  ClassPool<T>::Release(ref);
  EXPECT_EQ(outside->value, 0);
  EXPECT_EQ(ref, nullptr);
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"is not ClassPool data : Item"});
}

TEST(ClassPool, ClearTakesBackLastFirstUntilTheLimitAndForgetsTheRest) {
  using T = Item<6, 2>;
  std::vector<Ptr<T>> taken;
  for (int i = 0; i < 4; ++i) {
    taken.push_back(ClassPool<T>::Get(false));
    taken.back()->value = i + 1;
  }
  // Taking back starts with the objects numbered 4 and 3, which fill the limit of 2. Numbers 1 and
  // 2 are no longer tracked and keep their values.
  ClassPool<T>::Instance()->Clear();
  // The last two came back reset; the first two were forgotten without a reset and stay usable.
  EXPECT_EQ(taken[0]->value, 1);
  EXPECT_EQ(taken[1]->value, 2);
  EXPECT_EQ(taken[2]->value, 0);
  EXPECT_EQ(taken[3]->value, 0);
  // The set holds shared pointers, so both objects stay alive while they are compared with the
  // last two taken.
  std::set<Ptr<T>> again = {ClassPool<T>::Get(false), ClassPool<T>::Get(false)};
  EXPECT_EQ(again, (std::set<Ptr<T>>{taken[2], taken[3]}));
  // A forgotten object given back is logged and reset, and stays alive for its other holders.
  Ptr<T> alias = taken[0];
  const int destroyedBefore = T::destroyed;
  platform::LogCapture capture;
  // The alias is now the remaining holder, so the destruction count moves only when it is reset
  // below.
  ClassPool<T>::Release(taken[0]);
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"is not ClassPool data : Item"});
  EXPECT_EQ(T::destroyed, destroyedBefore);
  EXPECT_EQ(alias->value, 0);
  alias.reset();
  EXPECT_EQ(T::destroyed, destroyedBefore + 1);
}

TEST(ClassPool, AnObjectDroppedPastTheLimitLivesOnWithItsOtherHolders) {
  using T = Item<7, 1>;
  Ptr<T> a = ClassPool<T>::Get(false);
  Ptr<T> b = ClassPool<T>::Get(false);
  Ptr<T> other = b;
  b->value = 3;
  ClassPool<T>::Release(a);
  platform::LogCapture capture;
  // The limit is 1 and a already fills it, so b is dropped. The pointer named other keeps it
  // alive, reset to 0 but no longer known to the pool.
  ClassPool<T>::Release(b);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u) << "limit over";
  EXPECT_EQ(b, nullptr);
  EXPECT_EQ(T::destroyed, 0);
  EXPECT_EQ(other->value, 0);
  // The pool lends it no more.
  Ptr<T> x = ClassPool<T>::Get(false);
  // The first call gets a back and empties the stack, so this one has to come from a new object
  // and not from the dropped one.
  Ptr<T> y = ClassPool<T>::Get(false);
  EXPECT_NE(x, other);
  EXPECT_NE(y, other);
  // Released again through the other holder it is reset, logged and let go.
  other->value = 4;
  capture.Clear();
  ClassPool<T>::Release(other);
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"is not ClassPool data : Item"});
  EXPECT_EQ(other, nullptr);
  // other was the last holder, so letting go of it destroys the object; x and y are still held
  // here and do not count.
  EXPECT_EQ(T::destroyed, 1);
}

}  // namespace
