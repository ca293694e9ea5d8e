/*
 * Declares the types that the content tests load and the fixture that points Catalogue at the test
 * content. Fields of a document reach TestConfig and TestLink through VisitFields, so the names
 * given there are the keys in the JSON.
 */
#pragma once
// The small content folder of tests/data/content with the types it uses.
#include "EngineFixture.h"
#include "engine/assets/AssetLink.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/Behaviour.h"
#include "engine/data/FieldVisitor.h"

struct TestConfig : engine::DataAsset {
    int speed = 0;
    std::string title;
    void VisitFields(engine::FieldVisitor& v) override {
        engine::Field(v, "speed", speed);
        engine::Field(v, "title", title);
    }
};

struct TestLink : engine::Behaviour {
    engine::Ref<engine::GameObject> other;
    engine::AssetLink<TestConfig> config;
    void VisitFields(engine::FieldVisitor& v) override {
        // Visits the fields of the base class, which would otherwise be left out.
        Behaviour::VisitFields(v);
        engine::Field(v, "other", other);
        engine::Field(v, "config", config);
    }
};

// Counts its callbacks, to tell a live copy from its template.
struct TestProbe : engine::Behaviour {
    int awakes = 0, enables = 0, starts = 0, updates = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void Start() override { ++starts; }
    void Update() override { ++updates; }
};

class ContentTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The macro has to be a string literal, as the compiler joins it to the path.
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_TEST_DATA_DIR "/content"));
    }
};
