// Draws small scenes through OpenGL on SDL's offscreen driver and reads the pixels back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "EngineFixture.h"
#include "draw/ShapeScene.h"
#include "engine/assets/Catalogue.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FontFileMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UISystem.h"
#include "engine/window/TtfFont.h"
#include "tests/engine/storage/TemporaryFolder.h"
#include "engine/window/WorldDrawer.h"

using namespace engine;

namespace {

// Channels from 0 to 255 without alpha. They are ints, so sums such as 255 + r in the expected
// blends do not wrap.
struct Rgb {
    int r, g, b;
};

// Adding 0.5 before the cut rounds to the nearest byte: 0.5 gives 127.5 and so 128. Nothing is
// clamped, so channels have to lie between 0 and 1.
Rgb Bytes(const Color& c) {
    auto byte = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

// A camera 10 units above the origin looking straight down, on a 90 x 160 window.
class WorldDrawerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Window::Options options;
        options.width = 90;
        options.height = 160;
        options.offscreen = true;
        std::string reason;
        window = Window::Open(options, reason);
        // The skip leaves SetUp here with camera, drawer and materials still null. GoogleTest then
        // passes over the test body but still calls TearDown.
        if (!window) GTEST_SKIP() << "SDL's offscreen driver gave no OpenGL 3.3 window: " << reason;
        // The camera's screen points are used as pixel positions in the image read back, so the
        // engine's screen must have the size of the window's content.
        InputSystem::Get().Injector().SetScreenSize(window->ContentViewport().width, window->ContentViewport().height);
        Frames(1);  // the screen takes the size when the frame samples the input
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform().SetPosition({0, 10, 0});
        eye->GetTransform().SetEulerAngles({90, 0, 0});
        camera = eye->AddComponent<Camera>();
        // Made after the window, whose OpenGL context the drawer works in.
        drawer = std::make_unique<WorldDrawer>();
        grass = FlatMaterial(Color(0.4f, 0.6f, 0.2f, 1));
        brick = FlatMaterial(Color(0.8f, 0.2f, 0.1f, 1));
        Renderer* ground = PlaceShape("Ground", Renderer::Shape::Plane, grass.get(), {0, 0, 0});
        ground->SetSize({100, 1, 100});
    }
    void TearDown() override {
        // The drawer goes before the window, since its OpenGL objects belong to the window's
        // context. After a skip both are null and the resets do nothing.
        drawer.reset();
        window.reset();
        EngineTest::TearDown();
    }

    // Draws a frame and returns the pixel where the world point shows.
    Rgb PixelAt(const PngImage& image, const Vector3& world) {
        // Nothing is drawn here: the image must come from an earlier draw with the camera as it is
        // now, and the point must be in view. Screen points count y from the bottom and image rows
        // run from the top, so y 0 is row 159 of 160.
        Vector3 s = camera->WorldToScreenPoint(world);
        std::uint32_t p = image.At(static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y));
        // Red is in the highest byte and alpha in the lowest, which is dropped.
        return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff)};
    }
    // Draws the world without canvases and reads the pixels back straight away, so every call
    // gives the scene as it stands at that moment.
    PngImage Draw() {
        drawer->Draw(window->ContentViewport());
        return WorldDrawer::ReadBack(window->ContentViewport());
    }
    // The world and the canvases over it.
    PngImage DrawAll() {
        drawer->Draw(window->ContentViewport());
        // The canvases come second because they lie over the world already drawn.
        drawer->DrawCanvases(window->ContentViewport());
        return WorldDrawer::ReadBack(window->ContentViewport());
    }
    // The pixel x from the left and y from the bottom.
    static Rgb At(const PngImage& image, int x, int y) {
        std::uint32_t p = image.At(x, image.height - 1 - y);
        return Rgb{static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff)};
    }
    // A screen canvas of 1080 x 1920 units: on the 90 x 160 window, 12 units a pixel.
    static Transform& CanvasRoot() {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<CanvasScaler>();
        root->AddComponent<Canvas>();
        return root->GetTransform();
    }
    static RectTransform* Element(const char* name, Transform& parent, Vector2 at, Vector2 size) {
        auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
        // With both anchors on the parent's middle, the position is an offset from that middle and
        // the size delta is the size itself. Directly under the canvas, an element at (x, y) is
        // centred on pixel (45 + x / 12, 80 + y / 12).
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return rect;
    }
    static Image* ImageOf(const char* name, Transform& parent, Vector2 at, Vector2 size, const Color& color) {
        auto* image = Element(name, parent, at, size)->GetGameObject().AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    // A 4 x 4 picture of 2 x 2 blocks: red, green over blue, white.
    static PngImage Blocks() {
        PngImage picture;
        picture.width = picture.height = 4;
        const std::uint8_t blocks[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                // Halving x and y picks the block: pixel (3, 0) takes index 1, green, and pixel
                // (0, 3) takes index 2, blue. Rows are added from the top.
                const std::uint8_t* c = blocks[(y / 2) * 2 + x / 2];
                picture.rgba.insert(picture.rgba.end(), c, c + 4);
            }
        }
        return picture;
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<WorldDrawer> drawer;
    // Owned by its game object; null until SetUp has got its window.
    Camera* camera = nullptr;
    // Owned by the fixture, because the renderers are handed plain pointers and need the materials
    // for as long as they are drawn.
    std::unique_ptr<Material> grass, brick;
};

