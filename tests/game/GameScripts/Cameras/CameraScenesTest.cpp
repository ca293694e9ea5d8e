// The cameras of the game's own scenes, as the designers set them up.
#include "EngineFixture.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/GameScripts/Cameras/CameraAgent.h"
#include "game/GameScripts/Cameras/VirtualCamera.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/CameraManager/ICameraManager.h"
#include "Infrastructure/IntroPlayed.h"

// Loads the real content, so a failure here can come from a changed scene as well as from changed
// code.
class CameraScenes : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Needed before a test loads a scene, as the manifest describes the content that the load
        // draws on.
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
    }
    // The boot scene starts the whole game, which reads the saved record.
    TemporaryDataDirectory data;
};

TEST_F(CameraScenes, InitialHoldsTheMainCameraWithItsAgentBrainAndUICamera) {
    engine::SceneManager::LoadSceneAsync("Initial");
    // The load is asynchronous, so frames have to pass before the scene's objects can be looked
    // up.
    Frames(2);
    engine::Camera* main = engine::Camera::Main();
    ASSERT_NE(main, nullptr);
    auto* agent = main->GetComponent<CameraAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->Camera(), main);
    // Compares the camera with the agent's own setting, so the designers may pick another mode
    // without breaking the test.
    EXPECT_EQ(main->GetDepthTextureMode(), agent->DepthTextureMode());
    ASSERT_NE(agent->CameraBrain(), nullptr);
    EXPECT_GE(agent->CameraBrain()->CustomBlendCount(), 2) << "the intro reads the second entry";
    ASSERT_NE(agent->Outliner(), nullptr);
    EXPECT_FALSE(agent->Outliner()->Enabled());
    // Checked first because the next line reads child 0, which must exist.
    ASSERT_GE(agent->GetTransform().ChildCount(), 1);
    EXPECT_NE(agent->GetTransform().GetChild(0)->GetComponent<engine::Camera>(), nullptr)
        << "the UI takes the first child's camera";
}

TEST_F(CameraScenes, MainRegistersThePlayerAndQuestCamerasDuringStartUp) {
    // The record has to be saved before Boot loads, because the start-up reads it.
    SaveRecordWithIntroPlayed();
    engine::SceneManager::LoadSceneAsync("Boot");
    Frames(30);
    // Stops here if 30 frames did not lead from Boot to Main, since the cameras below belong to
    // that scene.
    ASSERT_EQ(engine::SceneManager::GetActiveScene().Name(), "Main");
    auto* cameras = ServicesLocator::Instance()->GetService<ICameraManager>();
    ASSERT_NE(cameras, nullptr);
    struct Case {
        VirtualCameraId id;
        const char* name;
    };
    for (const Case& c : {Case{VirtualCameraId::Player, "Player Camera"}, Case{VirtualCameraId::Quest, "Quest Camera"}}) {
        VirtualCamera* camera = cameras->GetVirtualCamera(c.id);
        // An id that was never registered would throw in the lookup; null would mean that the
        // camera registered and was then destroyed.
        ASSERT_NE(camera, nullptr) << c.name;
        EXPECT_EQ(camera->Name(), c.name);
        ASSERT_NE(camera->CameraRig(), nullptr) << c.name;
        // Changing the distance of a camera throws without a composer, so the scene has to supply
        // one.
        EXPECT_NE(camera->CameraRig()->Composer(), nullptr) << c.name;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
