#include <gtest/gtest.h>

#include "engine/events/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Tests read log entries through LogCapture; the console stays readable.
    engine::Log::SetEchoToStderr(std::getenv("SPYCITY_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
