/*
 * Lays out a label's text: parses it into runs, places glyphs line by line and reports sizes to
 * the layout. Setters only mark the result as outdated, and the accessors call ForceMeshUpdate
 * when it is dirty or, where lines matter, when the inner width has changed. MeasureText does the
 * line breaking for both the cached placement and the preferred sizes. It reads the parsed runs,
 * so these must be current before it is called.
 */
#include "engine/ui/TextLabel.h"

#include "engine/assets/AssetField.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/math/Math.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void TextLabel::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    Changed();
}

void TextLabel::SetFontSize(float value) {
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(value > 0.0f)) {
        Log::Warning("TextLabel '{}': font size {} refused; it stays {}", Name(), value, fontSize);
        return;
    }
    fontSize = value;
    Changed();
}

void TextLabel::SetAlignment(TextAnchor value) {
    alignment = value;
    // Alignment shifts the text inside its area but leaves its preferred size alone, so no layout
    // rebuild is requested.
    dirty = true;
}

void TextLabel::SetMargin(const Vector4& value) {
    margin = value;
    Changed();
}

void TextLabel::SetRichTextEnabled(bool value) {
    richText = value;
    Changed();
}

void TextLabel::SetWordWrapping(bool value) {
    wordWrapping = value;
    Changed();
}

void TextLabel::SetColor(const Color& value) {
    Graphic::SetColor(value);
    dirty = true;  // the runs carry the colour
}

