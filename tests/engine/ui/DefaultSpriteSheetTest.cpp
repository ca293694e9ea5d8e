/*
 * Writes small content folders to disk and checks how a manifest's "defaultSpriteSheet" entry is
 * read. In the first test a loaded manifest is handed to the catalogue and then the UI system is
 * asked to load the default sheet; that order matters, as the sheet is found through the current
 * manifest. The second test stops at loading the manifest, which must itself refuse a bad entry.
 */
#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/assets/Catalogue.h"
#include "engine/events/Exceptions.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/storage/TemporaryFolder.h"

namespace {

// A content folder of one flat sprite and one sheet of it, whose manifest ends with the given text.
struct SheetContent {
    TemporaryFolder folder;
    explicit SheetContent(const std::string& manifestTail) {
        Write("coin.json", R"({"flat": true, "flatColor": [1, 0.8, 0, 1], "rect": [0, 0, 64, 64]})");
        Write("sheet.json", R"({"sprites": ["coin", "coin"]})");
        // The tail lands between the end of the assets array and the closing brace, so it must be
        // empty or begin with a comma.
        Write("manifest.json", R"({"assets": [
            {"guid": "coin", "document": "coin.json", "type": "Sprite"},
            {"guid": "sheet", "document": "sheet.json", "type": "SpriteSheet"}])" + manifestTail + "}");
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // a manifest is loaded from the folder.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
    std::string Path() const { return folder.Path().string(); }
};

}  // namespace

class DefaultSpriteSheet : public EngineTest {};

TEST_F(DefaultSpriteSheet, TheManifestNamesTheSheetThatLaunchMakesTheDefault) {
    SheetContent named(R"(, "defaultSpriteSheet": "sheet")");
    engine::Catalogue::SetManifest(engine::Manifest::Load(named.Path()));
    engine::UISystem::Get().LoadDefaultSpriteSheet();
    engine::SpriteSheet* sheet = engine::UISystem::Get().DefaultSpriteSheet();
    ASSERT_NE(sheet, nullptr);
    // The sheet lists the same sprite twice, and both entries count.
    EXPECT_EQ(sheet->Count(), 2);
    EXPECT_EQ(engine::Catalogue::GuidOf(sheet), "sheet");

    SheetContent none("");
    engine::Catalogue::SetManifest(engine::Manifest::Load(none.Path()));
    engine::UISystem::Get().LoadDefaultSpriteSheet();
    EXPECT_EQ(engine::UISystem::Get().DefaultSpriteSheet(), sheet) << "a manifest naming none leaves it alone";
}

TEST_F(DefaultSpriteSheet, AManifestNamingNoSheetOfItsOwnIsRefused) {
    struct Case {
        const char* tail;
        const char* problem;
    };
    // In turn: a value that is not a string, a GUID the manifest lacks, and a GUID it has but of
    // another asset type.
    const std::vector<Case> cases = {
        {R"(, "defaultSpriteSheet": 3)", "must be an asset's GUID"},
        {R"(, "defaultSpriteSheet": "icons")", "icons is not among the assets"},
        {R"(, "defaultSpriteSheet": "coin")", "is a Sprite, not a SpriteSheet"},
    };
    for (const Case& c : cases) {
        SheetContent content(c.tail);
        try {
            engine::Manifest::Load(content.Path());
            ADD_FAILURE() << c.tail;
        } catch (const engine::DocumentException& e) {
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}
