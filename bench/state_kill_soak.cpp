// Kills a process with SIGKILL again and again while it saves the user state, and checks after each
// kill that the state file holds one whole save, that nothing was kept aside (every save was a
// state the page restores), that the next load says the last change was not saved exactly when
// the killed save left its temporary, and that the next run saves again over what the killed one left.
// usage: state_kill_soak [kills]   (part of `make soak`)

#include <signal.h>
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

std::string head(int round) { return "{\"round\":" + std::to_string(round) + ",\"note\":\"\\ud800\",\"fill\":\""; }
std::string fill(int round) { return std::string(256 * 1024 + (round % 7) * 4096, static_cast<char>('a' + round % 26)); }
std::string payload(int round) { return head(round) + fill(round) + "\"}"; }

// Every other save comes in pieces, as a large state from the page does: the fill named for the next save.
void save(const fs::path& home, int round) {
    orvanta::InvokeRecord record;
    record.command = "save_user_state";
    nlohmann::json arguments = nlohmann::json::object();
    if (round % 2 == 0) {
        arguments["payload"] = payload(round);
    } else {
        arguments["payload"] = head(round);
        arguments["pieces"] = nlohmann::json::array(
            {{{"id", "fill-" + std::to_string(round)}, {"text", fill(round)}}, {{"text", "\"}"}}});
    }
    record.arguments = std::move(arguments);
    record.app = orvanta::AppHandle{"com.brennick.dravo", [home] { return orvanta::FolderLookup{home, {}}; }};
    record.resolve = [](nlohmann::json) {};
    record.reject = [](nlohmann::json error) {
        std::fprintf(stderr, "save refused: %s\n", error.dump().c_str());
        std::_Exit(3);
    };
    orvanta::handle_invoke(std::move(record));
}

// Whether a load now tells the page that the last change was not saved.
bool load_says_unsaved(const fs::path& home) {
    orvanta::InvokeRecord record;
    record.command = "load_user_state";
    record.arguments = nlohmann::json{{"withNotes", true}};
    record.app = orvanta::AppHandle{"com.brennick.dravo", [home] { return orvanta::FolderLookup{home, {}}; }};
    bool unsaved = false;
    record.resolve = [&](nlohmann::json answer) { unsaved = answer.is_object() && answer.value("lastChangeUnsaved", false); };
    record.reject = [](nlohmann::json) {};
    orvanta::handle_invoke(std::move(record));
    return unsaved;
}

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace

int main(int argc, char** argv) {
    const int kills = argc > 1 ? std::atoi(argv[1]) : 300;
    const fs::path home = fs::temp_directory_path() / ("orvanta-kill-soak-" + std::to_string(::getpid()));
    const fs::path folder = home / "com.brennick.dravo";
    const fs::path file = folder / "vorel_user_state.json";
    std::mt19937 random(20250131);
    std::set<int> rounds_seen;
    int next_round = 0;
    int failures = 0;
    int cuts = 0;
    const auto started = std::chrono::steady_clock::now();

    for (int kill_number = 0; kill_number < kills; ++kill_number) {
        const int first_round = next_round;
        next_round += 1000;
        const pid_t child = fork();
        if (child == 0) {
            for (int round = first_round;; ++round) save(home, round);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(500, 30000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status)) {
            std::fprintf(stderr, "the saving process ended by itself (status %d)\n", WEXITSTATUS(status));
            ++failures;
            continue;
        }
        if (!fs::exists(file)) continue;  // killed before its first save of all
        const bool cut_off = fs::exists(file.string() + ".tmp");
        cuts += cut_off;
        if (load_says_unsaved(home) != cut_off) {
            std::fprintf(stderr, "after kill %d the load %s the last change was not saved\n", kill_number,
                         cut_off ? "did not say" : "wrongly said");
            ++failures;
        }
        const std::string text = read_all(file);
        const size_t comma = text.find(',');
        const int round = text.starts_with("{\"round\":") && comma != std::string::npos ? std::atoi(text.c_str() + 9) : -1;
        if (round < 0 || text != payload(round)) {
            std::fprintf(stderr, "after kill %d the state file is not one whole save (%zu bytes)\n", kill_number, text.size());
            ++failures;
        } else {
            rounds_seen.insert(round);
        }
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with("vorel_user_state.corrupt-")) {
                std::fprintf(stderr, "a whole state was kept aside: %s\n", entry.path().c_str());
                ++failures;
                fs::remove(entry.path());
            }
        }
    }
    size_t leftovers = 0;
    for (const auto& entry : fs::directory_iterator(folder)) leftovers += entry.path().filename() != "vorel_user_state.json";
    fs::remove_all(home);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%d kills during saves in %.1f s: %zu different whole states found, %d saves cut off and told, %d failures, "
                "%zu temporaries left at the end\n",
                kills, seconds, rounds_seen.size(), cuts, failures, leftovers);
    return failures == 0 ? 0 : 1;
}
