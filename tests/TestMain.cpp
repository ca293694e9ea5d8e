#include <gtest/gtest.h>

#include "engine/events/Log.h"
#include "engine/text/Culture.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Tests read log entries through LogCapture; the console stays readable.
    engine::Log::SetEchoToStderr(std::getenv("SPYCITY_TEST_LOG") != nullptr);
    // Number texts follow the current culture; tests expect the invariant one whatever the machine's locale,
    // and those about cultures set theirs.
    engine::Culture::SetCurrent(engine::Culture::Invariant());
    return RUN_ALL_TESTS();
}
