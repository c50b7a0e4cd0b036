/*
 * Spawns objects from a template, returns them, and checks where the pool puts them. The
 * template's address is the key: the same pointer goes to Spawn, Return, Find and Clean. Some
 * effects, such as destruction and the move back from another parent, are checked only after a
 * frame has run.
 */
#include "runtime/pools/PoolManager.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Zelmor::PoolManagement;
using engine::SceneObject;

namespace {

// Counts the pool's callbacks, so a test can tell a return that was handled from one that was
// ignored.
struct Coin : engine::Component, ISpawnable, IReturnable {
  int spawns = 0, returns = 0;
  void OnSpawn() override { ++spawns; }
  void OnReturn() override { ++returns; }
};

struct ObjectPools : ::testing::Test {
  engine::Engine e;
  PoolManager* pools = &SceneObject::Create("Pools").AddComponent<PoolManager>();
  engine::Template coin{"Coin", [](engine::Transform* parent) -> SceneObject& {
                          auto& o = SceneObject::Create("coin", parent);
                          o.AddComponent<Coin>();
                          return o;
                        }};
  void Frame() { e.Frame(engine::Seconds{1.0 / 60}); }
};

}  // namespace

TEST_F(ObjectPools, SpawnWithoutSettingsMakesAPoolOfOneAndGrowsWithoutLimit) {
  auto* first = pools->Spawn<Coin>(&coin);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->spawns, 1);
  Pool* pool = pools->Find(&coin);
  EXPECT_EQ(pool->ActiveObjects(), 1);
  EXPECT_EQ(pool->InactiveObjects(), 0);
  // No instance is idle, so the pool grows by three and hands one out: 1 + 1 active and 2 idle.
  // That makes four objects despite a maximum of two.
  pools->Spawn(&coin, PoolSettings(0, 3, 2));
  EXPECT_EQ(pool->ActiveObjects(), 2);
  EXPECT_EQ(pool->InactiveObjects(), 2);  // grew by three, MaxSize does not limit growth
  // The template already has a pool, and creating a second one under the same key is an error.
  EXPECT_THROW(pools->Create(&coin, PoolSettings(1)), std::invalid_argument);
  EXPECT_THROW(pools->Spawn(nullptr), std::invalid_argument);
}

TEST_F(ObjectPools, ReturnKeepsUpToTheCapAndIgnoresASecondReturn) {
  std::vector<SceneObject*> out;
  out.reserve(11);
  for (int i = 0; i < 11; ++i) out.push_back(&pools->Spawn(&coin, PoolSettings(0, 1, 10)));
  Pool* pool = pools->Find(&coin);
  // A Ref can still be asked whether its object is alive after destruction; the raw pointer in out
  // cannot.
  engine::Ref<SceneObject> overflow(out[0]);
  pools->Return(&coin, out[0]);  // 11 out: destroyed
  Frame();
  EXPECT_FALSE(overflow.Alive());
  pools->Return(&coin, out[1]);  // 10 out: kept
  EXPECT_EQ(pool->InactiveObjects(), 1);
  EXPECT_FALSE(out[1]->activeSelf());
  EXPECT_EQ(out[1]->GetComponent<Coin>()->returns, 1);
  pools->Return(&coin, out[1]);
  EXPECT_EQ(pool->InactiveObjects(), 1);
  EXPECT_EQ(out[1]->GetComponent<Coin>()->returns, 1);
}

TEST_F(ObjectPools, AnInstanceReturnedFromElsewhereComesHomeAtTheEndOfTheFrame) {
  auto& away = SceneObject::Create("Header");
  auto& instance = pools->Spawn(&coin);
  // Being under another parent is what sends the return through the returning state instead of
  // straight to the idle ones.
  instance.transform().SetParent(&away.transform());
  pools->Return(&coin, &instance);
  Pool* pool = pools->Find(&coin);
  EXPECT_FALSE(instance.activeSelf());
  EXPECT_EQ(pool->ReturningObjects(), 1);
  Frame();
  EXPECT_EQ(pool->ReturningObjects(), 0);
  EXPECT_EQ(pool->InactiveObjects(), 1);
  EXPECT_EQ(instance.transform().parent(), &pools->transform());
}

TEST_F(ObjectPools, ReturnWithoutAPoolWarnsAndDestroys) {
  engine::LogCapture log;
  auto& stray = SceneObject::Create("stray");
  engine::Ref<SceneObject> ref(stray);
  pools->Return(&coin, &stray);
  // The cast gives the null pointer a type to select the overload. Returning null adds no second
  // warning.
  pools->Return(&coin, static_cast<SceneObject*>(nullptr));
  Frame();
  EXPECT_EQ(log.Count("[O] Pool not found (prefab: Coin), destroying GameObject (stray)"), 1);
  EXPECT_FALSE(ref.Alive());
}

TEST_F(ObjectPools, CleaningAPoolWhoseInstancesWereDestroyedUnregistersIt) {
  auto& only = pools->Spawn(&coin);
  // Destroyed behind the pool's back, so the pool still has a record of an instance that is gone.
  engine::Destroy(only);
  Frame();
  pools->Clean(&coin);
  EXPECT_EQ(pools->Find(&coin), nullptr);
  auto& fresh = pools->Spawn(&coin);
  // The count starts again at 1 because this spawn made a new pool.
  EXPECT_EQ(pools->Find(&coin)->ActiveObjects(), 1);
  pools->Return(&coin, &fresh);
  // No frame is needed here, as the instance never left the pool's own transform.
  EXPECT_EQ(pools->Find(&coin)->InactiveObjects(), 1);
}
