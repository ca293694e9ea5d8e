/*
 * Reads sprites from JSON and switches one between a flat colour and a texture, checking that the
 * two states exclude each other: setting either one ends the other.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/data/JsonReader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;

TEST(SpriteDocument, ASpriteIsAFlatColourOrAPicture) {
    JsonReadContext context;
    context.document = "sprites/Panel.json";
    Sprite flat;
    FromJson(nlohmann::json::parse(R"({"rect": [0, 0, 64, 64], "border": [8, 8, 8, 8],
                                       "flat": true, "flatColor": [0, 0, 0, 0.5]})"),
             flat, context);
    EXPECT_TRUE(flat.IsFlatColor());
    EXPECT_EQ(flat.FlatColor(), Color(0, 0, 0, 0.5f));
    EXPECT_EQ(flat.Border(), Vector4(8, 8, 8, 8));

    Texture texture(64, 64);
    flat.SetTexture(&texture);
    EXPECT_FALSE(flat.IsFlatColor()) << "a texture makes it a picture again";
    flat.SetFlatColor(Color::Red);
    EXPECT_TRUE(flat.IsFlatColor());
    EXPECT_EQ(flat.GetTexture(), nullptr);

    Sprite picture;
    // No texture and no "flat" key still makes a picture: the lack of a texture alone doesn't turn
    // a sprite into a flat colour.
    FromJson(nlohmann::json::parse(R"({"rect": [0, 0, 32, 16]})"), picture, context);
    EXPECT_FALSE(picture.IsFlatColor());
}
