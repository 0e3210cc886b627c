// Launches the real host with a probe page under a display, and reads what the page
// found out of the state file it saves through the bridge.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "test_support.h"

// Last: Xlib's macros (None, Bool, Status) would clash with the test framework's names.
#include "tests/support/x11_find_window.h"

namespace orvanta {
namespace {

using namespace std::chrono_literals;

// Path of the host binary built with the probe page, set at build time.
const char* const kProbe = ORVANTA_DESKTOP_PROBE;

struct Launch {
    pid_t pid = -1;
};

// Forks and runs the probe host with HOME and the XDG data, cache and config folders inside the
// test's temporary folder, so its state file and caches land there.
Launch launch(const std::filesystem::path& home, bool with_display) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        // With both display variables gone, the host finds no display.
        if (!with_display) {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
        }
        // The extra arguments must not change how the host starts; if exec fails, the child leaves
        // with 127 at once, without running the parent's test code.
        execl(kProbe, kProbe, "--these", "arguments", "are-ignored", static_cast<char*>(nullptr));
        _exit(127);
    }
    return {pid};
}

void stop(const Launch& child) {
    // SIGTERM, then a blocking wait so the child is reaped.
    kill(child.pid, SIGTERM);
    int status = 0;
    waitpid(child.pid, &status, 0);
}

// Asks the window to close the way a window manager's close button does; the exit status of the host.
int close_window_and_wait(const Launch& child) {
    Display* display = XOpenDisplay(nullptr);
    // Negative returns are the test's own codes: -1 no display, -2 no window, -3 abnormal exit, -4
    // timeout. None can be a real exit status.
    if (display == nullptr) return -1;
    // Ignoring X errors keeps the default handler from ending the test process if a window
    // vanishes during the search.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const Window window = testing::find_window(display, DefaultRootWindow(display), "Orvanta");
    if (window == 0) {
        XCloseDisplay(display);
        return -2;
    }
    // The same client message a window manager sends: WM_PROTOCOLS carrying WM_DELETE_WINDOW, with
    // format 32 so the atom travels in data.l[0].
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // Flushing before closing the connection makes sure the event leaves.
    XFlush(display);
    XCloseDisplay(display);
    int status = 0;
    // Polls for 300 × 100 ms, 30 seconds, then kills the host.
    for (int waited = 0; waited < 300; ++waited) {
        if (waitpid(child.pid, &status, WNOHANG) == child.pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
        std::this_thread::sleep_for(100ms);
    }
    stop(child);
    return -4;
}

// The report the probe page saved, once it says it is done.
nlohmann::json wait_for_report(const std::filesystem::path& state_file, const Launch& child) {
    // The page gets 90 seconds to finish its probes; if the host exits first, the test fails at
    // once instead of waiting out the deadline.
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(child.pid, &status, WNOHANG) == child.pid) {
            ADD_FAILURE() << "the host ended early with status " << status;
            return {};
        }
        if (std::filesystem::exists(state_file)) {
            // Parsed without exceptions, because the file may be mid-write or hold an unfinished
            // report; only an object with done set to true counts.
            const auto report = nlohmann::json::parse(testing::read_text(state_file), nullptr, false);
            if (report.is_object() && report.value("done", false)) return report;
        }
        std::this_thread::sleep_for(100ms);
    }
    ADD_FAILURE() << "the probe page never reported";
    return {};
}

TEST(Desktop, PageReachesTheHostThroughTheAppSchemeAndTheBridge) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    testing::TemporaryFolder home;
    // The host stores its state under its own identifier inside XDG_DATA_HOME.
    const auto state_file = home.path() / "data/com.brennick.dravo/vorel_user_state.json";

    const Launch first = launch(home.path(), true);
    const nlohmann::json report = wait_for_report(state_file, first);
    // The window is closed only after the report is read, and closing it must end the host with
    // status 0.
    EXPECT_EQ(close_window_and_wait(first), 0) << "closing the window ends the process with status 0";
    ASSERT_TRUE(report.is_object());
    EXPECT_FALSE(report.contains("failure")) << report.dump();
    EXPECT_EQ(report["bridge"], true);
    EXPECT_EQ(report["title"], "Orvanta probe");
    EXPECT_EQ(report["innerSize"], nlohmann::json::array({1360, 880}));
    EXPECT_EQ(report["secureContext"], true);
    EXPECT_EQ(report["subtleDigest"], nlohmann::json::array({0xba, 0x78, 0x16, 0xbf}));  // SHA-256 of "abc"
    EXPECT_EQ(report["decompressionStream"], true);
    EXPECT_TRUE(report["previousLocalStorage"].is_null());
    EXPECT_EQ(report["svg"], nlohmann::json::array({200, "image/svg+xml"}));
    EXPECT_EQ(report["missing"], nlohmann::json::array({200, true}));
    EXPECT_EQ(report["data"], nlohmann::json::array({200, "application/octet-stream", 3000}));
    EXPECT_EQ(report["firstLoad"], (nlohmann::json{{"ok", true}, {"value", "{}"}}));
    EXPECT_EQ(report["numberPayload"]["ok"], false);
    EXPECT_NE(report["numberPayload"]["error"].get<std::string>().find("payload"), std::string::npos);
    EXPECT_EQ(report["unknown"], (nlohmann::json{{"ok", false}, {"error", "command open_sesame not found"}}));
    EXPECT_EQ(report["builtinAllowed"]["ok"], false);
    EXPECT_NE(report["builtinAllowed"]["error"].get<std::string>().find("no \"window\" command group"), std::string::npos);
    EXPECT_NE(report["builtinRefused"]["error"].get<std::string>().find("not allowed"), std::string::npos);
    EXPECT_EQ(report["arabicRoundTrip"], true);
    EXPECT_TRUE(std::filesystem::is_directory(home.path() / "cache/com.brennick.dravo"));

    // Local storage and the state file outlive the process.
    const std::string first_report = testing::read_text(state_file);
    // A second launch in the same home must find the first run's local storage and load the first
    // report as its state.
    const Launch second = launch(home.path(), true);
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    nlohmann::json again;
    while (std::chrono::steady_clock::now() < deadline) {
        again = nlohmann::json::parse(testing::read_text(state_file), nullptr, false);
        // The file already holds the first run's finished report, so the loop waits until it
        // differs as well.
        if (again.is_object() && again.value("done", false) && testing::read_text(state_file) != first_report) break;
        std::this_thread::sleep_for(100ms);
    }
    // Killed rather than closed; only its report is checked.
    stop(second);
    EXPECT_EQ(again["previousLocalStorage"], "1");
    EXPECT_EQ(again["firstLoad"]["value"], first_report);
}

TEST(Desktop, WithoutADisplayTheHostStopsWith101) {
    testing::TemporaryFolder home;
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        // The host's stderr goes into the pipe so the panic text can be checked.
        dup2(pipe_ends[1], STDERR_FILENO);
        close(pipe_ends[0]);
        setenv("HOME", home.path().c_str(), 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        execl(kProbe, kProbe, static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent closes its write end so read sees end-of-file once the child's copy closes on
    // exit.
    close(pipe_ends[1]);
    std::string errors;
    char buffer[4096];
    for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) errors.append(buffer, static_cast<size_t>(n));
    close(pipe_ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // With no display, the host must stop with 101 after printing the panic message checked below.
    EXPECT_EQ(WEXITSTATUS(status), 101);
    EXPECT_NE(errors.find("thread 'main' panicked: running the application failed"), std::string::npos) << errors;
}

}  // namespace
}  // namespace orvanta
