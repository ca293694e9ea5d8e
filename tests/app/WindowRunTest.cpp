// Runs the game in its window, on a virtual display (Xvfb) or SDL's offscreen driver.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/SaveStore.h"
#include "tests/game/Infrastructure/IntroPlayed.h"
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

// The system's OpenGL driver leaves allocations behind at exit that a leak check would report as ours.
std::string WindowPrefix(const std::string& display) {
    return "env ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 " + display;
}

// Runs the window on the virtual display, or offscreen where there is none; skips when neither gives a window.
#define RUN_WINDOW(result, arguments)                                                                    \
    const std::string display = VirtualDisplay();                                                       \
    ProcessResult result = Spycity((display.empty() ? "--offscreen " : "") + std::string(arguments), WindowPrefix(display)); \
    if (result.output.find("No window:") != std::string::npos) {                                        \
        GTEST_SKIP() << "neither Xvfb nor SDL's offscreen driver gave an OpenGL 3.3 window:\n" << result.output; \
    }

// The intro played and the opening missions done, so the run goes straight into play with the whole HUD.
void SaveRecordWithIntroPlayed(const std::filesystem::path& data) {
    PlayerProgress played(1);
    played.IsIntroPlayed = true;
    MarkMissionsDone(played, OpeningMissions);
    engine::SaveStore(data / "save.json").Save(PlayerProgressManager::ProgressKey, played);
}

}  // namespace

TEST(WindowRun, TheWindowRunsToThePlayStateWritesTheScreenshotsAndClosesAfterItsFrames) {
    TemporaryFolder data;
    SaveRecordWithIntroPlayed(data.Path());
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

// The colour of a pixel, 0..255 a channel.
struct Pixel {
    int r, g, b;
};

Pixel At(const engine::PngImage& image, int x, int y) {
    std::uint32_t p = image.At(x, y);
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff)};
}

int Brightness(Pixel p) { return p.r + p.g + p.b; }

bool Near(Pixel a, Pixel b) { return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2; }

bool White(Pixel a) { return a.r >= 250 && a.g >= 250 && a.b >= 250; }

// A sprite's flat colour from content/sprites.
Pixel SpriteColour(const std::string& document) {
    const nlohmann::json sprite = nlohmann::json::parse(std::ifstream(SPYCITY_CONTENT_DIR "/sprites/" + document));
    auto byte = [&](int i) { return static_cast<int>(sprite["flatColor"][i].get<double>() * 255 + 0.5); };
    return {byte(0), byte(1), byte(2)};
}

// The pixels of a colour in an area of the picture: how many, the box they span and the white ones in it.
struct Patch {
    int count = 0, whites = 0;
    int left = 0, top = 0, right = -1, bottom = -1;
};

Patch Find(const engine::PngImage& image, int x0, int y0, int x1, int y1, Pixel colour) {
    Patch patch{0, 0, x1, y1, x0, y0};
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (!Near(At(image, x, y), colour)) continue;
            ++patch.count;
            patch.left = std::min(patch.left, x), patch.top = std::min(patch.top, y);
            patch.right = std::max(patch.right, x), patch.bottom = std::max(patch.bottom, y);
        }
    }
    for (int y = patch.top; y <= patch.bottom; ++y) {
        for (int x = patch.left; x <= patch.right; ++x) patch.whites += White(At(image, x, y));
    }
    return patch;
}

