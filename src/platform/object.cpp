#include "platform/object.h"

namespace platform {
namespace {

// Main thread only: objects are made and freed on the main thread.
int64_t g_nextInstanceId = 1;

}  // namespace

Object::Object() : instanceId_(g_nextInstanceId++), token_(std::make_shared<LifeToken>()) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { token_->destroyed = true; }

}  // namespace platform
