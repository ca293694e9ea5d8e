#pragma once
// A material as rendering state: a shader name, a main colour and named properties (floats, integers, colours,
// textures and texture offsets). Properties are addressed by name or by the id PropertyToID gives the name;
// ids are the same for a name throughout the run.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

class Material : public DataAsset {
public:
    static constexpr std::string_view MainColor = "_Color";
    static constexpr std::string_view MainTexture = "_MainTex";

    Material() = default;
    // A new material with the source's shader and properties, named after it.
    std::unique_ptr<Material> Copy() const;
    void CopyPropertiesFrom(const Material& source);

    static int PropertyToID(std::string_view name);
    // The name of an id PropertyToID gave; empty for any other id.
    static const std::string& PropertyName(int id);

    const std::string& ShaderName() const { return shader; }
    void SetShaderName(std::string value) { shader = std::move(value); }

    // The main colour, the colour property "_Color".
    Color GetColor() const { return GetColor(PropertyToID(MainColor)); }
    void SetColor(const Color& value) { SetColor(PropertyToID(MainColor), value); }

    // A property that was never set reads as 0, clear, none or a zero offset.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
    void SetFloat(int id, float value) { floats[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    int GetInt(int id) const;
    int GetInt(std::string_view name) const { return GetInt(PropertyToID(name)); }
    void SetInt(int id, int value) { integers[id] = value; }
    void SetInt(std::string_view name, int value) { SetInt(PropertyToID(name), value); }
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
    void SetColor(int id, const Color& value) { colors[id] = value; }
    void SetColor(std::string_view name, const Color& value) { SetColor(PropertyToID(name), value); }
    Texture* GetTexture(int id) const;
    Texture* GetTexture(std::string_view name) const { return GetTexture(PropertyToID(name)); }
    void SetTexture(int id, Texture* value) { textures[id] = value; }
    void SetTexture(std::string_view name, Texture* value) { SetTexture(PropertyToID(name), value); }
    Vector2 GetTextureOffset(int id) const;
    Vector2 GetTextureOffset(std::string_view name) const { return GetTextureOffset(PropertyToID(name)); }
    void SetTextureOffset(int id, const Vector2& value) { textureOffsets[id] = value; }
    void SetTextureOffset(std::string_view name, const Vector2& value) { SetTextureOffset(PropertyToID(name), value); }
    // Whether any property of that name or id has been set.
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }

    void VisitFields(FieldVisitor& v) override;

private:
    template <class T>
    static void VisitByName(FieldVisitor& v, std::string_view field, std::map<int, T>& byId);

    std::string shader;
    std::map<int, float> floats;
    std::map<int, int> integers;
    std::map<int, Color> colors;
    std::map<int, Ref<Texture>> textures;
    std::map<int, Vector2> textureOffsets;
};

}  // namespace engine
