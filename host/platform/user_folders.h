#pragma once
// The per-user folders the host keeps its files in.

#include <filesystem>
#include <string>

namespace orvanta {

struct FolderLookup {
    std::filesystem::path folder;
    std::string error;  // set when the folder cannot be determined
};

// Stands in for the roaming application-data folder: $XDG_DATA_HOME, else ~/.local/share.
FolderLookup user_data_home();
// Stands in for the local application-data folder of the web view's cache: $XDG_CACHE_HOME, else ~/.cache.
FolderLookup user_cache_home();

}  // namespace orvanta
