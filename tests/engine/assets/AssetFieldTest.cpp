/*
 * Loads small templates from the test content and checks how their components refer to other
 * assets. Each test waits for a template, takes a component from it and follows its reference: a
 * renderer to its material, a label to its sprite sheet. The first test also goes backwards, from
 * the pointer to the guid in the written JSON. The second adds a label without a sheet, which
 * falls back on the default held by UISystem.
 */
#include "ContentFixture.h"
#include "engine/data/JsonWriter.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UISystem.h"

using namespace engine;

class AssetFieldTest : public ContentTest {};

TEST_F(AssetFieldTest, ATemplateNamesItsRendererMaterialByGuidAndWritesItBack) {
    auto lamp = Catalogue::LoadAssetAsync<GameObject>("lamp");
    lamp.WaitForCompletion();
    ASSERT_EQ(lamp.Status(), AsyncStatus::Succeeded) << lamp.Error();
    auto* renderer = lamp.Result()->GetComponent<Renderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->SharedMaterial(), nullptr);
    EXPECT_EQ(Catalogue::GuidOf(renderer->SharedMaterial()), "mat");

    nlohmann::json written;
    JsonWriter writer(written);
    renderer->VisitFields(writer);
    EXPECT_EQ(written["sharedMaterial"], "mat");
    EXPECT_EQ(Catalogue::GuidOf(renderer), "") << "not an asset";
}

TEST_F(AssetFieldTest, ALabelShowsTheSpritesOfItsSheetOrOfTheWorldsDefaultOne) {
    auto label = Catalogue::LoadAssetAsync<GameObject>("price-label");
    label.WaitForCompletion();
    ASSERT_EQ(label.Status(), AsyncStatus::Succeeded) << label.Error();
    auto* text = label.Result()->GetComponent<TextLabel>();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->GetSpriteSheet(), nullptr);
    EXPECT_EQ(text->GetSpriteSheet()->Count(), 2);
    ASSERT_NE(text->InlineSprite(1), nullptr);
    EXPECT_TRUE(text->InlineSprite(1)->IsFlatColor());
    EXPECT_EQ(text->InlineSprite(2), nullptr) << "outside the sheet";
    EXPECT_EQ(text->InlineSprite(-1), nullptr);

    auto* plain = GameObject::Create("plain")->AddComponent<TextLabel>();
    EXPECT_EQ(plain->InlineSprite(0), nullptr) << "no sheet anywhere";
    // The plain label existed before the default was set, so the default is looked up when a
    // sprite is asked for.
    UISystem::Get().SetDefaultSpriteSheet(text->GetSpriteSheet());
    EXPECT_EQ(plain->InlineSprite(0), text->InlineSprite(0));
}
