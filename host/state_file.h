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
// Copies of a state another writer put in the file's place since this process last read or wrote it.
inline constexpr std::string_view kElsewherePrefix = "vorel_user_state.elsewhere-";
// Left beside the state file when the window ended before its last change reached the file.
inline constexpr std::string_view kUnsavedMarkerName = "vorel_user_state.unsaved";
// Anything larger is refused instead of being read into memory.
inline constexpr size_t kStateFileLimit = size_t{64} * 1024 * 1024;

struct StatePathResult {
    std::filesystem::path path;
    std::string error;  // a complete rejection text when set
};

// Resolves the folder, creates it with its parents, and names the file in it.
StatePathResult state_file_path(const AppHandle& app);

struct StateFileResult {
    StateFileResult() = default;
    StateFileResult(bool ok_, std::string text_, std::string kept_aside_ = {})
        : ok(ok_), text(std::move(text_)), kept_aside(std::move(kept_aside_)) {}

    bool ok = false;
    std::string text;  // the file's text when ok, else the rejection text
    std::string kept_aside;  // a save's copy of the file it replaced, when one was kept

    // A save that replaced a link at the state file's place with the file itself: the link's target,
    // why it was not written through ("missing" or "notState"), and the state file's full path.
    std::string replaced_link_target;
    std::string replaced_link_reason;
    std::string state_file;

    // A read: the target of a link at the state file's place that is not there (a drive not mounted).
    std::string missing_link_target;
    // A read: the last save before it never finished (the process ended inside it, or before the
    // window's last change reached the host).
    bool last_change_unsaved = false;
};

StateFileResult read_user_state(const AppHandle& app);

// Whether these bytes are a state this app wrote: a JSON object carrying some of the page's own
// fields with the kind of value the page writes there.
bool is_own_state(std::string_view bytes);

// Leaves the marker that makes the next read say the last change was not saved.
void mark_last_change_unsaved(const AppHandle& app);

// Replaces the file whole. The file it replaces is first kept aside when the page could not
// restore it, when the page says it did not take all of it (keep_previous_aside), or when another
// writer put it there since this process last read or wrote it.
StateFileResult write_user_state(const AppHandle& app, std::string_view payload, bool keep_previous_aside = false);

}  // namespace orvanta
