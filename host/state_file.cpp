#include "state_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>

#include <nlohmann/json.hpp>

namespace orvanta {
namespace {

constexpr std::string_view kTempSuffix = ".tmp";

std::string os_error_text(int error_number) { return std::strerror(error_number); }

struct ReadResult {
    bool ok = false;
    std::string bytes;
    int error_number = 0;
};

ReadResult read_whole_file(const std::filesystem::path& path) {
    ReadResult result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error_number = errno;
        return result;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            result.bytes.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            result.ok = true;
            break;
        } else if (errno != EINTR) {
            result.error_number = errno;
            break;
        }
    }
    ::close(fd);
    return result;
}

// Writes the whole text to a new file, flushed to disk; errno on failure.
int write_new_file(const std::filesystem::path& path, std::string_view text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    size_t written = 0;
    int error_number = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            error_number = errno;
            break;
        }
        written += static_cast<size_t>(n);
    }
    if (error_number == 0 && ::fsync(fd) != 0) error_number = errno;
    if (::close(fd) != 0 && error_number == 0) error_number = errno;
    return error_number;
}

std::string utc_stamp() {
    const auto now = std::chrono::system_clock::now();
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    char with_millis[40];
    std::snprintf(with_millis, sizeof with_millis, "%s%03dZ", text, static_cast<int>(millis));
    return with_millis;
}

bool is_blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// A state file the page could not have written is kept beside the new one, so a save never destroys it.
std::string keep_unreadable_state_aside(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
    const ReadResult old = read_whole_file(path);
    if (!old.ok || is_blank(old.bytes)) return {};
    if (is_valid_utf8(old.bytes) && nlohmann::json::accept(old.bytes)) return {};

    const std::filesystem::path folder = path.parent_path();
    const std::string stamp = utc_stamp();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "vorel_user_state.corrupt-" + stamp;
        if (attempt > 0) name += "-" + std::to_string(attempt);
        const std::filesystem::path aside = folder / (name + ".json");
        if (std::filesystem::exists(aside)) continue;
        if (const int error_number = write_new_file(aside, old.bytes); error_number != 0) {
            return "could not keep the unreadable state file aside: " + os_error_text(error_number);
        }
        return {};
    }
    return "could not keep the unreadable state file aside: too many copies";
}

}  // namespace

bool is_valid_utf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        uint32_t code_point = 0;
        if (byte < 0x80) {
            ++i;
            continue;
        } else if ((byte & 0xe0) == 0xc0) {
            length = 2;
            code_point = byte & 0x1f;
        } else if ((byte & 0xf0) == 0xe0) {
            length = 3;
            code_point = byte & 0x0f;
        } else if ((byte & 0xf8) == 0xf0) {
            length = 4;
            code_point = byte & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            code_point = (code_point << 6) | (next & 0x3f);
        }
        const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code_point < smallest[length] || code_point > 0x10ffff || (code_point >= 0xd800 && code_point <= 0xdfff)) {
            return false;
        }
        i += length;
    }
    return true;
}

StatePathResult state_file_path(const AppHandle& app) {
    const FolderLookup home = app.data_home();
    if (!home.error.empty()) return {{}, "Failed to resolve app data dir: " + home.error};
    const std::filesystem::path folder = home.folder / app.identifier;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories reports nothing when the path exists as a file; that is a failure too.
    if (!error && !std::filesystem::is_directory(folder, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) return {{}, "Failed to create app data dir: " + error.message()};
    return {folder / kStateFileName, {}};
}

StateFileResult read_user_state(const AppHandle& app) {
    const StatePathResult path = state_file_path(app);
    if (!path.error.empty()) return {false, path.error};
    struct stat info {};
    if (::stat(path.path.c_str(), &info) != 0) return {true, "{}"};
    ReadResult file = read_whole_file(path.path);
    if (!file.ok) return {false, "Failed to read state file: " + os_error_text(file.error_number)};
    if (!is_valid_utf8(file.bytes)) return {false, "Failed to read state file: stream did not contain valid UTF-8"};
    return {true, std::move(file.bytes)};
}

StateFileResult write_user_state(const AppHandle& app, std::string_view payload) {
    const StatePathResult path = state_file_path(app);
    if (!path.error.empty()) return {false, path.error};
    if (const std::string kept = keep_unreadable_state_aside(path.path); !kept.empty()) {
        return {false, "Failed to write state file: " + kept};
    }
    // Written beside the file and renamed over it, so a crash or a full disk never leaves half a state.
    const std::filesystem::path temporary = path.path.string() + std::string(kTempSuffix);
    if (const int error_number = write_new_file(temporary, payload); error_number != 0) {
        ::unlink(temporary.c_str());
        return {false, "Failed to write state file: " + os_error_text(error_number)};
    }
    if (::rename(temporary.c_str(), path.path.c_str()) != 0) {
        const int error_number = errno;
        ::unlink(temporary.c_str());
        return {false, "Failed to write state file: " + os_error_text(error_number)};
    }
    return {true, {}};
}

}  // namespace orvanta
