#pragma once
// The game from its boot scene on a data directory whose record has played the intro, played into its loop
// state.
#include <stdexcept>

#include "EngineFixture.h"
#include "Infrastructure/IntroPlayed.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"

class BootedGame : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        SaveRecordWithIntroPlayed(MissionsDone());
        BeforeBoot();
        engine::SceneManager::LoadSceneAsync("Boot");
        Frames(BootFrames());
        locator = ServicesLocator::Instance();
        if (!locator) throw std::runtime_error("the game did not start");
    }

    // What the test sets up in the fresh world before the game boots in it.
    virtual void BeforeBoot() {}
    // The frames the boot is given before the test begins.
    virtual int BootFrames() const { return 30; }
    // The missions of the chain the record has done (OpeningMissions: the HUD shows whole).
    virtual int MissionsDone() const { return 0; }

    TemporaryDataDirectory data;
    ServicesLocator* locator = nullptr;
};
