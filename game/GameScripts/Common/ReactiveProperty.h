#pragma once
// A value that tells its subscribers of every write, also of a write of the value it already holds, so that
// views and game logic follow a saved number wherever it is changed from.
#include <utility>

#include "engine/data/FieldVisitor.h"
#include "engine/events/Event.h"

template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial) : value(std::move(initial)) {}
    // Copies take the value only: the subscribers belong to the object they subscribed to.
    ReactiveProperty(const ReactiveProperty& other) : value(other.value) {}
    ReactiveProperty& operator=(const ReactiveProperty& other) {
        value = other.value;
        return *this;
    }

    const T& Value() const { return value; }
    void SetValue(T newValue) {
        value = std::move(newValue);
        OnChanged.Raise(value);
    }
    void SetSilent(T newValue) { value = std::move(newValue); }

    operator T() const { return value; }

    // The value is the only stored state; reading it back raises nothing.
    void VisitFields(engine::FieldVisitor& v) { engine::Field(v, "value", value); }

    engine::Event<T> OnChanged;

private:
    T value{};
};
