/*
 * Loads the currencies config from the real content directory and checks it against the default
 * sprite sheet of the UI, so that an icon and its index in text stay in step. The manifest has to
 * be set before anything is loaded from the catalogue.
 */
#include "EngineFixture.h"
#include "engine/assets/Catalogue.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/UISystem.h"
#include "game/GameScripts/Currency/CurrenciesConfig.h"

class CurrenciesContent : public EngineTest {};

TEST_F(CurrenciesContent, EachCurrencyHasItsIconAndTheDefaultSheetHoldsThemInIdOrder) {
    engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
    auto configs = engine::Catalogue::LoadAssetsAsync<CurrenciesConfig>("configs");
    configs.WaitForCompletion();
    // Stops the test here if loading failed, because the next line reads the first result.
    ASSERT_EQ(configs.Results().size(), 1u) << configs.Error();
    CurrenciesConfig* config = configs.Results()[0];
    EXPECT_TRUE(config->HideExperienceInViews);
    EXPECT_TRUE(config->ShowFlyingItemsOnDropAtBase);

    engine::UISystem::Get().LoadDefaultSpriteSheet();
    engine::SpriteSheet* sheet = engine::UISystem::Get().DefaultSpriteSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Count(), 4);
    for (CurrencyId id : {CurrencyId::Bills, CurrencyId::Intel, CurrencyId::Gems, CurrencyId::Experience}) {
        engine::Sprite* icon = config->GetConfig(id).Icon.Get();
        ASSERT_NE(icon, nullptr) << ToString(id);
        // Compares pointers: the sheet must hold the very sprite the config refers to, at the
        // index used in text.
        EXPECT_EQ(sheet->Get(CurrenciesConfig::GetTextSpriteIndex(id)), icon) << ToString(id);
    }
}