void TextLabel::Changed() {
    dirty = true;
    // An inactive label requests no rebuild; OnEnable calls this again to make up for it.
    if (auto* rect = RectTransform::Of(&GetTransform()); rect && IsActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

float TextLabel::InnerWidth() const {
    auto* rect = RectTransform::Of(&GetTransform());
    if (!rect) return 0.0f;
    return rect->GetRect().width - margin.x - margin.z;
}

// Breaks the runs into lines and returns the overall size, filling the two lists when they are
// given. A wrapWidth of 0 or less turns wrapping off.
TextLabel::Measure TextLabel::MeasureText(float wrapWidth, std::vector<PlacedGlyph>* placed,
                                          std::vector<float>* widths) const {
    const IFontMetrics& font = UISystem::Get().FontMetrics();
    Measure m;
    if (placed) placed->clear();
    if (widths) widths->clear();
    std::size_t wordFirstGlyph = 0;  // the placements of the current word, moved with it when it wraps
    // Per line: the pen position, the width up to the last visible character (trailing spaces do not
    // count), and where the current word began, so that wrapping can carry the whole word over.
    float pen = 0.0f;
    float content = 0.0f;
    float wordStart = -1.0f;
    float contentBeforeWord = 0.0f;
    bool any = false;
    auto endLine = [&] {
        m.width = Math::Max(m.width, content);
        if (widths) widths->push_back(content);
        ++m.lines;
        pen = content = contentBeforeWord = 0.0f;
        wordStart = -1.0f;
    };
    auto place = [&](float advance, bool isSpace, char32_t character, int run) {
        any = true;
        if (isSpace) {
            // A space moves the pen but not content, gets no placement and ends the word; it never
            // causes a wrap itself.
            pen += advance;
            wordStart = -1.0f;
            return;
        }
        if (wordStart < 0.0f) {
            wordStart = pen;
            contentBeforeWord = content;
            if (placed) wordFirstGlyph = placed->size();
        }
        // Only a word that began after the line's start is carried over, so one wider than the
        // whole line runs past the edge. With wrapWidth 100, advances of 10 and "aaaaaa bbbbb",
        // the b's start at 70 and the fourth would end at 110. The line closes with width 60,
        // three b's move to 0, 10 and 20 on the next line, and the fourth goes to 30.
        if (wrapWidth > 0.0f && pen + advance > wrapWidth && wordStart > 0.0f) {
            float carried = pen - wordStart;
            float from = wordStart;
            // The closed line must not count the word that leaves it. carried and from are saved
            // beforehand because endLine resets pen and wordStart.
            content = contentBeforeWord;
            endLine();
            wordStart = 0.0f;
            pen = content = carried;
            if (placed) {
                for (std::size_t i = wordFirstGlyph; i < placed->size(); ++i) {
                    (*placed)[i].x -= from;
                    (*placed)[i].line = m.lines;
                }
            }
        }
        if (placed) placed->push_back({character, run, m.lines, pen});
        pen += advance;
        content = pen;
    };
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const RichText::Run& run = runs[r];
        const int index = static_cast<int>(r);
        if (run.sprite >= 0) {
            // A sprite counts as a visible character, so it forms one word with the letters it
            // touches and wraps with them.
            place(font.SpriteAdvance(fontSize), false, 0, index);
            continue;
        }
        for (char32_t c : run.text) {
            if (c == U'\n') {
                any = true;
                endLine();
                continue;
            }
            place(font.Advance(c, fontSize, run.bold), c == U' ' || c == U'\t', c, index);
        }
    }
    // Empty text has no lines, whereas a lone newline has two: one closed in the loop and one
    // closed below.
    if (!any) {
        if (widths) widths->clear();
        return {};
    }
    endLine();
    m.height = static_cast<float>(m.lines) * font.LineHeight(fontSize);
    return m;
}

void TextLabel::ForceMeshUpdate() {
    // Parsing comes first because measuring reads the runs. The width used is remembered so that
    // accessors notice a resize that never went through Changed().
    runs = RichText::Parse(text, GetColor(), richText);
    measuredWidth = InnerWidth();
    measured = MeasureText(wordWrapping ? measuredWidth : 0.0f, &glyphs, &lineWidths);
    dirty = false;
}

const std::vector<TextLabel::PlacedGlyph>& TextLabel::Glyphs() {
    if (dirty || measuredWidth != InnerWidth()) ForceMeshUpdate();
    return glyphs;
}

const std::vector<float>& TextLabel::LineWidths() {
    if (dirty || measuredWidth != InnerWidth()) ForceMeshUpdate();
    return lineWidths;
}

const std::vector<RichText::Run>& TextLabel::Runs() {
    // Runs do not depend on the width, so the dirty flag alone decides.
    if (dirty) ForceMeshUpdate();
    return runs;
}

int TextLabel::LineCount() {
    if (dirty || measuredWidth != InnerWidth()) ForceMeshUpdate();
    return measured.lines;
}

Rect TextLabel::TextBounds() {
    if (dirty || measuredWidth != InnerWidth()) ForceMeshUpdate();
    auto* rect = RectTransform::Of(&GetTransform());
    Rect area = rect ? rect->GetRect() : Rect::Zero;
    // Inside the margins: left, top, right, bottom.
    float xMin = area.XMin() + margin.x;
    float xMax = area.XMax() - margin.z;
    float yMin = area.YMin() + margin.w;
    float yMax = area.YMax() - margin.y;
    int a = static_cast<int>(alignment);
    // Column and row become fractions of the free space. LowerCenter is 7, which gives h 0.5 and v
    // 1, so the text is centred and y comes out at yMin; the upper row has v 0 and touches yMax.
    float h = static_cast<float>(a % 3) * 0.5f;
    float v = static_cast<float>(a / 3) * 0.5f;
    float x = xMin + (xMax - xMin - measured.width) * h;
    float y = yMax - measured.height - (yMax - yMin - measured.height) * v;
    return Rect(x, y, measured.width, measured.height);
}

Vector2 TextLabel::PreferredTextSize() {
    if (dirty) ForceMeshUpdate();
    // Measured without wrapping and without output lists, so the cached placement stays intact.
    Measure m = MeasureText(0.0f);
    return {m.width, m.height};
}

float TextLabel::PreferredWidth() const {
    auto* self = const_cast<TextLabel*>(this);
    return self->PreferredTextSize().x + margin.x + margin.z;
}

float TextLabel::PreferredHeight() const {
    auto* self = const_cast<TextLabel*>(this);
    if (self->dirty) self->ForceMeshUpdate();
    // With wrapping on, the height follows from the current width, so the width has to be settled
    // before this is asked.
    Measure m = MeasureText(wordWrapping ? InnerWidth() : 0.0f);
    return m.height + margin.y + margin.w;
}

void TextLabel::OnEnable() { Changed(); }

SpriteSheet* TextLabel::GetSpriteSheet() const {
    if (SpriteSheet* own = spriteSheet.Get()) return own;
    return UISystem::Get().DefaultSpriteSheet();
}

// Sprite advances come from the font metrics, not from the sheet, so the placement stays valid.
void TextLabel::SetSpriteSheet(SpriteSheet* sheet) { spriteSheet = sheet; }

Sprite* TextLabel::InlineSprite(int index) const {
    SpriteSheet* sheet = GetSpriteSheet();
    return sheet ? sheet->Get(index) : nullptr;
}

void TextLabel::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    Field(v, "text", text);
    AssetField(v, "spriteSheet", spriteSheet);
    Field(v, "fontSize", fontSize);
    Field(v, "alignment", alignment);
    Field(v, "margin", margin);
    Field(v, "richText", richText);
    Field(v, "wordWrapping", wordWrapping);
    if (v.IsReading()) {
        // Reading fills the fields without the setters, so the size check is repeated here and the
        // layout is marked outdated below.
        if (!(fontSize > 0.0f)) {
            fontSize = 36.0f;
            v.Invalid("fontSize", "must be above zero");
        }
        dirty = true;
    }
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::TextLabel, "TextLabel", "Graphic")
