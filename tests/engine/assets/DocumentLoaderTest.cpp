/*
 * Feeds DocumentLoader with JSON written in the tests and checks both ways it can end: objects or
 * a data asset for a good document, a DocumentException for a faulty one. The error has to name
 * the place of the fault, and the world must be left as it was. Chain builds nested documents that
 * try the depth limit from both sides.
 */
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "engine/data/DocumentLoader.h"

using namespace engine;

class DocumentLoaderTest : public ContentTest {};

namespace {

// Objects each the only child of the one before: {"objects": [{"name": "L1", "children": [...]}]}.
std::string Chain(int levels) {
    std::string text = R"({"objects": [)";
    // Opens one object per level, and the next loop closes them all. Chain(2) gives {"objects":
    // [{"name": "L1", "children": [{"name": "L2", "children": []}]}]}.
    for (int i = 1; i <= levels; ++i) text += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
    for (int i = 1; i <= levels; ++i) text += "]}";
    return text + "]}";
}

}  // namespace

TEST_F(DocumentLoaderTest, AFaultyDocumentNamesDocumentObjectAndFieldAndLeavesNothing) {
    struct Case {
        std::string document;
        // Texts the message must contain besides the name of the document.
        std::vector<std::string> mentions;
    };
    const std::vector<Case> cases = {
        {R"({"objects": [{"name": "A", "components": [{"type": "NoSuchType"}]}]})", {"A", "NoSuchType"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestLink", "speed": 1}]}]})", {"A", "speed"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestLink", "other": 99}]}]})", {"A", "other"}},
        {R"({"objects": [{"name": "A", "id": 1}, {"name": "B", "id": 1}]})", {"B", "used twice"}},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "colour": 1}]}]})", {"A/B", "colour"}},
        {R"({"objects": [{"name": "A", "transform": {"localPosition": "here"}}]})", {"A", "localPosition"}},
        {R"({"things": []})", {"objects"}},
        // The object's own transform is set by "transform" only; one in the list would replace it mid-load.
        {R"({"objects": [{"name": "X", "components": [{"type": "RectTransform"}, {"type": "RectTransform"}]}]})",
         {"X", "RectTransform", "components"}},
        {R"({"objects": [{"name": "X", "transform": {"type": "RectTransform"},
                          "components": [{"type": "RectTransform"}]}]})",
         {"X", "RectTransform", "components"}},
        {R"({"objects": [{"name": "X", "components": [{"type": "Transform"}]}]})", {"X", "Transform"}},
        {R"({"objects": [{"name": "X", "transform": {"type": "TestLink"}}]})", {"X", "TestLink", "transform"}},
        {Chain(DocumentLoader::MaxDepth + 1), {"L100", "nested deeper than 100"}},
        {Chain(14000), {"L100", "nested deeper"}},
    };
    for (const Case& c : cases) {
        std::size_t before = World::Get().ObjectCount();
        try {
            // Objects may exist by the time the fault is met, so the count is compared after the
            // throw. An exception of another type is not caught here and fails the test.
            DocumentLoader::LoadObjects(nlohmann::json::parse(c.document), "test.json", &World::Get().ActiveScene());
            // Cut to 200 characters, as the chain of 14000 levels would flood the output.
            ADD_FAILURE() << "no error for " << c.document.substr(0, 200);
        } catch (const DocumentException& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("test.json"), std::string::npos) << message;
            for (const auto& m : c.mentions) EXPECT_NE(message.find(m), std::string::npos) << message;
        }
        EXPECT_EQ(World::Get().ObjectCount(), before) << c.document.substr(0, 200);
    }
}

TEST_F(DocumentLoaderTest, ObjectsNestedAsDeepAsAllowedLoad) {
    // Exactly MaxDepth levels still load; one more is among the faulty documents above.
    auto roots = DocumentLoader::LoadObjects(nlohmann::json::parse(Chain(DocumentLoader::MaxDepth)), "deep.json",
                                             &World::Get().ActiveScene());
    ASSERT_EQ(roots.size(), 1u);
    // Follows the first child down to the object without children, whose name tells its level.
    Transform* deepest = &roots.front()->GetTransform();
    while (deepest->ChildCount() > 0) deepest = deepest->GetChild(0);
    EXPECT_EQ(deepest->GetGameObject().Name(), "L" + std::to_string(DocumentLoader::MaxDepth));
}

TEST_F(DocumentLoaderTest, DataAssetTypeMustAgreeWithTheManifest) {
    auto json = nlohmann::json::parse(R"({"type": "TestConfig", "speed": 2})");
    // The third argument is the type expected by the manifest. The same JSON loads as TestConfig
    // and throws as OtherConfig.
    auto asset = DocumentLoader::LoadDataAsset(json, "c.json", "TestConfig");
    EXPECT_EQ(static_cast<TestConfig*>(asset.get())->speed, 2);
    EXPECT_THROW(DocumentLoader::LoadDataAsset(json, "c.json", "OtherConfig"), DocumentException);
    // TestLink is a behaviour and not a data asset, and this document names no type of its own.
    EXPECT_THROW(DocumentLoader::LoadDataAsset(nlohmann::json::parse(R"({"speed": 2})"), "c.json", "TestLink"),
                 DocumentException);
}