// The sum of the channels, for telling which of two pixels is darker when their exact colours are
// not worked out.
int Brightness(Rgb p) { return p.r + p.g + p.b; }

// Allows a difference of 1 per channel, since the drawn colour and the expected one are rounded to
// bytes separately.
void ExpectNear(Rgb actual, Rgb expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1) << what;
    EXPECT_NEAR(actual.g, expected.g, 1) << what;
    EXPECT_NEAR(actual.b, expected.b, 1) << what;
}

// Scales the colour and leaves the result opaque, as the pixels of a lit solid surface are.
Color Times(const Color& c, float f) { return Color(c.r * f, c.g * f, c.b * f, 1); }

TEST_F(WorldDrawerTest, FacesTurnedToTheSkyShowTheirColourTimesTheUpFaceFactorAndStandInsAreMagenta) {
    PlaceShape("Crate", Renderer::Shape::Cube, brick.get(), {2, 0, 0});
    // A shape without a material is drawn in plain magenta, with no light factor in the expected
    // colour.
    PlaceShape("Bare", Renderer::Shape::Cube, nullptr, {-2, 0, 2});
    PngImage image = Draw();
    ASSERT_EQ(image.width, 90);
    ASSERT_EQ(image.height, 160);
    ExpectNear(PixelAt(image, {0, 0, -3}), Bytes(Times(grass->GetColor(), Lighting::UpFaceFactor)), "the ground");
    // The crate is a unit cube around y 0, so its top is at 0.5. The height matters because the
    // view has perspective: the same x at another height falls on another pixel.
    ExpectNear(PixelAt(image, {2, 0.5f, 0}), Bytes(Times(brick->GetColor(), Lighting::UpFaceFactor)), "the crate's top");
    ExpectNear(PixelAt(image, {-2, 0.5f, 2}), {255, 0, 255}, "the stand-in");
    // Beyond the ground, the sky.
    camera->SetFarClipPlane(9);
    // The camera is 10 above the ground, so a far plane at 9 cuts all of the ground away.
    ExpectNear(PixelAt(Draw(), {0, 0, -3}), Bytes(Lighting::Sky), "past the far plane");
}

// A flat or mirrored scale turns no face from the light: its top is lit as a unit box's.
TEST_F(WorldDrawerTest, TopsOfFlatAndMirroredShapesAreLitAsTheSkyFacingFacesTheyAre) {
    // A scale of 0 has no inverse and a single negative one reverses the winding of the triangles.
    // Either can spoil normals or face tests that rest on the scale, though the top still faces
    // the sky.
    const struct {
        const char* name;
        Renderer::Shape shape;
        Vector3 size;
    } cases[] = {
        {"a box of no height", Renderer::Shape::Cube, {2, 0, 2}},
        {"a plane of no height", Renderer::Shape::Plane, {0.2f, 0, 0.2f}},
        {"a mirrored box", Renderer::Shape::Cube, {-2, 1, 2}},
    };
    for (const auto& c : cases) {
        Renderer* r = PlaceShape(c.name, c.shape, brick.get(), {0, 0.5f, 0});
        r->SetSize(c.size);
        // The shape is centred on 0.5: a box of height 1 has its top at 1, and a flat shape at 0.5
        // itself.
        const float top = c.size.y / 2 + 0.5f;
        ExpectNear(PixelAt(Draw(), {0, top, 0}), Bytes(Times(brick->GetColor(), Lighting::UpFaceFactor)), c.name);
        // The cases share one spot, so a shape left active could cover the next one.
        r->GetGameObject().SetActive(false);
    }
}

