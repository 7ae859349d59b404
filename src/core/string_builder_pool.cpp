#include "core/string_builder_pool.h"

#include "platform/log.h"

namespace core {

StringBuilderPool::StringBuilderPool(int builderLength, int poolCount) : builderLength(builderLength) {
  stack.reserve(static_cast<size_t>(poolCount));
  activeList.reserve(static_cast<size_t>(poolCount));
  for (int i = 0; i < poolCount; ++i) {
    auto builder = std::make_unique<StringBuilder>();
    builder->reserve(static_cast<size_t>(builderLength));
    stack.push_back(std::move(builder));
  }
}

StringBuilderPool& StringBuilderPool::instance() {
  static StringBuilderPool pool(LENGTH, POOL_COUNT);
  return pool;
}

StringBuilder* StringBuilderPool::Pop() {
  StringBuilderPool& pool = instance();
  std::unique_ptr<StringBuilder> builder;
  if (pool.stack.empty()) {
    platform::Log::Warning("풀에 여유 오브젝트가 없어서 추가로 생성합니다..(StringBuilder)");
    builder = std::make_unique<StringBuilder>();
    builder->reserve(static_cast<size_t>(pool.builderLength));
  } else {
    builder = std::move(pool.stack.back());
    pool.stack.pop_back();
  }
  StringBuilder* raw = builder.get();
  pool.activeList.push_back(std::move(builder));
  return raw;
}

void StringBuilderPool::Push(StringBuilder* builder) {
  if (builder == nullptr) return;
  StringBuilderPool& pool = instance();
  for (auto it = pool.activeList.begin(); it != pool.activeList.end(); ++it) {
    if (it->get() == builder) {
      builder->clear();
      pool.stack.push_back(std::move(*it));
      pool.activeList.erase(it);
      return;
    }
  }
  platform::Log::Error("StringBuilderPool: refused a builder that is not out on loan (returned twice or not from the pool)");
}

std::string StringBuilderPool::GetStringNPush(StringBuilder* builder) {
  if (builder == nullptr) return {};
  std::string text = *builder;
  Push(builder);
  return text;
}

int StringBuilderPool::Count() { return static_cast<int>(instance().stack.size()); }

int StringBuilderPool::ActiveCount() { return static_cast<int>(instance().activeList.size()); }

}  // namespace core
