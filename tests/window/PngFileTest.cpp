/*
 * Writes a small PNG into a temporary folder and reads it back, and checks how unreadable files
 * are reported.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/storage/TemporaryFolder.h"
#include "engine/window/PngFile.h"

using namespace engine;

TEST(PngFile, AnImageReadsBackAsItWasWrittenRowsFromTheTop) {
    TemporaryFolder folder;
    PngImage image;
    image.width = 3;
    image.height = 2;
    image.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,  //
                  10, 20, 30, 255, 40, 50, 60, 128, 0, 0, 0, 0};
    const std::string path = (folder / "shot.png").string();
    ASSERT_TRUE(PngFile::Write(path, image));
    PngImage read;
    std::string error;
    ASSERT_TRUE(PngFile::Read(path, read, error)) << error;
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.rgba, image.rgba);
    // At packs a pixel as red, green, blue, alpha from the highest byte down: 40, 50, 60, 128
    // becomes 0x28323C80.
    EXPECT_EQ(read.At(0, 0), 0xFF0000FFu);
    EXPECT_EQ(read.At(1, 1), 0x28323C80u);
}

TEST(PngFile, AMissingOrBrokenFileIsAnErrorNamingIt) {
    TemporaryFolder folder;
    std::ofstream(folder / "text.png") << "not an image";
    // The first file does not exist and the second holds plain text; either error must contain the
    // file's name.
    for (const std::string name : {"none.png", "text.png"}) {
        PngImage image;
        std::string error;
        EXPECT_FALSE(PngFile::Read((folder / name).string(), image, error));
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
}
