/*
 * Checks which asset keys can be located in the catalogue, using a manifest loaded from the test
 * data. The manifest is installed statically, so SetUp puts it in place and TearDown replaces it
 * with an empty one to keep it from later tests.
 */
#include <string>

#include "EngineFixture.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/Manifest.h"
#include "game/GameScripts/Utilities/Extensions/AssetsExtensions.h"

class AssetsExtensionsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_TEST_DATA_DIR "/game-content"));
    }
    void TearDown() override {
        engine::Catalogue::SetManifest(engine::Manifest{});
        EngineTest::TearDown();
    }
};

TEST_F(AssetsExtensionsTest, LocatesKnownGuidsAndLabelsOnly) {
    struct Case {
        std::string key;
        bool found;
    };
    const Case cases[] = {{"probe", true}, {"speed", true}, {"configs", true}, {"missing", false}, {"", false}};
    for (const Case& c : cases) {
        // The locator starts out non-null, so a null after a miss proves that the call cleared it.
        const engine::Manifest* locator = &engine::Catalogue::GetManifest();
        EXPECT_EQ(AssetsExtensions::TryGetCatalogLocator<engine::Object>(c.key, locator), c.found) << c.key;
        EXPECT_EQ(locator != nullptr, c.found) << "a miss gives no locator: " << c.key;
        EXPECT_EQ(AssetsExtensions::IsAssetRefExists(AssetRef(c.key)), c.found) << c.key;
    }
    EXPECT_FALSE(AssetsExtensions::IsAssetRefExists(AssetRef()));
}
