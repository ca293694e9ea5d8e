/*
 * Tests how the manager registers virtual cameras by id and how it selects one by moving
 * priorities, 8 for the chosen camera and 4 for the rest. SetUp adds a player and a quest camera
 * and steps one frame, since a camera registers at its first frame. Selecting by object also needs
 * the main camera passed to Initialize, because the camera its brain shows has to drop too,
 * registered or not.
 */
#include <string>
#include <vector>

#include "CameraFixture.h"
#include "engine/events/Exceptions.h"

class CameraManagerTest : public CameraTest {
protected:
    void SetUp() override {
        CameraTest::SetUp();
        player = AddVirtualCamera("Player Camera", VirtualCameraId::Player);
        quest = AddVirtualCamera("Quest Camera", VirtualCameraId::Quest);
        Frames(1);
    }

    VirtualCamera* player = nullptr;
    VirtualCamera* quest = nullptr;
};

TEST_F(CameraManagerTest, CamerasRegisterAtTheirFirstFrameUnderTheirIds) {
    EXPECT_EQ(manager->GetVirtualCamera(VirtualCameraId::Player), player);
    EXPECT_EQ(manager->GetVirtualCamera(VirtualCameraId::Quest), quest);
    EXPECT_EQ(locator->GetService<ICameraManager>(), manager);
}

TEST_F(CameraManagerTest, SelectingByIdRaisesThatCameraAndDropsTheOthers) {
    auto* agent = AddMainCamera();
    manager->Initialize(agent);
    struct Case {
        VirtualCameraId selected;
        int player;
        int quest;
        const char* shown;
    };
    // The rows run in order on the same cameras and each starts from the state the last one left.
    // The Map row still shows the quest camera only because the row above selected it.
    const std::vector<Case> cases = {
        {VirtualCameraId::Player, 8, 4, "Player Camera"},
        {VirtualCameraId::Quest, 4, 8, "Quest Camera"},
        // No registered camera has the id: all drop, and the brain keeps the one prioritised last.
        {VirtualCameraId::Map, 4, 4, "Quest Camera"},
        {VirtualCameraId::Player, 8, 4, "Player Camera"},
    };
    for (const Case& c : cases) {
        manager->SelectVirtualCamera(c.selected);
        EXPECT_EQ(PriorityOf(player), c.player) << ToString(c.selected);
        EXPECT_EQ(PriorityOf(quest), c.quest) << ToString(c.selected);
        Frames(1);
        ASSERT_NE(brain->ActiveVirtualCamera(), nullptr);
        EXPECT_EQ(brain->ActiveVirtualCamera()->Name(), c.shown) << ToString(c.selected);
    }
}

TEST_F(CameraManagerTest, SelectingAnObjectDropsTheShownCameraAndEveryRegisteredOne) {
    auto* agent = AddMainCamera();
    manager->Initialize(agent);
    auto* area = AddVirtualCamera("Area Camera", VirtualCameraId::Area, false);
    auto* map = AddVirtualCamera("Map Camera", VirtualCameraId::Map, false);
    // At 20 this camera beats the 8 that a selection gives, so the brain would go on showing it
    // unless the selection lowered it as well.
    area->SetPriority(20);
    map->SetPriority(1);
    Frames(1);
    ASSERT_EQ(brain->ActiveVirtualCamera(), area->CameraRig()) << "an unregistered camera is shown";

    manager->SelectVirtualCamera(map);
    EXPECT_EQ(PriorityOf(map), 8);
    EXPECT_EQ(PriorityOf(area), 4) << "the brain's camera drops although it never registered";
    EXPECT_EQ(PriorityOf(player), 4);
    EXPECT_EQ(PriorityOf(quest), 4);
    EXPECT_THROW(manager->GetVirtualCamera(VirtualCameraId::Map), engine::KeyNotFoundException)
        << "selecting does not register";
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), map->CameraRig());
}

TEST_F(CameraManagerTest, SelectingAnObjectBeforeInitializeRaisesAndChangesNothing) {
    int before = PriorityOf(player);
    EXPECT_THROW(manager->SelectVirtualCamera(quest), engine::NullReferenceException);
    // The exception comes before any priority is written, so a failed selection leaves no
    // half-made change.
    EXPECT_EQ(PriorityOf(player), before);
    EXPECT_EQ(manager->MainCamera(), nullptr);
    // The cast names the overload that takes an object. The argument is checked ahead of the
    // missing main camera, so null gets its own exception even before Initialize.
    EXPECT_THROW(manager->SelectVirtualCamera(static_cast<VirtualCamera*>(nullptr)), engine::ArgumentNullException);
}

TEST_F(CameraManagerTest, UnknownAndDuplicateIdsAreErrorsThatKeepTheFirstCamera) {
    // A try block instead of EXPECT_THROW, because the message must also name the id.
    try {
        manager->GetVirtualCamera(VirtualCameraId::Map);
        ADD_FAILURE() << "no error for an id nobody registered";
    } catch (const engine::KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("'Map'"), std::string::npos) << e.what();
    }

    AddVirtualCamera("Second Player Camera", VirtualCameraId::Player);
    // The second camera tries to register in this frame. Its exception does not reach the test but
    // ends up in the log, and the id stays with the first camera.
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DuplicateKeyException")) << "the second camera's start ends";
    EXPECT_EQ(manager->GetVirtualCamera(VirtualCameraId::Player), player);

    log.Clear();
    // Created active and never injected, so it has no service to register with when its first
    // frame comes.
    auto* object = engine::GameObject::Create("Uninjected Camera");
    object->AddComponent<VirtualCamera>()->SetId(VirtualCameraId::Area);
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Uninjected Camera"));
    EXPECT_THROW(manager->GetVirtualCamera(VirtualCameraId::Area), engine::KeyNotFoundException);
}

TEST_F(CameraManagerTest, ADestroyedCameraIsNoneAndSelectionPassesOverIt) {
    engine::Object::Destroy(&quest->GetGameObject());
    Frames(1);
    // The id stays known after its camera is destroyed: the lookup gives null, where an id that
    // was never registered would throw.
    EXPECT_EQ(manager->GetVirtualCamera(VirtualCameraId::Quest), nullptr);
    manager->SelectVirtualCamera(VirtualCameraId::Quest);
    // Selecting the destroyed camera's id still lowers the others, so the player camera ends at 4.
    EXPECT_EQ(PriorityOf(player), 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
