/*
 * Pairs an item of any type with the weight that IRandom exposes, storing the weight as given,
 * without a range check.
 */
#pragma once
#include <utility>

#include "game/GameScripts/Utilities/IRandom.h"

template <class T>
class ItemWithProbability : public IRandom {
public:
    ItemWithProbability() = default;
    ItemWithProbability(T item, float probability) : item(std::move(item)), probability(probability) {}

    const T& Item() const { return item; }
    void SetItem(T value) { item = std::move(value); }
    float Probability() const override { return probability; }
    void SetProbability(float value) override { probability = value; }

    /* Needs T to have its own equality, and compares the weights exactly, with no tolerance. */
    friend bool operator==(const ItemWithProbability& a, const ItemWithProbability& b) {
        return a.item == b.item && a.probability == b.probability;
    }

private:
    T item{};
    float probability = 0.0f;
};
