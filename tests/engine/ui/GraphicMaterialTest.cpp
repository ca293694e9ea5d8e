/*
 * Checks which material an image is drawn with. An image without a material of its own falls back
 * to one shared default, and a material set on it is referenced, not copied, even by clones. A
 * subclass may swap in a changed copy at the moment of rendering, which must leave both the
 * assigned material and GetMaterial as they were.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UIFixture.h"
#include "engine/data/Cloning.h"
#include "engine/render/Material.h"

using namespace engine;

namespace {

// Draws only where a mask does not, as the game's inverted masks do: its own copy of the usual material
// with the stencil comparison "not equal".
class InvertedMaskImage : public Image {
public:
    Material* MaterialForRendering() override {
        // The base class is named explicitly to get the usual material without calling this
        // override again. Each call replaces the copy held in inverted, so a pointer returned
        // earlier is valid only until the next call.
        inverted = Image::MaterialForRendering()->Copy();
        inverted->SetInt("_StencilComp", 6);
        return inverted.get();
    }

private:
    std::unique_ptr<Material> inverted;
};

class GraphicMaterialTest : public UITest {};

TEST_F(GraphicMaterialTest, GraphicsShareTheDefaultMaterialUntilGivenTheirOwn) {
    Image* a = MakeImage("A", Root(), {0, 0}, {100, 100});
    Image* b = MakeImage("B", Root(), {0, 0}, {100, 100});
    ASSERT_NE(a->GetMaterial(), nullptr);
    EXPECT_EQ(a->GetMaterial(), b->GetMaterial());
    EXPECT_EQ(a->MaterialForRendering(), a->GetMaterial());

    Material own;
    a->SetMaterial(&own);
    EXPECT_EQ(a->MaterialForRendering(), &own);
    Image* clone = Instantiate(*a, &Root());
    EXPECT_EQ(clone->GetMaterial(), &own) << "clones share the designer's material";
    a->SetMaterial(nullptr);
    EXPECT_EQ(a->GetMaterial(), b->GetMaterial());
}

TEST_F(GraphicMaterialTest, RenderingMaterialCarriesIntegerPropertiesWithoutTouchingTheSource) {
    Material stencil;
    // 8 differs from the 6 that the override writes, so the checks below can tell the copy from
    // its source.
    stencil.SetInt("_StencilComp", 8);
    stencil.SetInt("_Stencil", 1);
    auto* image = MakeRect("Mask", Root(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                      ->GetGameObject()
                      .AddComponent<InvertedMaskImage>();
    image->SetMaterial(&stencil);

    Material* drawn = image->MaterialForRendering();
    ASSERT_NE(drawn, nullptr);
    EXPECT_NE(drawn, &stencil);
    EXPECT_EQ(drawn->GetInt("_StencilComp"), 6);
    EXPECT_EQ(drawn->GetInt(Material::PropertyToID("_Stencil")), 1) << "the rest is copied";
    EXPECT_EQ(stencil.GetInt("_StencilComp"), 8);
    EXPECT_EQ(image->GetMaterial(), &stencil);
}

}  // namespace
