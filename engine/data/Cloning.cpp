/*
 * Copies an object hierarchy, live or asset, in two passes. The first lists the source, makes an
 * inactive copy of each object and its components, and maps each original to its copy. The second
 * writes each component's fields into a flat list with one visitor and reads them into the copy
 * with another, swapping mapped references on the way. Only then is the root posed and, unless it
 * is an asset, activated. An exception in either pass destroys the partial copy and reaches the
 * caller.
 */
#include "engine/data/Cloning.h"

#include <unordered_map>
#include <variant>

#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

// The guid travels with the pointer, so a reference whose asset is null still keeps its guid in
// the copy.
struct AssetValue {
    std::string guid;
    Object* asset = nullptr;
};
// Wrapped in its own type so that Take can tell a list's length from an ordinary unsigned field.
struct ListSize {
    std::size_t size;
};
struct RecordPresent {};

using FieldValue = std::variant<bool, std::int32_t, std::int64_t, std::uint64_t, float, double, std::string, Vector2,
                                Vector3, Vector4, Quaternion, Color, Color32, Rect, Object*, AssetValue, ListSize,
                                RecordPresent>;

// Writes every visited field, in visiting order, into a flat list: the in-memory form of the document.
class CaptureVisitor final : public FieldVisitor {
public:
    explicit CaptureVisitor(std::vector<FieldValue>& out) : out(out) {}
    bool IsReading() const override { return false; }
    void Value(std::string_view, bool& v) override { out.emplace_back(v); }
    void Value(std::string_view, std::int32_t& v) override { out.emplace_back(v); }
    void Value(std::string_view, std::int64_t& v) override { out.emplace_back(v); }
    void Value(std::string_view, std::uint64_t& v) override { out.emplace_back(v); }
    void Value(std::string_view, float& v) override { out.emplace_back(v); }
    void Value(std::string_view, double& v) override { out.emplace_back(v); }
    void Value(std::string_view, std::string& v) override { out.emplace_back(v); }
    void Value(std::string_view, Vector2& v) override { out.emplace_back(v); }
    void Value(std::string_view, Vector3& v) override { out.emplace_back(v); }
    void Value(std::string_view, Vector4& v) override { out.emplace_back(v); }
    void Value(std::string_view, Quaternion& v) override { out.emplace_back(v); }
    void Value(std::string_view, Color& v) override { out.emplace_back(v); }
    void Value(std::string_view, Color32& v) override { out.emplace_back(v); }
    void Value(std::string_view, Rect& v) override { out.emplace_back(v); }
    void Reference(std::string_view, ObjectRefSlot& slot) override { out.emplace_back(slot.Get()); }
    void AssetReference(std::string_view, AssetRefSlot& slot) override {
        out.emplace_back(AssetValue{slot.Guid(), slot.Asset()});
    }
    bool BeginRecord(std::string_view) override {
        out.emplace_back(RecordPresent{});
        return true;
    }
    void EndRecord() override {}
    // A list is stored as its length followed by whatever its elements write: three ints make four
    // entries, ListSize{3} and the three values.
    std::size_t BeginList(std::string_view, std::size_t size) override {
        out.emplace_back(ListSize{size});
        return size;
    }
    void EndList() override {}
    void Invalid(std::string_view, std::string_view) override {}

private:
    std::vector<FieldValue>& out;
};

