// The game's scenes by index.
#include "scenes/Scenes.h"

#include "rules/SceneIndex.h"
#include "scenes/GameLayout.h"
#include "scenes/GameScene.h"
#include "scenes/MenuScene.h"
#include "scenes/SplashScene.h"

namespace twofold {

// Only hands the builders to the world by index; no scene is built here.
void RegisterScenes(engine::World& world) {
    world.RegisterScene(SceneIndex::SPLASH, BuildSplashScene);
    world.RegisterScene(SceneIndex::MENU, BuildMenuScene);
    for (size_t i = 0; i < SceneIndex::GAME.size(); ++i) {
        // Pairs game scenes and layouts by position, so GameLayouts needs an entry for each. The
        // lambda captures this copy by value, as it runs after the loop has ended.
        const GameLayout layout = GameLayouts()[i];
        world.RegisterScene(SceneIndex::GAME[i],
                            [layout](engine::World& w) { BuildGameScene(w, layout); });
    }
}

}  // namespace twofold
