// Cold start of the app against a minimal WebKitGTK window, run after run in turn:
// - first paint: the window's top-left area stops being one flat colour;
// - settled frame: the last change of the whole window before it stays unchanged for a while,
//   which is when the user sees the finished first screen;
// - peak memory: the largest total of the whole process tree (the web view's helper processes
//   included) sampled at one moment, as resident set (RSS) and as proportional set (PSS, which
//   counts a page shared by two processes once).
// The app also runs with accelerated compositing forced off (no renderer probe) and forced on, to
// show what the probe costs and what the decision saves.
//
// usage: cold_start_bench <app> <minimal-window> [runs]

#include "tests/support/x11_find_window.h"
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using orvanta::testing::find_window;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long the window must stay unchanged to count as settled, and how long to wait at most.
constexpr auto kQuietPeriod = 2000ms;
constexpr auto kGiveUp = 40s;
// Polling the X server or /proc harder would slow the very start it measures.
constexpr auto kPaintPoll = 15ms;
constexpr auto kFramePoll = 50ms;

// Windows come and go while the tree is walked; a vanished one is simply skipped.
int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

double ms_since(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

bool first_painted(Display* display, Window window) {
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

// Grabs the whole window through shared memory where the server offers it, so watching every
// frame costs the server a copy and not a 5 MB transfer over its socket.
class FrameGrabber {
public:
    explicit FrameGrabber(Display* display) : display_(display), shared_(XShmQueryExtension(display)) {}
    ~FrameGrabber() { release(); }

    // A fingerprint of the window's current pixels, or nothing when it cannot be read.
    std::optional<uint64_t> fingerprint(Window window) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, window, &attributes) || attributes.map_state != IsViewable) return std::nullopt;
        if (!shared_) {
            XImage* image = XGetImage(display_, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
            if (!image) return std::nullopt;
            const uint64_t hash = hash_bytes(image->data, static_cast<size_t>(image->bytes_per_line) * image->height);
            XDestroyImage(image);
            return hash;
        }
        if (!image_ || image_->width != attributes.width || image_->height != attributes.height) {
            release();
            image_ = XShmCreateImage(display_, attributes.visual, attributes.depth, ZPixmap, nullptr, &segment_,
                                     attributes.width, attributes.height);
            if (!image_) return std::nullopt;
            segment_.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image_->bytes_per_line) * image_->height, IPC_CREAT | 0600);
            segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
            segment_.readOnly = False;
            XShmAttach(display_, &segment_);
            XSync(display_, False);
            shmctl(segment_.shmid, IPC_RMID, nullptr);
        }
        if (!XShmGetImage(display_, window, image_, 0, 0, AllPlanes)) return std::nullopt;
        return hash_bytes(image_->data, static_cast<size_t>(image_->bytes_per_line) * image_->height);
    }

private:
    static uint64_t hash_bytes(const char* data, size_t size) {
        uint64_t hash = 1469598103934665603ull;  // FNV-1a over 64-bit words
        size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            uint64_t word;
            std::memcpy(&word, data + i, 8);
            hash = (hash ^ word) * 1099511628211ull;
        }
        for (; i < size; ++i) hash = (hash ^ static_cast<unsigned char>(data[i])) * 1099511628211ull;
        return hash;
    }

    void release() {
        if (!image_) return;
        XShmDetach(display_, &segment_);
        XDestroyImage(image_);
        shmdt(segment_.shmaddr);
        image_ = nullptr;
    }

    Display* display_;
    bool shared_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
};

// The root and every process below it (the web view's helpers, and whatever sandbox wraps them).
std::vector<pid_t> process_tree(pid_t root) {
    std::multimap<pid_t, pid_t> children;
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
        if (std::sscanf(content.c_str() + close + 2, "%c %d", &state, &parent) == 2) children.emplace(parent, std::stoi(name));
    }
    std::vector<pid_t> tree{root};
    for (size_t i = 0; i < tree.size(); ++i) {
        auto [first, last] = children.equal_range(tree[i]);
        for (auto it = first; it != last; ++it) tree.push_back(it->second);
    }
    return tree;
}

long field_kib(const std::string& file, const char* field) {
    std::ifstream in(file);
    const size_t length = std::strlen(field);
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, length, field) == 0) return std::strtol(line.c_str() + length, nullptr, 10);
    }
    return 0;
}

struct Memory {
    long rss_kib = 0;
    long pss_kib = 0;
};

// One moment's total over the tree.
Memory tree_memory(pid_t root) {
    Memory total;
    for (pid_t pid : process_tree(root)) {
        const std::string base = "/proc/" + std::to_string(pid);
        total.rss_kib += field_kib(base + "/status", "VmRSS:");
        total.pss_kib += field_kib(base + "/smaps_rollup", "Pss:");
    }
    return total;
}

