#pragma once
// A text graphic: the text (with rich-text tags unless turned off), its colour, font size, alignment in the
// rectangle and margins inside it (left, top, right, bottom). Lines break at '\n' and, with word wrapping,
// where a word would cross the width inside the margins. The measured bounds come from the font metrics of
// the UI (FixedFontMetrics unless the window installs a real font) and are refreshed lazily or at once by
// ForceMeshUpdate. As a layout element the label asks for its text's size plus the margins.
#include "engine/core/Ref.h"
#include <string>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class IFontMetrics;
class Sprite;
class SpriteSheet;

class TextLabel : public Graphic, public ILayoutElement {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value);
    float FontSize() const { return fontSize; }
    // Sizes at or below zero are refused with a warning.
    void SetFontSize(float value);
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value);
    Vector4 Margin() const { return margin; }
    void SetMargin(const Vector4& value);
    bool RichTextEnabled() const { return richText; }
    void SetRichTextEnabled(bool value);
    bool WordWrapping() const { return wordWrapping; }
    void SetWordWrapping(bool value);
    void SetColor(const Color& value) override;

    // Measures the text now.
    void ForceMeshUpdate();
    // The area the text covers, in the label's own space, placed by the alignment inside the margins.
    Rect TextBounds();
    // The size of one unwrapped block of the text, without margins.
    Vector2 PreferredTextSize();
    const std::vector<RichText::Run>& Runs();
    int LineCount();
    // Where the measurement put each visible character and inline sprite: its run, its line (0 at the top) and
    // its pen position from the line's start. Spaces and line breaks are not listed.
    struct PlacedGlyph {
        char32_t character = 0;  // 0 for an inline sprite
        int run = 0;
        int line = 0;
        float x = 0.0f;
    };
    const std::vector<PlacedGlyph>& Glyphs();
    // Each line's width up to its last visible character, top line first.
    const std::vector<float>& LineWidths();

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }
    int LayoutPriority() const override { return 0; }

    void OnEnable() override;
    // The sheet of <sprite=N>: the label's own, else the world's default one (UISystem).
    SpriteSheet* GetSpriteSheet() const;
    void SetSpriteSheet(SpriteSheet* sheet);
    // The picture of <sprite=index>, or none when the sheet has no such sprite.
    Sprite* InlineSprite(int index) const;

    void VisitFields(FieldVisitor& v) override;

private:
    struct Measure {
        float width = 0.0f;
        float height = 0.0f;
        int lines = 0;
    };
    // Records the placements too when asked.
    Measure MeasureText(float wrapWidth, std::vector<PlacedGlyph>* glyphs = nullptr,
                        std::vector<float>* lineWidths = nullptr) const;
    void Changed();
    float InnerWidth() const;

    std::string text;
    Ref<SpriteSheet> spriteSheet;
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Vector4 margin;
    bool richText = true;
    bool wordWrapping = true;

    bool dirty = true;
    std::vector<RichText::Run> runs;
    Measure measured;
    float measuredWidth = -1.0f;
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;
};

}  // namespace engine
