#pragma once
// The designers' named text gradients, which labels use with <gradient="Name">: registered when the object
// is created, for the rest of the run (a later preset of the same name replaces an earlier one).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"

class TextGradientPresets : public engine::Behaviour {
public:
    struct Preset {
        std::string Name;
        engine::Color Top = engine::Color::White;
        engine::Color Bottom = engine::Color::White;

        void VisitFields(engine::FieldVisitor& v);
    };

    void Register() const;

    void Awake() override { Register(); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    std::vector<Preset> presets;
};