// The ring lies over the ground and over a crate met after it: both show through it, lit as its top is.
TEST_F(WorldDrawerTest, ATranslucentShapeBlendsOverWhatLiesBehindItWhicheverWasMetFirst) {
    auto glass = FlatMaterial(Color(1, 1, 1, 0.35f));
    // The ring is created before the crate and hangs above it. Drawn in that order it would have
    // nothing of the crate to blend with, so solid shapes have to come first.
    Renderer* ring = PlaceShape("Ring", Renderer::Shape::Cylinder, glass.get(), {0, 2, 0});
    ring->SetSize({6, 0.1f, 6});
    PlaceShape("Crate", Renderer::Shape::Cube, brick.get(), {1.5f, 0.5f, 0});
    const PngImage alone = Draw();
    // The ground point is seen through the ring: the line from the camera at height 10 crosses
    // height 2 at x -1.2, well inside a ring 6 wide.
    const Rgb ground = PixelAt(alone, {-1.5f, 0, 0});
    const Rgb crate = PixelAt(alone, {1.5f, 1, 0});
    // Switching the ring off gives the bare pixels that the expected blend starts from.
    ring->SetEnabled(false);
    const PngImage bare = Draw();
    // The glass adds its lit white times its alpha, and what lies below keeps the rest. At an
    // alpha of 0.35 a channel becomes 0.35 of the lit white plus 0.65 of the channel beneath.
    const float a = glass->GetColor().a, lit = 255 * Lighting::UpFaceFactor * a;
    auto over = [&](Rgb below) {
        auto blend = [&](int v) { return static_cast<int>(lit + v * (1 - a) + 0.5f); };
        return Rgb{blend(below.r), blend(below.g), blend(below.b)};
    };
    ExpectNear(ground, over(PixelAt(bare, {-1.5f, 0, 0})), "the ring over the ground");
    ExpectNear(crate, over(PixelAt(bare, {1.5f, 1, 0})), "the ring over the crate");
}

TEST_F(WorldDrawerTest, AWalkerHasADarkShadowAroundItsFeet) {
    GameObject* walker = GameObject::Create("Walker");
    walker->GetTransform().SetPosition({1.5f, 0, 0});
    // A radius of 0.5 gives a shadow reaching 0.7 from x 1.5, so from 0.8 to 2.2. The body covers
    // 1.25 to 1.75, which leaves x 0.95 in shadow and in view.
    walker->AddComponent<CharacterController>()->SetRadius(0.5f);
    Renderer* body = PlaceShape("Body", Renderer::Shape::Capsule, brick.get(), {1.5f, 1, 0}, &walker->GetTransform());
    body->SetSize({0.5f, 2, 0.5f});
    PngImage image = Draw();
    Rgb ground = PixelAt(image, {0, 0, 0});
    // On the side towards the camera, beyond the body and within 1.4 radii; darkened once, not twice.
    Rgb shadow = PixelAt(image, {0.95f, 0, 0});
    // What the ground keeps under one layer of shadow. A second layer would multiply by it again
    // and come out too dark.
    const float kept = 1 - Lighting::ShadowAlpha;
    ExpectNear(shadow, {static_cast<int>(ground.r * kept + 0.5f), static_cast<int>(ground.g * kept + 0.5f),
                        static_cast<int>(ground.b * kept + 0.5f)}, "the shadow");
    ExpectNear(PixelAt(image, {-1.5f, 0, 0}), ground, "outside the shadow");
}

