// Two processes save the user state into one folder at once, again and again, as two windows on
// one home would (without a session bus nothing keeps them to one). Checks after each trial that
// neither writer's last state was lost: it is the state file, or it was kept beside it. Also that
// nothing was taken for a damaged file.
// usage: two_writer_soak [trials]   (part of `make soak`)

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "host/command_handler.h"

namespace {

namespace fs = std::filesystem;

orvanta::InvokeRecord record(const fs::path& home, const std::string& command, nlohmann::json arguments) {
    orvanta::InvokeRecord call;
    call.command = command;
    call.arguments = std::move(arguments);
    call.app = orvanta::AppHandle{"com.brennick.dravo", [home] { return orvanta::FolderLookup{home, {}}; }};
    call.resolve = [](nlohmann::json) {};
    call.reject = [](nlohmann::json error) {
        std::fprintf(stderr, "refused: %s\n", error.dump().c_str());
        std::_Exit(3);
    };
    return call;
}

std::string state(char writer, int round) {
    return "{\"writer\":\"" + std::string(1, writer) + "\",\"round\":" + std::to_string(round) + ",\"bookmarkedIds\":[\"q" +
           std::to_string(round) + "-1\"]}";
}

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// One window: loads once at start, then saves its own changes now and then.
[[noreturn]] void run_writer(const fs::path& home, char writer, int rounds, unsigned seed) {
    std::mt19937 random(seed);
    orvanta::handle_invoke(record(home, "load_user_state", nlohmann::json::object()));
    for (int round = 0; round < rounds; ++round) {
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 2000)(random)));
        orvanta::handle_invoke(record(home, "save_user_state", nlohmann::json{{"payload", state(writer, round)}}));
    }
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    const int trials = argc > 1 ? std::atoi(argv[1]) : 200;
    const int rounds = 20;
    int failures = 0;
    size_t copies_kept = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int trial = 0; trial < trials; ++trial) {
        const fs::path home = fs::temp_directory_path() / ("orvanta-two-writers-" + std::to_string(::getpid()) + "-" + std::to_string(trial));
        const fs::path folder = home / "com.brennick.dravo";
        pid_t writers[2];
        for (int w = 0; w < 2; ++w) {
            writers[w] = fork();
            if (writers[w] == 0) run_writer(home, static_cast<char>('A' + w), rounds, static_cast<unsigned>(trial * 2 + w));
        }
        for (const pid_t writer : writers) {
            int status = 0;
            waitpid(writer, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
        }
        std::set<std::string> kept;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("vorel_user_state.corrupt-")) {
                std::fprintf(stderr, "trial %d: a whole state was taken for a damaged one: %s\n", trial, name.c_str());
                ++failures;
            }
            if (name == "vorel_user_state.json" || name.starts_with("vorel_user_state.elsewhere-")) {
                kept.insert(read_all(entry.path()));
                copies_kept += name != "vorel_user_state.json";
            }
        }
        for (const char writer : {'A', 'B'}) {
            if (!kept.contains(state(writer, rounds - 1))) {
                std::fprintf(stderr, "trial %d: writer %c's last state was overwritten unseen\n", trial, writer);
                ++failures;
            }
        }
        fs::remove_all(home);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%d trials of two writers saving %d times each in %.1f s: %zu states kept beside the file, %d failures\n",
                trials, rounds, seconds, copies_kept, failures);
    return failures == 0 ? 0 : 1;
}
