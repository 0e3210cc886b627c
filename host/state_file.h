#pragma once
// The one file the host keeps: the page's user state, stored and returned as text.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "invoke.h"
#include "json_text.h"

namespace orvanta {

inline constexpr std::string_view kStateFileName = "vorel_user_state.json";
// Copies of a state file the page could not restore are kept beside it under this prefix.
inline constexpr std::string_view kKeptAsidePrefix = "vorel_user_state.corrupt-";
// Anything larger is refused instead of being read into memory.
inline constexpr size_t kStateFileLimit = size_t{64} * 1024 * 1024;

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

// Replaces the file whole. The file it replaces is first kept aside when the page could not
// restore it, or when the page says it did not take all of it (keep_previous_aside).
StateFileResult write_user_state(const AppHandle& app, std::string_view payload, bool keep_previous_aside = false);

}  // namespace orvanta