TEST_F(WorldDrawerTest, AShadowLiesOverWhatIsDrawnFlatOnTheGroundAndFogOnlyFadesIt) {
    Sprite zone;
    // 100 x 100 picture pixels make one unit, and the scale below turns that into a zone of 20 x
    // 20 units, just above the ground.
    zone.SetRect({0, 0, 100, 100});
    zone.SetFlatColor(Color(0, 0, 1, 1));
    GameObject* decal = GameObject::Create("Zone");
    decal->GetTransform().SetPosition({0, 0.02f, 0});
    decal->GetTransform().SetEulerAngles({90, 0, 0});
    decal->GetTransform().SetLocalScale({20, 20, 1});
    auto* r = decal->AddComponent<SpriteRenderer>();
    r->SetSprite(&zone);
    r->SetColor(Color(1, 1, 1, 0.6f));
    GameObject* walker = GameObject::Create("Walker");
    walker->AddComponent<CharacterController>()->SetRadius(2);
    PlaceShape("Head", Renderer::Shape::Sphere, brick.get(), {0, 0.5f, 0}, &walker->GetTransform());
    PngImage image = Draw();
    // The shadow of a walker with radius 2 ends at 2.8, so z 2.5 is shaded and z 3.5 is not. Both
    // points lie in the zone, which reaches 10 from the middle, and both are clear of the head.
    const Rgb zoned = PixelAt(image, {0, 0, 3.5f}), shaded = PixelAt(image, {0, 0, 2.5f});
    const float kept = 1 - Lighting::ShadowAlpha;
    ExpectNear(shaded, {static_cast<int>(zoned.r * kept + 0.5f), static_cast<int>(zoned.g * kept + 0.5f),
                        static_cast<int>(zoned.b * kept + 0.5f)}, "the shadow over the zone");
    // In fog the shadow fades with the ground instead of taking the fog's colour.
    RenderSettings::Get().SetFog(true);
    RenderSettings::Get().SetFogStartDistance(0);
    RenderSettings::Get().SetFogEndDistance(20);
    image = Draw();
    // Both points are 10 deep along the camera's axis, so fog hides the same share of each. The
    // shaded one must remain the darker, which a shadow tinted with the fog's colour could break.
    EXPECT_LT(Brightness(PixelAt(image, {0, 0, 2.5f})), Brightness(PixelAt(image, {0, 0, 3.5f})));
}

TEST_F(WorldDrawerTest, AHalfClearSpriteBlendsOverTheGroundUnlit) {
    Sprite sprite;
    sprite.SetRect({0, 0, 100, 100});
    sprite.SetFlatColor(Color(1, 0, 0, 1));
    GameObject* icon = GameObject::Create("Icon");
    icon->GetTransform().SetPosition({0, 1, 0});
    icon->GetTransform().SetEulerAngles({90, 0, 0});  // lying flat, facing the camera above
    auto* r = icon->AddComponent<SpriteRenderer>();
    r->SetSprite(&sprite);
    r->SetColor(Color(1, 1, 1, 0.5f));
    PngImage image = Draw();
    // Taken two units away, outside the sprite of one unit, for the ground's own colour.
    Rgb ground = PixelAt(image, {0, 0, 2});
    // The sprite's red times the renderer's half-clear white is red at alpha 0.5, so each channel
    // is the mean of red and ground. No light factor is applied to the red. The whole-number
    // halves may be one too low, which ExpectNear allows.
    ExpectNear(PixelAt(image, {0, 1, 0}), {static_cast<int>((255 + ground.r) / 2.0f + 0.5f), ground.g / 2, ground.b / 2},
               "half red over the ground");
}

TEST_F(WorldDrawerTest, AWorldSpriteWithAGeneratedPictureShowsItsShapeOverTheGround) {
    Sprite disc;
    disc.SetRect({0, 0, 400, 400});  // 4 x 4 units
    disc.SetFlatColor(Color(1, 0, 0, 1));
    disc.SetGeneratedPicture(Sprite::Picture::Circle);
    GameObject* icon = GameObject::Create("Icon");
    icon->GetTransform().SetPosition({0, 1, 0});
    icon->GetTransform().SetEulerAngles({90, 0, 0});  // lying flat, facing the camera above
    icon->AddComponent<SpriteRenderer>()->SetSprite(&disc);
    PngImage image = Draw();
    ExpectNear(PixelAt(image, {0, 1, 0}), {255, 0, 0}, "the disc's middle");
    // The point is inside the quad, whose half side is 2, but about 2.69 from the middle and so
    // outside the disc's radius of 2.
    ExpectNear(PixelAt(image, {1.9f, 1, 1.9f}), Bytes(Times(grass->GetColor(), Lighting::UpFaceFactor)),
               "the ground at the quad's corner, outside the disc");
}