// Reads the list back into the copy, mapping references inside the cloned subtree to their copies.
class ApplyVisitor final : public FieldVisitor {
public:
    ApplyVisitor(const std::vector<FieldValue>& in, const std::unordered_map<const Object*, Object*>& remap,
                 const Component& source)
        : in(in), remap(remap), source(source) {}
    bool IsReading() const override { return true; }
    void Value(std::string_view n, bool& v) override { Take(n, v); }
    void Value(std::string_view n, std::int32_t& v) override { Take(n, v); }
    void Value(std::string_view n, std::int64_t& v) override { Take(n, v); }
    void Value(std::string_view n, std::uint64_t& v) override { Take(n, v); }
    void Value(std::string_view n, float& v) override { Take(n, v); }
    void Value(std::string_view n, double& v) override { Take(n, v); }
    void Value(std::string_view n, std::string& v) override { Take(n, v); }
    void Value(std::string_view n, Vector2& v) override { Take(n, v); }
    void Value(std::string_view n, Vector3& v) override { Take(n, v); }
    void Value(std::string_view n, Vector4& v) override { Take(n, v); }
    void Value(std::string_view n, Quaternion& v) override { Take(n, v); }
    void Value(std::string_view n, Color& v) override { Take(n, v); }
    void Value(std::string_view n, Color32& v) override { Take(n, v); }
    void Value(std::string_view n, Rect& v) override { Take(n, v); }
    void Reference(std::string_view n, ObjectRefSlot& slot) override {
        Object* target = nullptr;
        Take(n, target);
        // Null and targets outside the subtree are not in the map and stay as they are. So does a
        // component being destroyed, as BuildCopies makes no copy of it.
        if (auto it = remap.find(target); it != remap.end()) target = it->second;
        slot.Set(target);
    }
    void AssetReference(std::string_view n, AssetRefSlot& slot) override {
        AssetValue value;
        Take(n, value);
        slot.Set(value.guid, value.asset);
    }
    bool BeginRecord(std::string_view n) override {
        RecordPresent marker;
        Take(n, marker);
        return true;
    }
    void EndRecord() override {}
    std::size_t BeginList(std::string_view n, std::size_t) override {
        ListSize size{0};
        Take(n, size);
        return size.size;
    }
    void EndList() override {}
    void Invalid(std::string_view n, std::string_view problem) override {
        throw InvalidOperationException(Where() + ": field '" + std::string(n) + "' " + std::string(problem));
    }

private:
    template <class T>
    void Take(std::string_view name, T& v) {
        // Names serve only the message: entries are matched by position and exact type. If an int
        // then a float was written and the float is read first, entry 0 holds an int and this
        // throws. Two fields of one type cannot be told apart, so VisitFields has to keep the same
        // order in both directions.
        if (next >= in.size() || !std::holds_alternative<T>(in[next])) {
            throw InvalidOperationException(Where() + ": field '" + std::string(name) +
                                            "' lists its fields differently when read and when written");
        }
        v = std::get<T>(in[next++]);
    }

    // Built only for a message: naming the type costs more than the copy itself.
    std::string Where() const { return "clone of '" + source.Name() + "' (" + Demangle(typeid(source).name()) + ")"; }

    const std::vector<FieldValue>& in;
    const std::unordered_map<const Object*, Object*>& remap;
    const Component& source;
    std::size_t next = 0;
};

// Pairs are added in the order of CollectSource's list, so an index into one is valid for the
// other.
struct Pair {
    const GameObject* source;
    GameObject* copy;
};

// Lists depth first, each parent before its children. A root with children A and B, where A has a
// child C, gives root -1, A 0, C 1, B 0, the number being the parent's place in the list.
void CollectSource(const GameObject& object, int parentIndex, std::vector<std::pair<const GameObject*, int>>& out) {
    int self = static_cast<int>(out.size());
    out.emplace_back(&object, parentIndex);
    for (Transform* child : object.GetTransform().Children()) CollectSource(child->GetGameObject(), self, out);
}

// The source hierarchy is listed before anything is made, so a clone placed inside its own source is safe.
void BuildCopies(World& world, const GameObject& source, Transform* parent, std::vector<Pair>& pairs,
                 std::unordered_map<const Object*, Object*>& remap, bool asset) {
    std::vector<std::pair<const GameObject*, int>> listed;
    CollectSource(source, -1, listed);
    for (auto [original, parentIndex] : listed) {
        // The parent's copy already exists because parents are listed first. Its transform is
        // asked for afresh, since attaching a Transform subclass may have replaced the one the
        // object was made with.
        Transform* under = parentIndex < 0 ? parent : &pairs[static_cast<std::size_t>(parentIndex)].copy->GetTransform();
        GameObject* copy = asset ? world.CreateAssetObject(original->Name(), under)
                                 : world.CreateObject(original->Name(), under, nullptr, false);
        // Recorded before any component is made, so that if one fails Clone can find the root copy
        // and destroy it.
        pairs.push_back({original, copy});
        remap[original] = copy;
        copy->SetTag(original->Tag());
        copy->SetLayer(original->Layer());
        for (const auto& component : original->Components()) {
            if (component->IsDestroying()) continue;
            // Matches a plain Transform only, which the new object already has. A subclass goes on
            // to be created through the registry and attached like the rest.
            if (typeid(*component) == typeid(Transform)) {
                remap[component.get()] = &copy->GetTransform();
                continue;
            }
            const TypeInfo* info = TypeRegistry::Of(*component);
            // An unregistered type, one without a creator and one whose creator makes something
            // other than a component all end in the exception below.
            std::unique_ptr<Object> made = info && info->create ? info->create() : nullptr;
            if (!dynamic_cast<Component*>(made.get())) {
                throw InvalidOperationException("Cannot clone '" + original->Name() + "': its component " +
                                                Demangle(typeid(*component).name()) +
                                                " is not a registered component type that can be created");
            }
            // Attaching to an object that is not active yet runs no callback.
            Component* attached = copy->Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
            remap[component.get()] = attached;
        }
    }
}

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

