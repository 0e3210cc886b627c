// Cold start to first paint, and peak memory, of the app against a minimal WebKitGTK window.
// First paint: the moment the window's top-left area stops being one flat colour.
//
// usage: cold_start_bench <app> <minimal-window> [runs]

#include "tests/support/x11_find_window.h"
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using orvanta::testing::find_window;

using Clock = std::chrono::steady_clock;

// Windows come and go while the tree is walked; a vanished one is simply skipped.
int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

bool painted(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    const int width = std::min(attributes.width, 480), height = std::min(attributes.height, 240);
    if (width < 8 || height < 8) return false;
    XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool varied = false;
    for (int y = 0; y < height && !varied; y += 2) {
        for (int x = 0; x < width && !varied; x += 2) varied = XGetPixel(image, x, y) != first;
    }
    XDestroyImage(image);
    return varied;
}

long rss_high_water_kib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

// The web view runs in helper processes; their peaks count too.
long tree_high_water_kib(pid_t root) {
    long total = rss_high_water_kib(root);
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string content;
        std::getline(stat, content);
        const size_t close = content.rfind(')');
        if (close == std::string::npos) continue;
        char state;
        int parent = 0;
        std::sscanf(content.c_str() + close + 2, "%c %d", &state, &parent);
        if (parent == root) total += tree_high_water_kib(std::stoi(name));
    }
    return total;
}

struct Sample {
    double first_paint_ms;
    long peak_rss_kib;
};

std::optional<Sample> measure(Display* display, const std::string& program, const std::string& title) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / ("orvanta-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::optional<Sample> sample;
    Window window = 0;
    while (Clock::now() - start < std::chrono::seconds(60)) {
        if (!window) window = find_window(display, DefaultRootWindow(display), title);
        if (window && painted(display, window)) {
            sample = Sample{std::chrono::duration<double, std::milli>(Clock::now() - start).count(), 0};
            break;
        }
        // Polling the X server harder would slow the very painting it waits for.
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    if (sample) {
        std::this_thread::sleep_for(std::chrono::seconds(2));  // let the page settle before reading the peak
        sample->peak_rss_kib = tree_high_water_kib(pid);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::filesystem::remove_all(home);
    return sample;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: cold_start_bench <app> <minimal-window> [runs]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 5;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cold_start_bench: no display (run it under xvfb-run)\n");
        return 1;
    }
    XSetErrorHandler(ignore_x_errors);
    struct Target {
        const char* label;
        std::string program;
        std::string title;
        std::vector<Sample> samples;
    };
    std::vector<Target> targets{{"orvanta", argv[1], "Orvanta", {}}, {"minimal WebKitGTK window", argv[2], "minimal-webkit", {}}};
    for (int run = 0; run < runs; ++run) {
        for (Target& target : targets) {
            if (auto sample = measure(display, target.program, target.title)) target.samples.push_back(*sample);
        }
    }
    std::vector<double> medians;
    for (Target& target : targets) {
        if (target.samples.empty()) {
            std::printf("%s: never painted\n", target.label);
            return 1;
        }
        std::sort(target.samples.begin(), target.samples.end(),
                  [](const Sample& a, const Sample& b) { return a.first_paint_ms < b.first_paint_ms; });
        const Sample& median = target.samples[target.samples.size() / 2];
        long peak = 0;
        for (const Sample& s : target.samples) peak = std::max(peak, s.peak_rss_kib);
        std::printf("%-26s first paint median %7.1f ms (min %.1f, max %.1f, %zu runs), peak RSS %.1f MiB\n", target.label,
                    median.first_paint_ms, target.samples.front().first_paint_ms, target.samples.back().first_paint_ms,
                    target.samples.size(), peak / 1024.0);
        medians.push_back(median.first_paint_ms);
    }
    std::printf("ratio orvanta / minimal: %.2f\n", medians[0] / medians[1]);
    XCloseDisplay(display);
    return 0;
}
