/*
 * Answers layouts with the sprite's size and visits the image's sprite and fill settings for
 * documents. The sprite goes through the visitor as a GUID plus an asset, by way of a short-lived
 * adapter over the image's own two fields.
 */
#include "engine/ui/Image.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Math.h"

namespace engine {

namespace {

// The sprite field as documents see it: an asset of the catalogue by GUID.
class SpriteSlot final : public AssetRefSlot {
public:
    // Keeps references into the image, so a slot must not outlive it; VisitFields makes one on the
    // stack per visit.
    SpriteSlot(Ref<Sprite>& sprite, std::string& guid) : sprite(sprite), guid(guid) {}
    const std::string& Guid() const override { return guid; }
    Object* Asset() const override { return sprite.Get(); }
    bool Set(const std::string& newGuid, Object* asset) override {
        auto* typed = dynamic_cast<Sprite*>(asset);
        // A null asset passes and clears the sprite while its GUID is still stored. An asset of
        // another type is refused before either field changes.
        if (asset && !typed) return false;
        guid = newGuid;
        sprite = Ref<Sprite>(typed);
        return true;
    }
    const char* TargetTypeName() const override { return "Sprite"; }

private:
    Ref<Sprite>& sprite;
    std::string& guid;
};

}  // namespace

void Image::SetFillAmount(float value) { fillAmount = Math::Clamp01(value); }

Vector2 Image::PreferredSize() const {
    Sprite* s = sprite.Get();
    return s ? s->Rect().Size() : Vector2::Zero;
}

void Image::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    SpriteSlot slot(sprite, spriteGuid);
    v.AssetReference("sprite", slot);
    // "type" is the component's own key in documents and clones.
    Field(v, "imageType", type);
    Field(v, "fillMethod", fillMethod);
    Field(v, "fillOrigin", fillOrigin);
    Field(v, "fillClockwise", fillClockwise);
    Field(v, "fillAmount", fillAmount);
    // Reading writes the field directly, past SetFillAmount, so a stored 1.5 becomes 1 here.
    if (v.IsReading()) fillAmount = Math::Clamp01(fillAmount);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Image, "Image", "Graphic")
