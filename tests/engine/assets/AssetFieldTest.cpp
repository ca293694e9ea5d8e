#include "ContentFixture.h"
#include "engine/data/JsonWriter.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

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
