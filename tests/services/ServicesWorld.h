// A small world holding only the services' survivors and a camera, on 1/60 s frames, with the
// stand-in SDKs scripted as in the headless app and a private data directory of its own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "app/StandInWorld.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/TempDirectory.h"
#include "platform/World.h"
#include "platform/ads/TestAdsSdk.h"
#include "platform/analytics/FileAnalyticsClient.h"
#include "platform/games/LeaderboardScreen.h"
#include "platform/games/LocalGameServices.h"
#include "scenes/SceneCommon.h"
#include "services/AdsControl.h"
#include "services/InterstitialVideoControl.h"
#include "services/RewardedVideoControl.h"

namespace twofold::testing {

class ServicesWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // The stand-in ads SDK unless another is given.
    explicit ServicesWorld(std::unique_ptr<engine::ads::AdsSdk> adsSdk = nullptr)
        : world(Scripted(), std::move(adsSdk)) {
        world.application().UseDataDirectory(dataDir.path());
        for (int scene : {0, 1}) {
            world.RegisterScene(scene, [](engine::World& w) {
                AddMainCamera(w, 8.0f);
                AddServices(w, AddRecords(w));
            });
        }
    }

    // Loads the first scene and runs the frame in which the services first update.
    void Start() {
        world.LoadSceneNow(0);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.input().BeginFrame();
            world.Step(kFrame);
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    // The record store and the player record's holder the services are handed, made before
    // the first scene when a test asks first.
    SaveLoad& store() { return *AddRecords(world).store; }
    PlayerDataControl& playerData() { return *AddRecords(world).player; }

    engine::ads::TestAdsSdk& ads() { return dynamic_cast<engine::ads::TestAdsSdk&>(world.ads()); }
    engine::analytics::FileAnalyticsClient& analytics() {
        return dynamic_cast<engine::analytics::FileAnalyticsClient&>(world.analytics());
    }
    engine::games::LocalGameServices& games() {
        return dynamic_cast<engine::games::LocalGameServices&>(world.gameServices());
    }
    void SetOnline(bool online) {
        world.application().SetInternetReachability(
            online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : engine::NetworkReachability::NotReachable);
    }

    // Asks for a rewarded video whose results are recorded in results.
    void RequestVideo(std::vector<bool>& into) {
        AdsControl::instance->ShowRewarded([&into](bool r) { into.push_back(r); });
    }

    testing_support::TempDirectory dataDir;
    StandInWorld world;

private:
    static engine::ads::TestAdSettings Scripted() {
        engine::ads::TestAdSettings settings;
        settings.scripted = true;
        return settings;
    }
};

}  // namespace twofold::testing