// A failing run keeps its pictures, where the message says.
void KeepOnFailure(const std::vector<std::string>& pictures) {
    if (!testing::Test::HasFailure()) return;
    const std::filesystem::path kept = std::filesystem::temp_directory_path() / "spycity-window-test";
    std::filesystem::create_directories(kept);
    for (const std::string& picture : pictures) {
        std::filesystem::copy_file(picture, kept / std::filesystem::path(picture).filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    ADD_FAILURE() << "the screenshots are kept in " << kept;
}

TEST(WindowRun, TheCityShowsTheSpyOnItsShadowUnderTheHudADragMovesItAndUpgradesOpensItsPopup) {
    TemporaryFolder data;
    SaveRecordWithIntroPlayed(data.Path());
    // A drag from the lower half's middle towards the top of the screen, held for two seconds; then a click on
    // the Upgrades button.
    const std::string script = (data / "drag.json").string();
    std::ofstream(script) << R"({"screen": [540, 960], "events": [
        {"frame": 250, "touch": "begin", "at": [270, 300]},
        {"frame": 252, "touch": "move", "at": [270, 420]},
        {"frame": 400, "touch": "end"},
        {"frame": 430, "mouse": "press", "button": 0, "at": [70, 224]},
        {"frame": 433, "mouse": "release"}]})";
    const std::string before = (data / "before.png").string(), after = (data / "after.png").string();
    const std::string during = (data / "during.png").string(), popup = (data / "popup.png").string();
    RUN_WINDOW(run, "--frames 490 --mute --data-dir " + data.Path().string() + " --input " + script +
                        " --screenshot 240=" + before + " --screenshot 300=" + during + " --screenshot 420=" + after +
                        " --screenshot 490=" + popup);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    engine::PngImage first, second;
    std::string error;
    ASSERT_TRUE(engine::PngFile::Read(before, first, error)) << error << "\n" << run.output;
    ASSERT_TRUE(engine::PngFile::Read(after, second, error)) << error;
    const int cx = first.width / 2, cy = first.height / 2;

    // The spy is the darkest thing near the centre: its dark grey-blue, lit from above.
    Pixel spy{255, 255, 255};
    int spyY = 0;
    for (int y = cy - 80; y <= cy + 40; ++y) {
        for (int x = cx - 30; x <= cx + 30; ++x) {
            Pixel p = At(first, x, y);
            if (Brightness(p) < Brightness(spy)) {
                spy = p;
                spyY = y;
            }
        }
    }
    EXPECT_LT(Brightness(spy), 200) << "no dark spy near the centre";
    EXPECT_GE(spy.b, spy.r) << "the spy is bluish grey";
    // Its lowest dark pixel in the centre column, and below it the shadow: darker than the ground further down.
    int feet = spyY;
    while (feet < first.height - 1 && Brightness(At(first, cx, feet + 1)) < Brightness(spy) + 60) ++feet;
    const Pixel shadow = At(first, cx, feet + 6), ground = At(first, cx, feet + 120);
    EXPECT_LT(Brightness(shadow), Brightness(ground) * 0.8) << "no shadow under the spy";
    // The ground shows around it: neither the sky nor a stand-in.
    EXPECT_NE(first.At(cx, feet + 120) >> 8, 0x8cb2d9u) << "the sky where the ground should be";
    EXPECT_NE(first.At(cx, feet + 120) >> 8, 0xff00ffu) << "a stand-in where the ground should be";

    // After the drag the camera has followed the spy: it is still at the centre, the city around it has moved.
    int changed = 0;
    for (int y = 0; y < first.height; y += 8) {
        for (int x = 0; x < first.width; x += 8) {
            if (std::abs(x - cx) < 60 && std::abs(y - cy) < 100) continue;
            changed += first.At(x, y) != second.At(x, y);
        }
    }
    EXPECT_GT(changed, 50) << "the view did not move";
    EXPECT_LT(Brightness(At(second, cx, spyY)), 200) << "the spy left the centre";

    // The HUD over the city. The buttons (Upgrades at the lower left) in the HUD's accent colour, white text on
    // them; the gem chip at the top in the gems' colour with its white diamond; and while the finger is down,
    // the joystick's light ring and knob on the lower half.
    engine::PngImage held;
    ASSERT_TRUE(engine::PngFile::Read(during, held, error)) << error;
    const Pixel accent{242, 191, 51};  // tools/ui/generate_windows.py's ACCENT, 0.95 0.75 0.2
    const Pixel gem = SpriteColour("currencies/Gems.json");
    const Patch upgrades = Find(first, 0, first.height / 2, first.width / 3, first.height, accent);
    EXPECT_GT(upgrades.count, 1000) << "no Upgrades button";
    EXPECT_GT(upgrades.whites, 30) << "no text on the Upgrades button";
    const Patch chip = Find(first, 0, 0, first.width / 2, first.height / 6, gem);
    EXPECT_GT(chip.count, 200) << "no gem chip";
    EXPECT_GT(chip.whites, 20) << "no diamond on the gem chip";
    // The experience bar: its icon, a disc of the experience's colour with a white star, and right of it the dark
    // bar with its white count.
    const Patch star = Find(first, 0, 0, first.width / 2, first.height / 6, SpriteColour("currencies/Experience.json"));
    EXPECT_GT(star.count, 200) << "no experience icon";
    EXPECT_GT(star.whites, 20) << "no star on the experience icon";
    int dark = 0, count = 0;
    for (int y = star.top; y <= star.bottom; ++y) {
        for (int x = star.right + 10; x < std::min(star.right + 310, first.width); ++x) {
            dark += Brightness(At(first, x, y)) < 200;
            count += White(At(first, x, y));
        }
    }
    EXPECT_GT(dark, 3000) << "no experience bar right of its icon";
    EXPECT_GT(count, 30) << "no count on the experience bar";
    int lighter = 0;
    for (int y = first.height / 2; y < first.height * 15 / 16; ++y) {
        for (int x = first.width / 4; x < first.width * 3 / 4; ++x) {
            lighter += Brightness(At(held, x, y)) > Brightness(At(first, x, y)) + 60;
        }
    }
    EXPECT_GT(lighter, 2000) << "no joystick under the finger";

    // The upgrades popup: its rows start with the upgrades' icons, a disc of the upgrade's colour with its
    // white initial.
    engine::PngImage shop;
    ASSERT_TRUE(engine::PngFile::Read(popup, shop, error)) << error;
    const Patch speed = Find(shop, 0, 0, shop.width / 2, shop.height, SpriteColour("upgrades/RecruitingSpeedIcon.json"));
    EXPECT_GT(speed.count, 1000) << "no recruiting speed row";
    EXPECT_GT(speed.whites, 100) << "no initial on the recruiting speed icon";
    // The prices, on the right: the bills' icon before each, and the amounts in red while the bills do not pay
    // for them (the record has none).
    EXPECT_GT(Find(shop, shop.width / 2, 0, shop.width, shop.height, SpriteColour("currencies/Bills.json")).count, 500)
        << "no bills' icons in the prices";
    int red = 0;
    for (int y = 0; y < shop.height; ++y) {
        for (int x = shop.width / 2; x < shop.width; ++x) {
            const Pixel p = At(shop, x, y);
            red += p.r >= 230 && p.g <= 130 && p.b <= 130;
        }
    }
    EXPECT_GT(red, 300) << "no prices in red";

    KeepOnFailure({before, after, during, popup});
}