TEST_F(WorldDrawerTest, CanvasesAreDrawnOverTheWorldAndMasksClipByScissor) {
    Transform& root = CanvasRoot();
    // At 12 units a pixel the panel covers x 22.5 to 67.5 and y 40 to 120. The viewport takes its
    // left half, up to x 45, and the content is as large as the whole screen, so the mask alone
    // sets where red ends.
    ImageOf("Panel", root, {0, 0}, {540, 960}, Color(0, 0, 1, 1));
    RectTransform* viewport = Element("Viewport", root, {-135, 0}, {270, 960});
    viewport->GetGameObject().AddComponent<RectMask2D>();
    ImageOf("Content", *viewport, {0, 0}, {1080, 1920}, Color(1, 0, 0, 1));
    Frames(1);
    PngImage image = DrawAll();
    ExpectNear(At(image, 30, 80), {255, 0, 0}, "inside the mask");
    ExpectNear(At(image, 60, 80), {0, 0, 255}, "the panel beside the mask");
    ExpectNear(At(image, 30, 130), Bytes(Times(grass->GetColor(), Lighting::UpFaceFactor)), "the world above the mask");
    ExpectNear(At(image, 10, 80), Bytes(Times(grass->GetColor(), Lighting::UpFaceFactor)), "the world beside the panel");
}

TEST_F(WorldDrawerTest, AStencilMaskShowsWhatLiesBeneathItInsideAndNotEqualGraphicsAroundIt) {
    // A clear hole of 360 x 360 canvas units (30 x 30 pixels, 30..60 and 65..95) hiding its own image.
    Image* hole = ImageOf("Hole", CanvasRoot(), {0, 0}, {360, 360}, Color(1, 1, 1, 0));
    // The mask's image is not shown, but its shape still decides where the graphics beneath it may
    // appear.
    hole->GetGameObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
    Material outside;
    outside.SetInt(Mask::StencilComparison, Mask::StencilNotEqual);
    // The shade fills the screen but asks for the places where the stencil differs, so it appears
    // around the hole.
    ImageOf("Shade", hole->GetTransform(), {0, 0}, {1080, 1920}, Color(0, 0, 1, 1))->SetMaterial(&outside);
    // The band has no material of its own and stays inside the hole. It is 10 pixels high, y 75 to
    // 85, so (40, 90) looks through the hole above it.
    ImageOf("Band", hole->GetTransform(), {0, 0}, {1080, 120}, Color(1, 0, 0, 1));
    Frames(1);
    PngImage shot = DrawAll();
    const Rgb world = Bytes(Times(grass->GetColor(), Lighting::UpFaceFactor));
    ExpectNear(At(shot, 40, 90), world, "the world through the hole");
    ExpectNear(At(shot, 45, 80), {255, 0, 0}, "the band beneath the mask, inside it");
    // This point is level with the band but left of the hole, where the band is cut off.
    ExpectNear(At(shot, 10, 80), {0, 0, 255}, "the shade over the band beside the hole");
    ExpectNear(At(shot, 45, 130), {0, 0, 255}, "the shade above the hole");
}

