/*
 * Stores material properties in one map per value type, keyed by ids from a name table shared by
 * all materials. PropertyToID hands out an id the first time it meets a name, and the getters fall
 * back to a default for ids without a value. Saving and loading go through VisitByName, which
 * swaps ids for names and back.
 */
#include "engine/render/Material.h"

#include <deque>
#include <unordered_map>

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::Material, "Material", "")

namespace engine {
namespace {

struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names;  // by id; a deque keeps references stable as it grows
};

// Built on the first call, so ids can be requested even while other statics are being initialised.
PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

template <class T>
T Find(const std::map<int, T>& map, int id, T fallback) {
    auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

int Material::PropertyToID(std::string_view name) {
    auto& n = Names();
    auto it = n.ids.find(std::string(name));
    if (it != n.ids.end()) return it->second;
    // The id is the name's index in the deque, so it is taken before the name is appended: the
    // first name gets 0, the third 2.
    int id = static_cast<int>(n.names.size());
    n.names.emplace_back(name);
    n.ids.emplace(std::string(name), id);
    return id;
}

const std::string& Material::PropertyName(int id) {
    // Static, because the caller receives a reference that must outlive the call.
    static const std::string none;
    auto& n = Names();
    return id >= 0 && static_cast<std::size_t>(id) < n.names.size() ? n.names[id] : none;
}

std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>();
    // CopyPropertiesFrom leaves the name alone, so it is set here.
    copy->SetName(Name());
    copy->CopyPropertiesFrom(*this);
    return copy;
}

void Material::CopyPropertiesFrom(const Material& source) {
    if (&source == this) return;
    shader = source.shader;
    floats = source.floats;
    integers = source.integers;
    colors = source.colors;
    textures = source.textures;
    textureOffsets = source.textureOffsets;
}

float Material::GetFloat(int id) const { return Find(floats, id, 0.0f); }
int Material::GetInt(int id) const { return Find(integers, id, 0); }
Color Material::GetColor(int id) const { return Find(colors, id, Color::Clear); }
Vector2 Material::GetTextureOffset(int id) const { return Find(textureOffsets, id, Vector2::Zero); }

Texture* Material::GetTexture(int id) const {
    // Null means either that the property was never set or that its handle holds no texture.
    auto it = textures.find(id);
    return it == textures.end() ? nullptr : it->second.Get();
}

bool Material::HasProperty(int id) const {
    return floats.contains(id) || integers.contains(id) || colors.contains(id) || textures.contains(id) ||
           textureOffsets.contains(id);
}

// Documents name properties; ids exist only for the run.
template <class T>
void Material::VisitByName(FieldVisitor& v, std::string_view field, std::map<int, T>& byId) {
    // An id depends on the order names were first used, so "_Color" may be 0 in one run and 5 in
    // the next. When reading, this map starts empty and byId is cleared, so earlier properties are
    // replaced, not merged.
    std::map<std::string, T> byName;
    if (!v.IsReading()) {
        for (auto& [id, value] : byId) byName.emplace(PropertyName(id), value);
    }
    Field(v, field, byName);
    if (v.IsReading()) {
        byId.clear();
        for (auto& [name, value] : byName) byId.emplace(PropertyToID(name), value);
    }
}

void Material::VisitFields(FieldVisitor& v) {
    DataAsset::VisitFields(v);
    Field(v, "shader", shader);
    VisitByName(v, "floats", floats);
    VisitByName(v, "integers", integers);
    VisitByName(v, "colors", colors);
    VisitByName(v, "textures", textures);
    VisitByName(v, "textureOffsets", textureOffsets);
}

}  // namespace engine
