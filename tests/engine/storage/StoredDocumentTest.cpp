#include <gtest/gtest.h>

#include <fstream>

#include "engine/events/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/StoredDocument.h"
#include "tests/engine/storage/TemporaryFolder.h"

using namespace engine;

namespace {

std::vector<std::filesystem::path> SetAside(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("doc.json.corrupt-")) found.push_back(entry.path());
    }
    return found;
}

}  // namespace

TEST(StoredDocument, WrittenDataIsReadBackByANewInstance) {
    TemporaryFolder folder;
    {
        StoredDocument document(folder / "doc.json");
        document.Data()["Key"] = {{"Level", 3}};
        ASSERT_TRUE(document.Write());
    }
    StoredDocument document(folder / "doc.json");
    EXPECT_EQ(document.Data()["Key"]["Level"], 3);
    document.Remove();
    EXPECT_TRUE(document.Data().empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "doc.json"));
}

TEST(StoredDocument, AnUnreadableFileIsKeptAsideAndTheDocumentStartsEmpty) {
    const char* contents[] = {"{\"Key\": {\"Level\": 3", "\x89PNG garbage \xff\xfe", "[1, 2, 3]", ""};
    TemporaryFolder folder;
    auto path = folder / "doc.json";
    std::size_t expectedAside = 0;
    for (const char* text : contents) {
        std::ofstream(path, std::ios::binary) << text;
        LogCapture log;
        StoredDocument document(path);
        EXPECT_TRUE(document.Data().empty()) << text;
        auto aside = SetAside(folder.Path());
        // Files set aside in the same second get distinct names: none is overwritten.
        ASSERT_EQ(aside.size(), ++expectedAside) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, path.string())) << text;
        bool namesNewFile = false;
        for (auto& p : aside) namesNewFile |= log.Contains(LogLevel::Error, p.string()) && AtomicFile::Read(p) == text;
        EXPECT_TRUE(namesNewFile) << text;
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}