TEST_F(WorldDrawerTest, ASpriteWithATextureShowsItsPictureFileAndAFileThatDoesNotLoadShowsMagenta) {
    TemporaryFolder folder;
    ASSERT_TRUE(PngFile::Write((folder / "blocks.png").string(), Blocks()));
    // Content names the file relative to its folder; the corner sprite is the bottom right block.
    auto write = [&](const char* name, const char* text) { std::ofstream(folder / name) << text; };
    write("blocks.json", R"({"file": "blocks.png"})");
    write("missing.json", R"({"file": "none.png"})");
    write("whole.json", R"({"texture": "blocks"})");
    // A sprite's rectangle counts from the picture's bottom left: 2 across and 0 up is the white
    // block, although the picture's rows are stored from the top.
    write("corner.json", R"({"texture": "blocks", "rect": [2, 0, 2, 2]})");
    write("broken.json", R"({"texture": "missing"})");
    write("manifest.json", R"({"assets": [
        {"guid": "blocks", "document": "blocks.json", "type": "Texture"},
        {"guid": "missing", "document": "missing.json", "type": "Texture"},
        {"guid": "whole", "document": "whole.json", "type": "Sprite"},
        {"guid": "corner", "document": "corner.json", "type": "Sprite"},
        {"guid": "broken", "document": "broken.json", "type": "Sprite"}]})");
    // The manifest is read from the folder, so the documents above have to be written first.
    Catalogue::SetManifest(Manifest::Load(folder.Path().string()));
    auto load = [](const char* guid) {
        AssetHandle<Sprite> handle = Catalogue::LoadAssetAsync<Sprite>(guid);
        // Waiting here makes the asynchronous load finish before its result is read.
        handle.WaitForCompletion();
        return handle.Result();
    };
    Sprite* whole = load("whole");
    Sprite* corner = load("corner");
    Sprite* broken = load("broken");
    ASSERT_TRUE(whole && corner && broken);
    // Pixels 22..67 x 40..120 show the whole picture; 0..15 x 0..30 the corner, tinted; 75..90 x 0..30 the broken.
    Transform& root = CanvasRoot();
    ImageOf("Whole", root, {0, 0}, {540, 960}, Color(1, 1, 1, 1))->SetSprite(whole);
    ImageOf("Corner", root, {-450, -780}, {180, 360}, Color(0.5f, 1, 0.25f, 1))->SetSprite(corner);
    ImageOf("Broken", root, {450, -780}, {180, 360}, Color(1, 1, 1, 1))->SetSprite(broken);
    Frames(1);
    DrawAll();  // the first frame learns the picture's size from its file
    PngImage shot = DrawAll();
    // The points in the whole picture lie near the middles of its blocks, away from the edges
    // where neighbours could mix. The corner's expected colour is white times the tint: 0.5 gives
    // 128 and 0.25 gives 64.
    const struct {
        int x, y;
        Rgb expected;
        const char* what;
    } cases[] = {
        {34, 100, {255, 0, 0}, "the picture's top left block"},
        {56, 100, {0, 255, 0}, "its top right block"},
        {34, 60, {0, 0, 255}, "its bottom left block"},
        {56, 60, {255, 255, 255}, "its bottom right block"},
        {7, 15, {128, 255, 64}, "the corner sprite: the white block in the image's colour"},
        {82, 15, {255, 0, 255}, "a picture that does not load"},
    };
    for (const auto& c : cases) ExpectNear(At(shot, c.x, c.y), c.expected, c.what);
    int warnings = 0;
    // Two frames were drawn with the broken sprite, so a warning repeated in each frame would
    // count 2.
    for (const LogEntry& entry : log.Entries()) {
        if (entry.level == LogLevel::Warning && entry.message.find("missing.json") != std::string::npos) ++warnings;
    }
    EXPECT_EQ(warnings, 1) << "one warning naming the texture, over two frames";
    EXPECT_EQ(whole->GetTexture()->Width(), 4) << "the file's size is the texture's";
    // The catalogue is shared beyond this test, and the folder its manifest describes goes away
    // with the test.
    Catalogue::SetManifest(Manifest());
}

