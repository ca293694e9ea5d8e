#pragma once
// A dictionary that designers edit as two parallel lists, keys and values. The dictionary is the live form the
// game reads; the lists are the stored form. Loading fills the dictionary from the lists (a later duplicate
// key wins, entries past the shorter list are left out); saving writes the dictionary back into the lists.
// The dictionary enumerates in insertion order; replacing a value keeps the entry's place.
#include <cstddef>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/events/Exceptions.h"

template <class K, class V>
class SerializedDictionary {
public:
    using Entry = std::pair<K, V>;

    SerializedDictionary() = default;

    // Sets or replaces the entry of the key.
    void Set(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            entries.emplace_back(key, std::move(value));
        }
    }
    // A key already present is a DuplicateKeyException.
    void Add(const K& key, V value) {
        if (Find(key) != nullptr) throw engine::DuplicateKeyException("An item with the same key has already been added.");
        entries.emplace_back(key, std::move(value));
    }
    // A missing key is a KeyNotFoundException.
    V& At(const K& key) {
        if (V* value = Find(key)) return *value;
        throw engine::KeyNotFoundException("The given key was not present in the dictionary.");
    }
    const V& At(const K& key) const { return const_cast<SerializedDictionary*>(this)->At(key); }
    bool TryGetValue(const K& key, V*& value) {
        value = Find(key);
        return value != nullptr;
    }
    bool ContainsKey(const K& key) const { return const_cast<SerializedDictionary*>(this)->Find(key) != nullptr; }
    bool Remove(const K& key) {
        auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == key; });
        if (it == entries.end()) return false;
        entries.erase(it);
        return true;
    }
    void Clear() { entries.clear(); }
    std::size_t Count() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }

    // After the stored form was read.
    void OnAfterDeserialize() {
        entries.clear();
        std::size_t n = std::min(keyData.size(), valueData.size());
        for (std::size_t i = 0; i < n; ++i) Set(keyData[i], valueData[i]);
    }
    // Before the stored form is written.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const Entry& e : entries) {
            keyData.push_back(e.first);
            valueData.push_back(e.second);
        }
    }

    const std::vector<K>& KeyData() const { return keyData; }
    const std::vector<V>& ValueData() const { return valueData; }
    void SetStoredForm(std::vector<K> keys, std::vector<V> values) {
        keyData = std::move(keys);
        valueData = std::move(values);
    }

    void VisitFields(engine::FieldVisitor& v) {
        if (!v.IsReading()) OnBeforeSerialize();
        engine::Field(v, "keyData", keyData);
        engine::Field(v, "valueData", valueData);
        if (v.IsReading()) OnAfterDeserialize();
    }

private:
    V* Find(const K& key) {
        for (Entry& e : entries) {
            if (e.first == key) return &e.second;
        }
        return nullptr;
    }

    std::vector<K> keyData;
    std::vector<V> valueData;
    std::vector<Entry> entries;
};
