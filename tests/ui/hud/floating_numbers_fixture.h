#pragma once
// The sample content's floating-number templates over a loaded resource manager (the battle UI
// atlas and the number font), with pools made as the overlay makes them and a plate to put the
// labels under. The shared label settings and the goods colours start fresh in every case.
#include <memory>
#include <string>
#include <vector>

#include "core/object_pool.h"
#include "platform/scene_node.h"
#include "ui/framework/popup_fixture.h"

class UIDamageFont;

namespace hud_test {

class FloatingNumbersTest : public ui_test::PopupTest {
 protected:
  FloatingNumbersTest();
  ~FloatingNumbersTest() override;

  // The sample template at an address, read as the game reads it; kept for the case.
  const platform::SceneNode* Template(const std::string& address);
  // A pool of the template at the address, made under the UI root.
  template <class TPool, class T>
  TPool* MakePool(const std::string& address, int size, bool preloading) {
    auto* pool = ComponentPool<T>::template CreateComponentPool<TPool>(uiRoot, Template(address), address);
    pool->Initialize(size, preloading, true);
    return pool;
  }
  // The characters the number draws, read back from its sprite names.
  static std::string Drawn(const UIDamageFont& font);

  platform::SceneNode* plate = nullptr;
  std::vector<std::unique_ptr<platform::SceneNode>> prefabs;
};

}  // namespace hud_test