TEST_F(WorldDrawerTest, QuadsBlittedIntoRenderTexturesReadBackAsTheirSourceTimesTheColour) {
    TemporaryFolder folder;
    ASSERT_TRUE(PngFile::Write((folder / "blocks.png").string(), Blocks()));
    Texture picture;
    picture.SetFile((folder / "blocks.png").string());
    RenderTexture copy(4, 4), tinted(4, 4);
    // One quad over the whole target, texture coordinates as its corners, under an orthographic projection.
    auto blit = [](Texture* source, RenderTexture* dest, const Color& color, bool ortho) {
        Material effect;
        effect.SetColor(color);
        effect.SetTexture(Material::MainTexture, source);
        // The target is set before the quads are issued and taken back afterwards, so each blit
        // goes to its own texture.
        RenderTexture::SetActive(dest);
        // Push and pop keep the projection from leaking into the next blit; the third call relies
        // on that to be without one.
        Graphics::PushMatrix();
        if (ortho) Graphics::LoadOrtho();
        Graphics::SetPass(effect, 0);
        Graphics::BeginQuads();
        for (Vector2 c : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
            Graphics::TexCoord2(c.x, c.y);
            Graphics::Vertex3(c.x, c.y, 0);
        }
        Graphics::End();
        Graphics::PopMatrix();
        RenderTexture::SetActive(nullptr);
    };
    // Empties the queue of quads left from earlier, so that the checks concern the three blits
    // below.
    Graphics::TakeQuads();
    blit(&picture, &copy, Color(1, 1, 1, 1), true);
    // The queue is worked off in order by the Draw below, so the copy is filled before it is read
    // here. The material is gone by then, so its colour and texture have to be taken when the
    // quads are issued.
    blit(&copy, &tinted, Color(0.5f, 1, 1, 1), true);  // a render texture as the source
    // Had it been drawn, this black quad would have wiped out the tinted texture checked below.
    blit(&picture, &tinted, Color(0, 0, 0, 1), false);  // not drawn: not orthographic
    Draw();
    EXPECT_EQ(drawer->ReadBack(copy).rgba, Blocks().rgba) << "the file's picture, the right way up";
    const PngImage half = drawer->ReadBack(tinted);
    // Half of 255 rounds to 0x80. The tint touches the red channel alone, so green and blue stay
    // as they were and white becomes 0x80FFFFFF.
    EXPECT_EQ(half.At(0, 0), 0x800000FFu) << "red, halved";
    EXPECT_EQ(half.At(3, 0), 0x00FF00FFu);
    EXPECT_EQ(half.At(0, 3), 0x0000FFFFu);
    EXPECT_EQ(half.At(3, 3), 0x80FFFFFFu);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LoadOrtho"));
    EXPECT_TRUE(Graphics::Quads().empty()) << "the window took them";
}

TEST_F(WorldDrawerTest, LabelsAreDrawnInTheFontTheyAreMeasuredIn) {
    std::string reason;
    // The drawer's font and the metrics used for layout are opened separately but from the same
    // typeface; otherwise the letters would not fit the places measured for them.
    std::unique_ptr<TtfFont> font = TtfFont::OpenDejaVu(drawer->Atlas(), reason);
    std::shared_ptr<FontFileMetrics> metrics = FontFileMetrics::OpenDejaVu(reason);
    if (!font || !metrics) GTEST_SKIP() << "no DejaVu Sans: " << reason;
    UISystem::Get().SetFontMetrics(metrics);
    drawer->SetFont(font.get());

    auto* rect = GameObject::Create("Title", &CanvasRoot())->AddComponent<RectTransform>();
    // Anchors on opposite corners and a size delta of 0 make the label exactly as large as the
    // canvas, so centred text sits in the middle of the window.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    auto* label = rect->GetGameObject().AddComponent<TextLabel>();
    // 600 units are 50 pixels on this window.
    label->SetFontSize(600);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(Color(1, 1, 1, 1));
    label->SetText("<b>H</b>");
    Frames(1);
    PngImage image = DrawAll();
    // The bold H's left stem crosses the middle row; its bar joins the stems at the centre.
    const Rgb ground = Bytes(Times(grass->GetColor(), Lighting::UpFaceFactor));
    int white = 0;
    for (int x = 0; x < image.width; ++x) {
        // The shift drops the alpha, so only pure white counts and the blended edge pixels of the
        // letter do not.
        if (image.At(x, image.height / 2) >> 8 == 0xffffffu) ++white;
    }
    EXPECT_GT(white, 10) << "the letter shows white across the middle";
    std::uint32_t corner = image.At(0, 0);
    ExpectNear({static_cast<int>(corner >> 24), static_cast<int>((corner >> 16) & 0xff), static_cast<int>((corner >> 8) & 0xff)},
               ground, "the world around the letter");
}

TEST_F(WorldDrawerTest, FogFadesTowardsTheSkyWithDistance) {
    RenderSettings& settings = RenderSettings::Get();
    settings.SetFog(true);
    settings.SetFogStartDistance(0);
    settings.SetFogEndDistance(20);
    // The ground below the camera is 10 away along its axis: halfway into the fog.
    Color lit = Times(grass->GetColor(), Lighting::UpFaceFactor);
    // The fog runs from 0 to 20, so at a distance of 10 the colour is the plain mean of the lit
    // ground and the sky.
    Color half((lit.r + Lighting::Sky.r) / 2, (lit.g + Lighting::Sky.g) / 2, (lit.b + Lighting::Sky.b) / 2, 1);
    ExpectNear(PixelAt(Draw(), {0, 0, 0}), Bytes(half), "halfway");
}

}  // namespace