// Without a pose the clone's root takes the source's pose as the parent and the flag say.
GameObject* Clone(const GameObject& source, Transform* parent, bool worldPositionStays, bool asset, const Pose* pose) {
    World& world = World::Get();
    std::vector<Pair> pairs;
    std::unordered_map<const Object*, Object*> remap;
    std::vector<FieldValue> values;
    GameObject* root = nullptr;
    try {
        BuildCopies(world, source, parent, pairs, remap, asset);
        root = pairs.front().copy;
        // Starts once the map is complete, because a field may refer to an object later in the
        // list.
        for (const Pair& pair : pairs) {
            const auto& from = pair.source->Components();
            std::size_t copyIndex = 0;
            for (const auto& component : from) {
                if (component->IsDestroying()) continue;
                // The copy has no counterpart for components being destroyed, so its index
                // advances only for the others: with the second of three being destroyed, the
                // source's third is the copy's second.
                Component* target = pair.copy->Components()[copyIndex++].get();
                values.clear();
                CaptureVisitor capture(values);
                // VisitFields is not const because it serves reading and writing alike. The source
                // stays unchanged as long as a component alters nothing when IsReading is false.
                const_cast<Component&>(*component).VisitFields(capture);
                ApplyVisitor apply(values, remap, *component);
                target->VisitFields(apply);
            }
            // Objects keep the source's own flags; activation comes after the whole copy is built.
            SetActiveSelfQuietly(*pair.copy, pair.source->ActiveSelf());
        }
    } catch (...) {
        // If BuildCopies threw, root is still null, so it is taken from the list here.
        root = pairs.empty() ? nullptr : pairs.front().copy;
        if (root) {
            SetActiveSelfQuietly(*root, false);
            world.DestroyNow(*root);
        }
        throw;
    }
    Transform& t = root->GetTransform();
    const Transform& s = source.GetTransform();
    // With a parent, no pose and worldPositionStays false, neither branch applies and the local
    // values copied with the fields stand.
    if (pose) {
        t.SetLocalScale(s.LocalScale());
        t.SetPositionAndRotation(pose->position, pose->rotation);
    } else if (!parent || worldPositionStays) {
        t.SetPosition(s.Position());
        t.SetRotation(s.Rotation());
        Vector3 lossy = s.LossyScale();
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One;
        // World scale over parent scale gives the local one: 6 under a parent of 2 becomes 3. An
        // axis where the parent's scale is 0 gets 0 instead of a division by zero.
        auto divide = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        t.SetLocalScale(Vector3(divide(lossy.x, parentScale.x), divide(lossy.y, parentScale.y), divide(lossy.z, parentScale.z)));
    }
    // Comes last so that creation callbacks see the finished fields, references and pose.
    if (!asset) world.ActivateNew(*root);
    return root;
}

}  // namespace

GameObject* CloneHierarchy(const GameObject& source, Transform* parent, bool worldPositionStays, bool asset) {
    return Clone(source, parent, worldPositionStays, asset, nullptr);
}

GameObject* Instantiate(const GameObject& source, Transform* parent, bool worldPositionStays) {
    return Clone(source, parent, worldPositionStays, false, nullptr);
}

GameObject* Instantiate(const GameObject& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    const Pose pose{position, rotation};
    // The false for worldPositionStays has no effect here, because a given pose is tested first.
    return Clone(source, parent, false, false, &pose);
}

}  // namespace engine
