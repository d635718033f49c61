#include "scenes/outdoor_scene.h"

#include <gtest/gtest.h>

#include "graphics/graphics_atlas.h"
#include "support/page_pixels.h"
#include "support/test_game.h"

namespace purnakka {
namespace {

using testing::BoxOfColour;
using testing::SceneGame;

constexpr int kLivingColour = 5;
constexpr int kDeadColour = 6;

// The opening story and the ending paint their villains here: a dead one lies flat, lower by
// three cells of its size than a living one at the same place.
TEST(SceneVillainsTest, TheDeadLieLowerByThreeCells) {
  for (float size : {1.0f, 2.0f, 4.0f}) {
    SceneGame g;
    g.PaintPicture(kVillainSprite, 100, kLivingColour);
    g.PaintPicture(kVillainSprite + 400, 100, kDeadColour);
    GameState& s = g.s;
    // In the air, so none lands (and no random number is drawn): slot 0 alive, slot 1 dead,
    // slot 2 dead far above the view.
    const float xs[] = {80, 240, 160};
    const float ys[] = {60, 60, -5000};
    for (int i = 0; i < kSceneVillains; ++i) {
      s.enemyX[i] = xs[i];
      s.enemyY[i] = ys[i];
      s.enemyDx[i] = 0;
      s.enemyDy[i] = -1;
      s.enemySize[i] = size;
      s.enemyFrame[i] = 0;
      s.enemyHealth[i] = i == 0 ? 3 : 0;
    }
    UpdateSceneVillains(g.game);
    const auto living = BoxOfColour(g.drawn(), kLivingColour);
    const auto dead = BoxOfColour(g.drawn(), kDeadColour);
    ASSERT_FALSE(living.empty()) << size;
    ASSERT_FALSE(dead.empty()) << size;
    EXPECT_EQ(dead.y1 - living.y1, 3 * size) << size;
    EXPECT_EQ(dead.y2 - living.y2, 3 * size) << size;
    EXPECT_EQ(dead.x1 - living.x1, 160) << size;
  }
}

}  // namespace
}  // namespace purnakka
