/*
 * Checks how sections of the run summary are registered, named and collected. One probe section is
 * registered at program start through the macro and others inside the tests, after which Collect
 * runs the writers and the results are read from the JSON and the log. Sections stay registered
 * for the life of the process, so what one test adds is there for the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"

namespace {

// Goes up with each run of the probe's writer, so the test can tell a fresh result from a stored
// one.
int probeCalls = 0;

}  // namespace

// A section registered the way systems register theirs.
REGISTER_RUN_SUMMARY_SECTION("summaryProbe", [] { return nlohmann::json{{"calls", ++probeCalls}}; });

class RunSummaryTest : public EngineTest {};

TEST_F(RunSummaryTest, EachSectionIsWrittenUnderItsKeyAndAFailingOneIsNullWithAnError) {
    // Only in this test's process, so that other tests of the program collect no failing section.
    static const bool added =
        RunSummary::AddSection("summaryThrows", []() -> nlohmann::json { throw std::runtime_error("gauge broken"); });
    // The result is kept in a static, so a repeat of the test in the same process does not try to
    // add the key again, which would be refused.
    ASSERT_TRUE(added);
    nlohmann::json summary = RunSummary::Collect();
    // The expected value is read after Collect has raised the counter, so the check holds however
    // many collections came before.
    EXPECT_EQ(summary["summaryProbe"], (nlohmann::json{{"calls", probeCalls}}));
    ASSERT_TRUE(summary.contains("summaryThrows"));
    EXPECT_TRUE(summary["summaryThrows"].is_null());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "summaryThrows"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "gauge broken"));
}

TEST_F(RunSummaryTest, KeysAreCamelCaseAndTakenOnce) {
    struct Case {
        const char* key;
        bool added;
    };
    const Case cases[] = {{"summaryProbe", false}, {"Spy", false}, {"sound_on", false}, {"", false},
                          {"with space", false},   {"laterSection2", true}};
    // The refusals cover a key already taken, a capital first letter, an underscore, an empty key
    // and a space; digits are allowed after the start.
    for (const Case& c : cases) {
        EXPECT_EQ(RunSummary::AddSection(c.key, [] { return nlohmann::json(1); }), c.added) << c.key;
    }
    EXPECT_FALSE(RunSummary::AddSection("noWriter", nullptr));
    // Every section the game registers keeps the rule too.
    for (const std::string& key : RunSummary::Keys()) EXPECT_TRUE(RunSummary::IsCamelCase(key)) << key;
    RunSummary::Collect();
    // The refused key appears in quotes in the message, which ties the error to this attempt and
    // not to another one.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Spy' was refused"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'noWriter' was refused"));
}
