/*
 * Tests renderers for material ownership, bounds, visibility and cloning. Renderers from the
 * helper start out pointing at one material held by the fixture, and GetMaterial switches a
 * renderer to a copy of its own, so pointer comparisons tell which of the two is in use.
 * Visibility is the part that needs drawing switched on, a tagged main camera and a frame run
 * after each camera change.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/data/Cloning.h"
#include "engine/math/MathAssertions.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

using namespace engine;

class RendererTest : public EngineTest {
protected:
    Renderer& MakeRenderer(const Vector3& position) {
        GameObject* go = GameObject::Create("Box");
        go->GetTransform().SetPosition(position);
        Renderer* r = go->AddComponent<Renderer>();
        r->SetPrimitiveShape(Renderer::Shape::Cube);
        r->SetSharedMaterial(&material);
        return *r;
    }
    // Renderers made by MakeRenderer refer to this object by address, so a change made here is
    // seen through each one that has no copy of its own.
    Material material;
};

TEST_F(RendererTest, AMaterialCopyLeavesTheSharedMaterialAlone) {
    material.SetName("Skin");
    material.SetColor(Color::Blue);
    material.SetFloat("_Emission", 10);
    Renderer& a = MakeRenderer(Vector3::Zero);
    Renderer& b = MakeRenderer(Vector3::One);

    // The first call makes the copy. Later calls return the same one, and SharedMaterial reports
    // it too from then on.
    Material* copy = a.GetMaterial();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &material);
    EXPECT_EQ(a.GetMaterial(), copy);
    EXPECT_EQ(a.SharedMaterial(), copy);
    EXPECT_EQ(copy->Name(), "Skin (Instance)");
    EXPECT_EQ(copy->GetFloat("_Emission"), 10);
    copy->SetColor(Color::Red);
    // Writing by id reaches the property that was set by name before the copy was made.
    copy->SetFloat(Material::PropertyToID("_Emission"), 65);

    EXPECT_EQ(material.GetColor(), Color::Blue);
    EXPECT_EQ(material.GetFloat("_Emission"), 10);
    EXPECT_EQ(b.SharedMaterial(), &material);

    Material other;
    // Assigning a different material makes the renderer give up its own copy.
    a.SetSharedMaterial(&other);
    EXPECT_FALSE(a.HasOwnMaterial());
    EXPECT_EQ(a.SharedMaterial(), &other);
}

TEST_F(RendererTest, MaterialPropertiesByNameAndIdAreTheSame) {
    // An id belongs to the name, not to a material: it exists before this material has any such
    // property, and asking again gives the same number.
    int id = Material::PropertyToID("_Stencil");
    EXPECT_EQ(Material::PropertyToID("_Stencil"), id);
    EXPECT_EQ(Material::PropertyName(id), "_Stencil");
    EXPECT_FALSE(material.HasProperty(id));
    material.SetInt("_Stencil", 3);
    material.SetTextureOffset(Material::MainTexture, {0.5f, 0.25f});
    Texture texture(64, 32);
    material.SetTexture(Material::MainTexture, &texture);
    EXPECT_EQ(material.GetInt(id), 3);
    EXPECT_TRUE(material.HasProperty("_Stencil"));
    EXPECT_EQ(material.GetTextureOffset(Material::PropertyToID(Material::MainTexture)), Vector2(0.5f, 0.25f));
    EXPECT_EQ(material.GetTexture(Material::MainTexture), &texture);
    // Reading a property that was not set gives a zero value instead of an error.
    EXPECT_EQ(material.GetFloat("_Unset"), 0);
    EXPECT_EQ(material.GetColor("_Unset"), Color::Clear);
}

TEST_F(RendererTest, BoundsFollowPoseAndScale) {
    Renderer& r = MakeRenderer({1, 2, 3});
    r.SetSize({2, 1, 1});
    r.GetTransform().SetLocalScale({1, 3, 1});
    r.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    Bounds b = r.GetBounds();
    EXPECT_TRUE(ApproxEqual(b.center, {1, 2, 3}));
    // Size (2, 1, 1) times scale (1, 3, 1) is (2, 3, 1). The quarter turn about y then swaps x and
    // z, giving (1, 3, 2).
    EXPECT_TRUE(ApproxEqual(b.Size(), {1, 3, 2}));
}

TEST_F(RendererTest, VisibilityToTheMainCameraUpdatesEachDrawnFrame) {
    World::Get().SetDrawing(true);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    // The camera stands at z -10 and faces positive z, so the box at 0 is in front and the one at
    // -30 is behind. Both read as not visible until a frame has been drawn. Turning the camera by
    // 180 degrees swaps them.
    Renderer& ahead = MakeRenderer({0, 0, 0});
    Renderer& behind = MakeRenderer({0, 0, -30});
    EXPECT_FALSE(ahead.IsVisible());
    Frames(1);
    EXPECT_TRUE(ahead.IsVisible());
    EXPECT_FALSE(behind.IsVisible());

    cam->GetTransform().SetRotation(Quaternion::Euler(0, 180, 0));
    Frames(1);
    EXPECT_FALSE(ahead.IsVisible());
    EXPECT_TRUE(behind.IsVisible());

    behind.SetEnabled(false);
    // Disabling a renderer hides it at once, without a frame, whereas switching off the camera is
    // checked after the next one.
    EXPECT_FALSE(behind.IsVisible());
    cam->SetActive(false);
    Frames(1);
    EXPECT_FALSE(ahead.IsVisible());
}

TEST_F(RendererTest, ACloneSharesTheMaterialButNotTheCopy) {
    Renderer& source = MakeRenderer(Vector3::Zero);
    source.SetSize({4, 5, 6});
    source.GetMaterial()->SetColor(Color::Green);
    Renderer* clone = Instantiate(source);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Size(), Vector3(4, 5, 6));
    EXPECT_EQ(clone->PrimitiveShape(), Renderer::Shape::Cube);
    // The source shows its green copy by now, yet the clone points at the original material.
    EXPECT_EQ(clone->SharedMaterial(), &material);
}

TEST_F(RendererTest, HandingBackItsOwnCopyKeepsIt) {
    Renderer& r = MakeRenderer(Vector3::Zero);
    Material* copy = r.GetMaterial();
    copy->SetColor(Color::Green);
    // SharedMaterial returns the renderer's own copy here, so the setter has to recognise it.
    // Treating it as a new shared material would drop the very copy being handed in.
    r.SetSharedMaterial(r.SharedMaterial());  // what a fader that saved the material does on reset
    EXPECT_TRUE(r.HasOwnMaterial());
    EXPECT_EQ(r.GetMaterial(), copy);
    EXPECT_EQ(r.GetMaterial()->GetColor(), Color::Green);
}
