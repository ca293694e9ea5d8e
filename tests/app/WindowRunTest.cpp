// Runs the game in its window, on a virtual display (Xvfb) or SDL's offscreen driver.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/SaveStore.h"
#include "engine/window/PngFile.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Services/PlayerProgressManager/PlayerProgressManager.h"
#include "tests/app/RunSpycity.h"
#include "tests/engine/storage/TemporaryFolder.h"

namespace {

// A virtual display at least as large as the window, or none.
std::string VirtualDisplay() {
    if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xauth >/dev/null 2>&1") != 0) return "";
    return "xvfb-run -a -s '-screen 0 1280x1024x24'";
}

// Runs the window on the virtual display, or offscreen where there is none; skips when neither gives a window.
#define RUN_WINDOW(result, arguments)                                                                    \
    const std::string display = VirtualDisplay();                                                       \
    ProcessResult result = Spycity((display.empty() ? "--offscreen " : "") + std::string(arguments), display); \
    if (result.output.find("No window:") != std::string::npos) {                                        \
        GTEST_SKIP() << "neither Xvfb nor SDL's offscreen driver gave an OpenGL 3.3 window:\n" << result.output; \
    }

}  // namespace

TEST(WindowRun, TheWindowRunsToThePlayStateWritesTheScreenshotsAndClosesAfterItsFrames) {
    TemporaryFolder data;
    // A record whose intro was played: the run goes from the curtain straight into play.
    PlayerProgress played(1);
    played.IsIntroPlayed = true;
    engine::SaveStore(data / "save.json").Save(PlayerProgressManager::ProgressKey, played);
    const std::string shots = " --screenshot 30=" + (data / "a.png").string() + " --screenshot 30=" +
                              (data / "b.png").string() + " --screenshot 200=" + (data / "late.png").string();
    RUN_WINDOW(run, "--frames 60 --data-dir " + data.Path().string() + shots);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Game state: LevelLoopState"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("After 60 frames the active scene is 'Main'."), std::string::npos) << run.output;
    // The sound output starts, or says in one line why not.
    EXPECT_TRUE(run.output.find("Sound on SDL's") != std::string::npos ||
                run.output.find("No sound: ") != std::string::npos)
        << run.output;
    for (const char* name : {"a.png", "b.png"}) {
        engine::PngImage image;
        std::string error;
        ASSERT_TRUE(engine::PngFile::Read((data / name).string(), image, error)) << error << "\n" << run.output;
        EXPECT_EQ(image.width, 540);
        EXPECT_EQ(image.height, 960);
    }
    EXPECT_FALSE(std::filesystem::exists(data / "late.png")) << "frame 200 was never drawn";
    EXPECT_TRUE(std::filesystem::exists(data / "save.json")) << "closing saves";
}

TEST(WindowRun, TheWindowTakesTheSizeItIsGivenAndMuteSilencesIt) {
    TemporaryFolder data;
    RUN_WINDOW(run, "--frames 2 --mute --window-size 270x480 --data-dir " + data.Path().string() + " --screenshot 1=" +
                        (data / "small.png").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("No sound: --mute."), std::string::npos) << run.output;
    engine::PngImage image;
    std::string error;
    ASSERT_TRUE(engine::PngFile::Read((data / "small.png").string(), image, error)) << error;
    EXPECT_EQ(image.width, 270);
    EXPECT_EQ(image.height, 480);
}

TEST(WindowRun, WithoutADisplayTheGameSaysSoAndRunsHeadless) {
    TemporaryFolder data;
    // SDL's dummy driver counts as no display.
    ProcessResult run = Spycity("--frames 5 --data-dir " + data.Path().string(), "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("No window: no display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Starting scene 'Boot', 5 frames"), std::string::npos) << run.output;
}

TEST(WindowRun, TheCloseSignalRaisesTheLossOfFocusAndLeavesASave) {
    TemporaryFolder data;
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const std::string dataDir = data.Path().string();
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(out[0]);
        execl(SPYCITY_BINARY, SPYCITY_BINARY, "--offscreen", "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    // Reads until the game plays (or gives up after a minute, so a stuck run fails instead of hanging).
    std::string output;
    bool playing = false;
    for (int waited = 0; !playing && waited < 600;) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) {
            ++waited;
            continue;
        }
        char buffer[4096];
        ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        output.append(buffer, static_cast<std::size_t>(n));
        playing = output.find("Game state: LevelLoopState") != std::string::npos;
    }
    if (output.find("No window:") != std::string::npos) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        close(out[0]);
        GTEST_SKIP() << "SDL's offscreen driver gave no OpenGL 3.3 window:\n" << output;
    }
    ASSERT_TRUE(playing) << output;
    ASSERT_FALSE(std::filesystem::exists(data / "save.json")) << "nothing has saved yet";
    kill(pid, SIGTERM);
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("the active scene is 'Main'"), std::string::npos) << output;
    EXPECT_TRUE(std::filesystem::exists(data / "save.json")) << output;
}
