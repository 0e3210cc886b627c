#pragma once
// The one file the host keeps: the page's user state, stored and returned as text.

#include <filesystem>
#include <string>
#include <string_view>

#include "invoke.h"

namespace orvanta {

inline constexpr std::string_view kStateFileName = "vorel_user_state.json";

struct StatePathResult {
    std::filesystem::path path;
    std::string error;  // a complete rejection text when set
};

// Resolves the folder, creates it with its parents, and names the file in it.
StatePathResult state_file_path(const AppHandle& app);

struct StateFileResult {
    bool ok = false;
    std::string text;  // the file's text when ok, else the rejection text
};

StateFileResult read_user_state(const AppHandle& app);
StateFileResult write_user_state(const AppHandle& app, std::string_view payload);

bool is_valid_utf8(std::string_view text);

}  // namespace orvanta
