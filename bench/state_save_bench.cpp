// Saving and loading a large user state through the command handler, as the page's calls reach it:
// the first save after a start (the file from the last run is judged once), then saves that follow.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/command_handler.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// A state as the page writes it: many own texts with their analysed words, Arabic and all.
std::string state_of_size(size_t bytes, int variant) {
    std::string text = "{\"theme\":\"obsidian\",\"showHarakat\":true,\"showTranslation\":true,\"customXrayEntries\":[";
    for (int entry = 0; text.size() < bytes; ++entry) {
        if (entry > 0) text += ",";
        text += "{\"id\":\"custom-" + std::to_string(1700000000000 + entry) + "\",\"title\":\"Teks " + std::to_string(entry) +
                "\",\"createdAt\":\"2025-01-31T08:15:00.000Z\",\"arabicInput\":\"بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ\",\"tokens\":[";
        for (int token = 1; token <= 4; ++token) {
            if (token > 1) text += ",";
            text += "{\"token_id\":" + std::to_string(token) +
                    ",\"surface_text\":\"ٱلرَّحْمَٰنِ\",\"unvocalized\":\"الرحمن\",\"root\":\"رحم\",\"pos\":\"ism\","
                    "\"irab\":{\"state\":\"majrur\",\"role\":\"na'at\",\"sign\":\"kasrah\",\"note\":\"\\ud800 " +
                    std::to_string(variant) + "\"}}";
        }
        text += "]}";
    }
    text += "],\"drillProgress\":{\"completedIds\":[],\"attempts\":0,\"correctFirstTry\":0,\"streak\":0},\"bookmarkedIds\":[\"q1-1\"]}";
    return text;
}

double milliseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Outcome {
    bool ok = false;
    nlohmann::json value;
};

Outcome call(const fs::path& home, const std::string& command, nlohmann::json arguments) {
    Outcome outcome;
    orvanta::InvokeRecord record;
    record.command = command;
    record.arguments = std::move(arguments);
    record.app = orvanta::AppHandle{"com.brennick.dravo", [home] { return orvanta::FolderLookup{home, {}}; }};
    record.resolve = [&](nlohmann::json value) {
        outcome.ok = true;
        outcome.value = std::move(value);
    };
    record.reject = [&](nlohmann::json error) { outcome.value = std::move(error); };
    orvanta::handle_invoke(std::move(record));
    return outcome;
}

bool measure(const fs::path& home, size_t megabytes) {
    const std::string previous_run = state_of_size(megabytes << 20, 0);
    fs::create_directories(home / "com.brennick.dravo");
    std::ofstream(home / "com.brennick.dravo" / "vorel_user_state.json", std::ios::binary) << previous_run;

    const auto load_start = Clock::now();
    const Outcome loaded = call(home, "load_user_state", nlohmann::json::object());
    const double load_ms = milliseconds_since(load_start);
    if (!loaded.ok || loaded.value.get_ref<const std::string&>().size() != previous_run.size()) return false;

    std::vector<double> saves;
    for (int round = 1; round <= 8; ++round) {
        const std::string state = state_of_size(megabytes << 20, round);
        const auto start = Clock::now();
        // One copy of the text into the arguments, as the shell makes when it takes the call from the page.
        nlohmann::json arguments = nlohmann::json::object();
        arguments["payload"] = state;
        const Outcome saved = call(home, "save_user_state", std::move(arguments));
        saves.push_back(milliseconds_since(start));
        if (!saved.ok) {
            std::fprintf(stderr, "save failed: %s\n", saved.value.dump().c_str());
            return false;
        }
    }
    const double first = saves.front();
    std::vector<double> later(saves.begin() + 1, saves.end());
    std::sort(later.begin(), later.end());
    std::printf("%3zu MB state: load %.0f ms; first save after a start %.0f ms; later saves median %.0f ms, max %.0f ms\n",
                megabytes, load_ms, first, later[later.size() / 2], later.back());
    return true;
}

}  // namespace

int main() {
    const fs::path home = fs::temp_directory_path() / ("orvanta-state-bench-" + std::to_string(::getpid()));
    bool ok = true;
    for (const size_t megabytes : {10, 50}) {
        fs::remove_all(home);
        ok = measure(home / std::to_string(megabytes), megabytes) && ok;
    }
    fs::remove_all(home);
    std::printf("goal: a save of a 10 MB state within 300 ms in the host (each save is written, flushed to disk and renamed)\n");
    return ok ? 0 : 1;
}