TEST(WindowRun, APersonBeingRecruitedShowsItsBarAndShareOverItsHead) {
    TemporaryFolder data;
    SaveRecordWithIntroPlayed(data.Path());
    // A walk south from the start, among the people by the base, then a stop so the spy recruits one.
    const std::string script = (data / "walk.json").string();
    std::ofstream(script) << R"({"screen": [540, 960], "events": [
        {"frame": 250, "touch": "begin", "at": [270, 300]},
        {"frame": 252, "touch": "move", "at": [270, 180]},
        {"frame": 320, "touch": "end"}]})";
    std::vector<std::string> shots;
    std::string arguments = "--seed 1 --frames 381 --mute --data-dir " + data.Path().string() + " --input " + script;
    for (int frame = 300; frame <= 380; frame += 20) {
        shots.push_back((data / ("walk" + std::to_string(frame) + ".png")).string());
        arguments += " --screenshot " + std::to_string(frame) + "=" + shots.back();
    }
    RUN_WINDOW(run, arguments);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The bar lies in the world between the HUD's top rows and its buttons: its fill in the accent colour
    // (tools/characters/generate_characters.py's recruiting bar), its share in white over it.
    const Pixel fill{242, 191, 51};
    bool seen = false;
    for (const std::string& shot : shots) {
        engine::PngImage image;
        std::string error;
        ASSERT_TRUE(engine::PngFile::Read(shot, image, error)) << error;
        const Patch bar = Find(image, 0, image.height / 4, image.width, image.height * 5 / 8, fill);
        if (bar.count < 100 || bar.right - bar.left > image.width / 4) continue;
        // The share is written across the whole bar; the fill covers what is still to go.
        int share = 0;
        for (int y = bar.top; y <= bar.bottom; ++y) {
            for (int x = bar.left; x < std::min(bar.left + image.width / 4, image.width); ++x) share += White(At(image, x, y));
        }
        seen = seen || share > 20;
    }
    EXPECT_TRUE(seen) << "no recruiting bar over a person between frames 300 and 380";
    KeepOnFailure(shots);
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
        setenv("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1", 1);
        execl(SPYCITY_BINARY, SPYCITY_BINARY, "--offscreen", "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    // A failed assertion returns early: the child must not outlive the test.
    struct ChildGuard {
        pid_t pid;
        ~ChildGuard() {
            if (pid <= 0) return;
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    } child{pid};
    // Reads until the game plays its first run's intro, which waits for its button (or gives up after a minute,
    // so a stuck run fails instead of hanging).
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
        playing = output.find("Game state: IntroState") != std::string::npos;
    }
    if (output.find("No window:") != std::string::npos) {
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
    child.pid = 0;
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("the active scene is 'Main'"), std::string::npos) << output;
    EXPECT_TRUE(std::filesystem::exists(data / "save.json")) << output;
}
