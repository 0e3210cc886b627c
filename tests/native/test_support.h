/*
 * Helpers for native tests: a temporary folder deleted together with its object, whole-file byte
 * reads and writes, and a record of how one command call answered.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "invoke.h"

namespace orvanta::testing {

// A fresh folder removed with the object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::random_device random;
        // The process id plus a random number keeps folders from parallel test processes apart.
        path_ = std::filesystem::temp_directory_path() /
                ("orvanta-test-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

inline void write_text(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// What one command call answered.
struct Answer {
    // handled holds what handle_invoke_once returned; resolved or rejected is filled by the call's
    // callbacks.
    bool handled = false;
    std::optional<nlohmann::json> resolved;
    std::optional<nlohmann::json> rejected;
};

}  // namespace orvanta::testing
