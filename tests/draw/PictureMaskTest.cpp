/*
 * Checks the shapes of the generated sprite pictures twice: as a yes or no for points of the unit
 * square, and as a drawn grid of coverage bytes. The two run in opposite directions, since y grows
 * upwards in the square while the rows of the grid start at the top.
 */
#include <gtest/gtest.h>

#include "engine/draw/PictureMask.h"

using namespace engine;

namespace {

using P = Sprite::Picture;

TEST(PictureMask, EachPictureCoversItsShapeOfTheUnitSquare) {
    // The points lie close to the edges where they can: the disc has its radius of 0.5 around
    // (0.5, 0.5), so (0.5, 0.05) is inside at 0.45 and (0.9, 0.9) outside at about 0.57.
    struct Case {
        const char* name;
        P picture;
        Vector2 inside[2];
        Vector2 outside[2];
    };
    const Case cases[] = {
        {"disc", P::Circle, {{0.5f, 0.5f}, {0.5f, 0.05f}}, {{0.05f, 0.05f}, {0.9f, 0.9f}}},
        {"initial's disc", P::Initial, {{0.5f, 0.5f}, {0.95f, 0.5f}}, {{0.02f, 0.98f}, {0.95f, 0.95f}}},
        {"ring", P::Ring, {{0.5f, 0.1f}, {0.9f, 0.5f}}, {{0.5f, 0.5f}, {0.02f, 0.02f}}},
        {"rounded square", P::RoundedRect, {{0.1f, 0.5f}, {0.2f, 0.2f}}, {{0.02f, 0.02f}, {0.98f, 0.97f}}},
        {"arrow", P::Arrow, {{0.5f, 0.95f}, {0.5f, 0.2f}}, {{0.1f, 0.9f}, {0.1f, 0.2f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Vector2 p : c.inside) EXPECT_TRUE(PictureMask::Inside(c.picture, p.x, p.y)) << p.x << ", " << p.y;
        for (Vector2 p : c.outside) EXPECT_FALSE(PictureMask::Inside(c.picture, p.x, p.y)) << p.x << ", " << p.y;
    }
}

TEST(PictureMask, ThePixelsAreTheCoverageWithSoftEdgesRowsFromTheTop) {
    const int size = 32;
    std::vector<std::uint8_t> disc = PictureMask::Draw(P::Circle, size);
    ASSERT_EQ(disc.size(), static_cast<std::size_t>(size * size));
    // Row 16, column 16 touches the centre of the 32 x 32 grid.
    EXPECT_EQ(disc[16 * size + 16], 255);
    EXPECT_EQ(disc[0], 0);
    int partial = 0;
    for (std::uint8_t v : disc) partial += v > 0 && v < 255;
    EXPECT_GT(partial, 20) << "the edge is anti-aliased";
    // The arrow points up: its first row (the top) holds the tip, its last row the shaft.
    std::vector<std::uint8_t> arrow = PictureMask::Draw(P::Arrow, size);
    EXPECT_GT(arrow[1 * size + 16], 0);
    EXPECT_EQ(arrow[1 * size + 2], 0);
    EXPECT_EQ(arrow[(size - 1) * size + 16], 255);
    EXPECT_EQ(arrow[(size - 1) * size + 2], 0);
}

}  // namespace
