/*
 * Tests three small behaviours that are added to sprites and widgets: a turn, a dismissal by tap
 * and a picture animation. The fixture registers a bench layout as a scene and loads it; each test
 * then adds a behaviour to an object of that scene, advances the game by steps or seconds, and
 * reads the object back.
 */
#include "core/small_objects.h"

#include "core/sprite_ani.h"
#include "engine/scene.h"
#include "support/scene_test.h"

namespace {

using engine::Sprite;

class SmallObjects : public SceneTest {
protected:
    static constexpr int number = 101;

    SmallObjects() {
        game->runtime().add_to_scene(number, [](engine::Scene& scene) { scene.mount("tests/Bench.qml"); });
        game->load(number);
    }
    ~SmallObjects() override { game.reset(); }

    engine::Scene& scene() { return *game->runtime().scene(); }
};

TEST_F(SmallObjects, TheSpinnerTurnsAHundredDegreesASecond) {
    const Sprite sprite = scene().add_sprite({.scale = {2, 3}});
    scene().add<core::Rotate>(sprite);
    game->step(54);  // 0.9 s: turned edge on
    EXPECT_NEAR(sprite.scale().x, 0, 0.05);
    game->step(54);  // 1.8 s: its back
    // 108 steps are 1.8 s, so 180 degrees: the width 2 times cos 180 is -2, while the height stays
    // 3.
    EXPECT_NEAR(sprite.scale().x, -2, 0.05);
    EXPECT_EQ(sprite.scale().y, 3);
}

TEST_F(SmallObjects, ATapAnywhereDismissesIt) {
    const Sprite sprite = scene().add_sprite({.at = {50, 50}});
    scene().add<core::AutoDestroy>(sprite);
    game->step(30);
    EXPECT_TRUE(sprite);
    // The press is away from the sprite, which stands at {50, 50}.
    game->press({0, 0});
    game->step();
    EXPECT_FALSE(sprite);
}

TEST_F(SmallObjects, APictureAnimationHidesAtItsEndUnlessItLoops) {
    // Each on a widget of its own: an animation plays again at every showing of its widget.
    for (const auto& [name, loop] : {std::pair{"coin", false}, std::pair{"under", true}}) {
        const engine::Widget image = scene().widget(name);
        scene().add<core::image_ani>(image, std::vector<std::string>{"emoji/star", "emoji/coin"}, 0.5f, loop);
        // Two pictures of 0.5 s end at 1 s, between this look and the next at 1.2 s.
        game->wait(0.9);
        EXPECT_TRUE(image.visible()) << name;
        game->wait(0.3);
        EXPECT_EQ(image.visible(), loop) << name;
        game->wait(3);
        EXPECT_EQ(image.visible(), loop) << name;
    }
}

}  // namespace
