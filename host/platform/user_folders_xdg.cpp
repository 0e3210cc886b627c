/*
 * Finds the per-user XDG data and cache folders; both public functions share one helper that
 * prefers an absolute variable value and otherwise appends a fallback to the home folder.
 */
#include "user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace orvanta {
namespace {

FolderLookup xdg_folder(const char* variable, const char* fallback_below_home) {
    // Relative values are invalid by the XDG rules and must be ignored.
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') return {value, {}};
    const char* home = std::getenv("HOME");
    // A relative or unset HOME falls back to the password database entry for the real user id.
    if (home == nullptr || home[0] != '/') {
        const passwd* entry = getpwuid(getuid());
        home = entry != nullptr ? entry->pw_dir : nullptr;
    }
    if (home == nullptr || home[0] != '/') return {{}, "the home folder of the current user is unknown"};
    return {std::filesystem::path(home) / fallback_below_home, {}};
}

}  // namespace

FolderLookup user_data_home() { return xdg_folder("XDG_DATA_HOME", ".local/share"); }
FolderLookup user_cache_home() { return xdg_folder("XDG_CACHE_HOME", ".cache"); }

}  // namespace orvanta