struct Sample {
    double first_paint_ms = 0;
    double settled_ms = 0;
    bool settled = false;
    Memory peak;
};

struct Target {
    std::string label;
    std::string program;
    std::string title;
    std::vector<std::pair<std::string, std::string>> environment;
    std::vector<Sample> samples;
};

std::optional<Sample> measure(Display* display, const Target& target) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / ("orvanta-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
        for (const auto& [name, value] : target.environment) setenv(name.c_str(), value.c_str(), 1);
        execl(target.program.c_str(), target.program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Sample sample;
    bool painted = false;
    Window window = 0;
    FrameGrabber grabber(display);
    std::optional<uint64_t> last_frame;
    Clock::time_point last_change{}, last_memory{};
    while (Clock::now() - start < kGiveUp) {
        const auto now = Clock::now();
        if (now - last_memory >= kFramePoll) {
            last_memory = now;
            const Memory moment = tree_memory(pid);
            sample.peak.rss_kib = std::max(sample.peak.rss_kib, moment.rss_kib);
            sample.peak.pss_kib = std::max(sample.peak.pss_kib, moment.pss_kib);
        }
        if (!window) window = find_window(display, DefaultRootWindow(display), target.title);
        if (window && !painted && first_painted(display, window)) {
            painted = true;
            sample.first_paint_ms = ms_since(start);
        }
        if (painted) {
            const auto frame = grabber.fingerprint(window);
            if (frame && frame != last_frame) {
                last_frame = frame;
                last_change = Clock::now();
                sample.settled_ms = ms_since(start);
            } else if (Clock::now() - last_change >= kQuietPeriod) {
                sample.settled = true;
                break;
            }
        }
        std::this_thread::sleep_for(painted ? kFramePoll : kPaintPoll);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::filesystem::remove_all(home);
    if (!painted) return std::nullopt;
    return sample;
}

template <typename Value>
double median_of(std::vector<Sample> samples, Value value) {
    std::sort(samples.begin(), samples.end(), [&](const Sample& a, const Sample& b) { return value(a) < value(b); });
    return value(samples[samples.size() / 2]);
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
    std::vector<Target> targets{
        {"orvanta", argv[1], "Orvanta", {}, {}},
        {"orvanta, compositing off", argv[1], "Orvanta", {{"ORVANTA_COMPOSITING", "off"}}, {}},
        {"orvanta, compositing on", argv[1], "Orvanta", {{"ORVANTA_COMPOSITING", "on"}}, {}},
        {"minimal WebKitGTK window", argv[2], "minimal-webkit", {}, {}},
    };
    for (int run = 0; run < runs; ++run) {
        for (Target& target : targets) {
            if (auto sample = measure(display, target)) target.samples.push_back(*sample);
        }
    }
    XCloseDisplay(display);

    struct Medians {
        double paint, settled, rss, pss;
    };
    std::vector<Medians> medians;
    std::printf("medians of %d runs, the targets taking turns; times from launch\n", runs);
    std::printf("%-28s %12s %14s %16s %16s\n", "", "first paint", "settled frame", "peak tree RSS", "peak tree PSS");
    for (const Target& target : targets) {
        if (target.samples.empty()) {
            std::printf("%s: never painted\n", target.label.c_str());
            return 1;
        }
        const Medians m{median_of(target.samples, [](const Sample& s) { return s.first_paint_ms; }),
                        median_of(target.samples, [](const Sample& s) { return s.settled_ms; }),
                        median_of(target.samples, [](const Sample& s) { return double(s.peak.rss_kib); }) / 1024.0,
                        median_of(target.samples, [](const Sample& s) { return double(s.peak.pss_kib); }) / 1024.0};
        const long unsettled = std::count_if(target.samples.begin(), target.samples.end(), [](const Sample& s) { return !s.settled; });
        std::printf("%-28s %9.0f ms %11.0f ms %12.0f MiB %12.0f MiB", target.label.c_str(), m.paint, m.settled, m.rss, m.pss);
        if (unsettled > 0) std::printf("  (%ld runs still changing after %lld s)", unsettled, static_cast<long long>(kGiveUp.count()));
        std::printf("\n");
        medians.push_back(m);
    }
    const Medians& base = medians.back();
    for (size_t i = 0; i + 1 < medians.size(); ++i) {
        std::printf("ratio %-36s first paint %.2f, settled frame %.2f, peak RSS %.2f, peak PSS %.2f\n",
                    (targets[i].label + " / minimal:").c_str(), medians[i].paint / base.paint, medians[i].settled / base.settled,
                    medians[i].rss / base.rss, medians[i].pss / base.pss);
    }
    return 0;
}
