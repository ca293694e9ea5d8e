#include <string>
#include <vector>

#include "ContentFixture.h"
#include "engine/data/DocumentLoader.h"

using namespace engine;

class DocumentLoaderTest : public ContentTest {};

TEST_F(DocumentLoaderTest, AFaultyDocumentNamesDocumentObjectAndFieldAndLeavesNothing) {
    struct Case {
        const char* document;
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
    };
    for (const Case& c : cases) {
        std::size_t before = World::Get().ObjectCount();
        try {
            DocumentLoader::LoadObjects(nlohmann::json::parse(c.document), "test.json", &World::Get().ActiveScene());
            ADD_FAILURE() << "no error for " << c.document;
        } catch (const DocumentException& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("test.json"), std::string::npos) << message;
            for (const auto& m : c.mentions) EXPECT_NE(message.find(m), std::string::npos) << message;
        }
        EXPECT_EQ(World::Get().ObjectCount(), before) << c.document;
    }
}

TEST_F(DocumentLoaderTest, DataAssetTypeMustAgreeWithTheManifest) {
    auto json = nlohmann::json::parse(R"({"type": "TestConfig", "speed": 2})");
    auto asset = DocumentLoader::LoadDataAsset(json, "c.json", "TestConfig");
    EXPECT_EQ(static_cast<TestConfig*>(asset.get())->speed, 2);
    EXPECT_THROW(DocumentLoader::LoadDataAsset(json, "c.json", "OtherConfig"), DocumentException);
    EXPECT_THROW(DocumentLoader::LoadDataAsset(nlohmann::json::parse(R"({"speed": 2})"), "c.json", "TestLink"),
                 DocumentException);
}
