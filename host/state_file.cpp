#include "state_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/types.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <system_error>
#include <vector>

namespace orvanta {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTempSuffix = ".tmp";
constexpr const char* kNotRegular = "not a regular file";

std::string os_error_text(int error_number) { return std::strerror(error_number); }

// Which file a path held when it was looked at; a save compares it with what it wrote last.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{}, changed{};

    static FileIdentity of(const struct stat& info) {
        return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
    }
    bool operator==(const FileIdentity& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

// Files whose content this process knows, so a save need not read and judge them again (that
// read made large states slow to save): the ones it wrote itself, which hold the page's own
// text, and the ones it read and found the page could restore.
class KnownFiles {
public:
    bool contains(const FileIdentity& file) const {
        for (const FileIdentity& known : files_) {
            if (known == file) return true;
        }
        return false;
    }
    void add(const FileIdentity& file) {
        if (files_.size() >= 16) files_.erase(files_.begin());
        files_.push_back(file);
    }

private:
    std::vector<FileIdentity> files_;
};

KnownFiles& own_writes() {
    static KnownFiles files;
    return files;
}

KnownFiles& restorable_reads() {
    static KnownFiles files;
    return files;
}

// Files read and found to hold a state this app wrote, so a save through a link need not judge them again.
KnownFiles& own_state_reads() {
    static KnownFiles files;
    return files;
}

size_t content_hash(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

// What this process last found at each state path, read or written; a file whose content differs
// from it when the next save comes was put there by someone else (a second window, a sync program).
struct LastSeen {
    bool present = false;
    FileIdentity identity;
    bool content_known = false;
    size_t hash = 0;
};

std::map<std::string, LastSeen>& last_seen() {
    static std::map<std::string, LastSeen> files;
    return files;
}

void remember(const fs::path& path, const struct stat* info) {
    last_seen()[path.string()] = info != nullptr ? LastSeen{true, FileIdentity::of(*info)} : LastSeen{};
}

void remember(const fs::path& path, const FileIdentity& identity, std::string_view content) {
    last_seen()[path.string()] = LastSeen{true, identity, true, content_hash(content)};
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, so that a late write error is not lost; errno on failure.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

struct ReadResult {
    bool ok = false;
    std::string bytes;
    std::string error;
    FileIdentity identity;
};

// Reads a regular file of at most kStateFileLimit bytes. Opening never blocks (a FIFO would
// otherwise hold the window forever), and a device such as /dev/zero is never read.
ReadResult read_state_bytes(const fs::path& path) {
    ReadResult result;
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0) {
        result.error = os_error_text(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        result.error = os_error_text(errno);
        return result;
    }
    if (S_ISDIR(info.st_mode)) {
        result.error = os_error_text(EISDIR);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = kNotRegular;
        return result;
    }
    const std::string too_large = "larger than " + std::to_string(kStateFileLimit / (1024 * 1024)) + " MiB";
    if (static_cast<size_t>(info.st_size) > kStateFileLimit) {
        result.error = too_large;
        return result;
    }
    result.identity = FileIdentity::of(info);
    // One byte more than the file holds, so the read that finds its end needs no second buffer.
    result.bytes.resize(static_cast<size_t>(info.st_size) + 1);
    size_t filled = 0;
    for (;;) {
        // A file that grows while it is read is followed up to the limit.
        if (filled == result.bytes.size()) {
            if (filled > kStateFileLimit) {
                result.bytes.clear();
                result.error = too_large;
                return result;
            }
            result.bytes.resize(filled + 65536);
        }
        const ssize_t n = ::read(file.get(), result.bytes.data() + filled, result.bytes.size() - filled);
        if (n > 0) {
            filled += static_cast<size_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            result.bytes.clear();
            result.error = os_error_text(errno);
            return result;
        }
    }
    result.bytes.resize(filled);
    result.ok = true;
    return result;
}

// True when this process saw the path before and what lies there now holds other bytes than it
// saw. A new time alone is no change: a sync tool, a backup restore or `touch` gives one, and
// writing the same bytes again gives a new file with them.
bool changed_since_seen(const fs::path& path, const struct stat& info, const fs::path& file) {
    const auto seen = last_seen().find(path.string());
    if (seen == last_seen().end()) return false;
    const LastSeen& before = seen->second;
    if (!before.present) return true;
    if (before.identity == FileIdentity::of(info)) return false;
    if (!before.content_known || info.st_size != before.identity.size) return true;
    const ReadResult now = read_state_bytes(file);
    return !now.ok || content_hash(now.bytes) != before.hash;
}

// Holds the state folder's lock while alive (state_file_path made the folder). Writers take it
// whole; a read shares it, so it never sees another Orvanta process's save half done.
class FolderLock {
public:
    FolderLock(const fs::path& folder, int mode) : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (folder_.get() < 0) return;
        while (::flock(folder_.get(), mode) != 0 && errno == EINTR) {
        }
    }

private:
    FileDescriptor folder_;
};

int write_all(int fd, std::string_view text) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        written += static_cast<size_t>(n);
    }
    return 0;
}

// Flushes the file to disk and closes it; errno of the first failure.
int sync_and_close(FileDescriptor& file) {
    const int sync_error = ::fsync(file.get()) == 0 ? 0 : errno;
    const int close_error = file.close();
    return sync_error != 0 ? sync_error : close_error;
}

// A rename or a new name lasts only once its folder has reached the disk too.
void sync_folder(const fs::path& folder) {
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0) ::fsync(directory.get());
}

bool same_contents(const fs::path& a, const fs::path& b) {
    FileDescriptor first(::open(a.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    FileDescriptor second(::open(b.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (first.get() < 0 || second.get() < 0) return false;
    std::vector<char> left(65536), right(65536);
    for (;;) {
        const ssize_t n = ::read(first.get(), left.data(), left.size());
        if (n < 0) return false;
        size_t got = 0;
        while (got < static_cast<size_t>(n)) {
            const ssize_t m = ::read(second.get(), right.data() + got, static_cast<size_t>(n) - got);
            if (m <= 0) return false;
            got += static_cast<size_t>(m);
        }
        if (std::memcmp(left.data(), right.data(), static_cast<size_t>(n)) != 0) return false;
        if (n == 0) {
            char extra = 0;
            return ::read(second.get(), &extra, 1) == 0;
        }
    }
}

// Copies a file into a new one (never over an existing one), flushed to disk; errno on failure.
int copy_into_new_file(const fs::path& from, const fs::path& to) {
    FileDescriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (source.get() < 0) return errno;
    FileDescriptor copy(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (copy.get() < 0) return errno;
    std::vector<char> block(1 << 20);
    for (;;) {
        const ssize_t n = ::read(source.get(), block.data(), block.size());
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error_number = errno;
            ::unlink(to.c_str());
            return error_number;
        }
        if (const int error_number = write_all(copy.get(), {block.data(), static_cast<size_t>(n)}); error_number != 0) {
            ::unlink(to.c_str());
            return error_number;
        }
    }
    if (const int error_number = sync_and_close(copy); error_number != 0) {
        ::unlink(to.c_str());
        return error_number;
    }
    return 0;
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

// The name of a copy of these exact bytes that already lies in the folder under the prefix, if any.
std::optional<std::string> already_kept(const fs::path& file, const struct stat& info, const fs::path& folder,
                                        std::string_view prefix) {
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr) return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix)) continue;
        const fs::path copy = folder / name;
        struct stat copy_info {};
        if (::lstat(copy.c_str(), &copy_info) != 0 || !S_ISREG(copy_info.st_mode)) continue;
        if ((copy_info.st_dev == info.st_dev && copy_info.st_ino == info.st_ino) ||
            (copy_info.st_size == info.st_size && same_contents(file, copy))) {
            found = std::string(name);
            break;
        }
    }
    ::closedir(directory);
    return found;
}

struct KeptAside {
    std::string error;  // a complete reason when the copy could not be made
    std::string name;   // the copy's file name, made now or found from before
};

// Puts the file's present content beside the state file under a new name. A hard link needs
// no read access and no second copy of a large file; where no link can be made, the bytes are copied.
KeptAside keep_aside(const fs::path& file, const fs::path& folder, std::string_view prefix) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return {"could not keep the previous state file aside: " + os_error_text(errno), {}};
    if (auto earlier = already_kept(file, info, folder, prefix)) return {{}, *earlier};
    const std::string stamp = utc_stamp();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = std::string(prefix) + stamp;
        if (attempt > 0) name += "-" + std::to_string(attempt);
        name += ".json";
        const fs::path aside = folder / name;
        if (::link(file.c_str(), aside.c_str()) == 0) return {{}, name};
        if (errno == EEXIST) continue;
        const int copy_error = copy_into_new_file(file, aside);
        if (copy_error == EEXIST) continue;
        if (copy_error != 0) return {"could not keep the previous state file aside: " + os_error_text(copy_error), {}};
        return {{}, name};
    }
    return {"could not keep the previous state file aside: too many copies", {}};
}

// Whether the page would restore these bytes: valid UTF-8 holding a JSON object, or nothing at all.
bool page_restores(std::string_view bytes) {
    if (!is_valid_utf8(bytes)) return false;
    const std::string_view text = without_byte_order_mark(bytes);
    if (is_json_blank(text)) return true;
    const JsonTextCheck check = check_json_text(text);
    return check.valid && check.object;
}

// The page's own top-level fields and the first character of the value it writes in each ('b': a boolean).
struct OwnField {
    std::string_view name;
    char kind;
};
constexpr OwnField kOwnFields[] = {
    {"theme", '"'},           {"showHarakat", 'b'},   {"showTranslation", 'b'},
    {"customXrayEntries", '['}, {"drillProgress", '{'}, {"bookmarkedIds", '['},
};

// "theme" is a common name in other programs' settings; it counts only with one of the page's themes.
bool is_own_member(const JsonTopMember& member) {
    for (const OwnField& field : kOwnFields) {
        if (member.name != field.name) continue;
        if (field.kind == 'b') return member.kind == 't' || member.kind == 'f';
        if (member.kind != field.kind) return false;
        return field.name != "theme" || member.short_text == "parchment" || member.short_text == "obsidian";
    }
    return false;
}

// Whether the file holds a state this app wrote, judged without trusting its size.
bool holds_own_state(const fs::path& file, const struct stat& info) {
    const FileIdentity identity = FileIdentity::of(info);
    if (own_writes().contains(identity) || own_state_reads().contains(identity)) return true;
    if (static_cast<size_t>(info.st_size) > kStateFileLimit) return false;
    const ReadResult bytes = read_state_bytes(file);
    return bytes.ok && is_own_state(bytes.bytes);
}

// Keeps the present file aside when the page could not have restored it, or says it did not take all of it.
KeptAside keep_unrestored_state_aside(const fs::path& file, const struct stat& info, const fs::path& folder,
                                      bool page_asked) {
    bool keep = page_asked && info.st_size > 0;
    if (!page_asked && !restorable_reads().contains(FileIdentity::of(info))) {
        // Unreadable or oversized content is kept unread; the page never saw it.
        if (static_cast<size_t>(info.st_size) > kStateFileLimit) {
            keep = true;
        } else {
            const ReadResult old = read_state_bytes(file);
            keep = !old.ok || !page_restores(old.bytes);
        }
    }
    return keep ? keep_aside(file, folder, kKeptAsidePrefix) : KeptAside{};
}

struct LinkTarget {
    fs::path path;
    int error_number = 0;
};

// The file a save replaces: the path itself, or the end of its chain of symbolic links, so a
// state file kept elsewhere through a link stays there. A dangling link's target is created.
LinkTarget resolve_links(const fs::path& path) {
    fs::path current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) return {current, errno == ENOENT ? 0 : errno};
        if (!S_ISLNK(info.st_mode)) return {current, 0};
        std::vector<char> buffer(PATH_MAX + 1);
        const ssize_t n = ::readlink(current.c_str(), buffer.data(), buffer.size());
        if (n < 0) return {current, errno};
        const fs::path link(std::string(buffer.data(), static_cast<size_t>(n)));
        current = link.is_absolute() ? link : current.parent_path() / link;
    }
    return {current, ELOOP};
}

fs::path temporary_of(const fs::path& target) { return target.string() + std::string(kTempSuffix); }

// Whether a save never finished: its temporary still lies beside the file it was to replace (the
// process ended inside it), or the window ended before its last change reached the host.
bool unfinished_save_left(const fs::path& path) {
    struct stat info {};
    const fs::path temporary = temporary_of(resolve_links(path).path);
    if (::lstat(temporary.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return true;
    return ::lstat((path.parent_path() / kUnsavedMarkerName).c_str(), &info) == 0;
}

struct Temporary {
    fs::path path;
    int fd = -1;
    int error_number = 0;
};

// Creates the temporary file beside the target. Whatever an interrupted save left under its
// name (a file, an empty directory, a link) is cleared first; if the name stays taken, a unique one is used.
Temporary create_temporary(const fs::path& target) {
    Temporary temporary{temporary_of(target)};
    if (::unlink(temporary.path.c_str()) != 0 && (errno == EISDIR || errno == EPERM)) ::rmdir(temporary.path.c_str());
    temporary.fd = ::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (temporary.fd >= 0) return temporary;
    if (errno != EEXIST && errno != EISDIR && errno != ELOOP) {
        temporary.error_number = errno;
        return temporary;
    }
    std::string unique = temporary.path.string() + "-XXXXXX";
    temporary.fd = ::mkostemp(unique.data(), O_CLOEXEC);
    temporary.path = unique;
    if (temporary.fd < 0) temporary.error_number = errno;
    return temporary;
}

}  // namespace

StatePathResult state_file_path(const AppHandle& app) {
    const FolderLookup home = app.data_home();
    if (!home.error.empty()) return {{}, "Failed to resolve app data dir: " + home.error};
    const fs::path folder = home.folder / app.identifier;
    std::error_code error;
    fs::create_directories(folder, error);
    // create_directories reports nothing when the path exists as a file; that is a failure too.
    if (!error && !fs::is_directory(folder, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) return {{}, "Failed to create app data dir: " + error.message()};
    return {folder / kStateFileName, {}};
}

bool is_own_state(std::string_view bytes) {
    if (!is_valid_utf8(bytes)) return false;
    const JsonTextCheck check = check_json_text(without_byte_order_mark(bytes));
    if (!check.valid || !check.object) return false;
    for (const JsonTopMember& member : check.members) {
        if (is_own_member(member)) return true;
    }
    return false;
}

StateFileResult read_user_state(const AppHandle& app) {
    const StatePathResult path = state_file_path(app);
    if (!path.error.empty()) return {false, path.error};
    const FolderLock lock(path.path.parent_path(), LOCK_SH);
    StateFileResult result{true, "{}"};
    result.last_change_unsaved = unfinished_save_left(path.path);
    struct stat info {};
    if (::stat(path.path.c_str(), &info) != 0) {
        const int error_number = errno;
        struct stat link {};
        if (error_number == ENOENT && ::lstat(path.path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            result.missing_link_target = resolve_links(path.path).path.string();
        }
        remember(path.path, nullptr);
        return result;
    }
    remember(path.path, &info);
    ReadResult file = read_state_bytes(path.path);
    if (!file.ok) return {false, "Failed to read state file: " + file.error};
    remember(path.path, file.identity, file.bytes);
    if (!is_valid_utf8(file.bytes)) return {false, "Failed to read state file: stream did not contain valid UTF-8"};
    if (page_restores(file.bytes)) {
        restorable_reads().add(file.identity);
        if (is_own_state(file.bytes)) own_state_reads().add(file.identity);
    }
    // The page's JSON parser refuses a byte-order mark, which would cost the user the whole state.
    if (without_byte_order_mark(file.bytes).size() != file.bytes.size()) file.bytes.erase(0, 3);
    result.text = std::move(file.bytes);
    return result;
}

void mark_last_change_unsaved(const AppHandle& app) {
    const StatePathResult path = state_file_path(app);
    if (!path.error.empty()) return;
    const fs::path marker = path.path.parent_path() / kUnsavedMarkerName;
    FileDescriptor file(::open(marker.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file.get() < 0) return;
    file.close();
    sync_folder(path.path.parent_path());
}

StateFileResult write_user_state(const AppHandle& app, std::string_view payload, bool keep_previous_aside) {
    const StatePathResult path = state_file_path(app);
    if (!path.error.empty()) return {false, path.error};
    auto failure = [](const std::string& why) { return StateFileResult{false, "Failed to write state file: " + why}; };
    const fs::path folder = path.path.parent_path();
    // Two Orvanta processes on one folder (no session bus to keep them to one) check and replace
    // the file one after the other, so neither replaces what the other wrote between its check and
    // its rename. Other programs take no such lock; for them the check alone stands.
    const FolderLock lock(folder, LOCK_EX);

    LinkTarget target = resolve_links(path.path);
    if (target.error_number != 0) return failure(os_error_text(target.error_number));
    struct stat old {};
    bool old_exists = ::stat(target.path.c_str(), &old) == 0;
    if (!old_exists && errno != ENOENT) return failure(os_error_text(errno));
    if (old_exists) {
        if (S_ISDIR(old.st_mode)) return failure(os_error_text(EISDIR));
        if (!S_ISREG(old.st_mode)) return failure(kNotRegular);
    }
    // A link is written through only to a state this app wrote; whatever else it points to (notes,
    // another program's settings, a system file, nothing yet) stays as it is, and the link itself
    // gives way to the state. The page tells the learner where the state lives from now on.
    std::string replaced_link_target, replaced_link_reason;
    if (target.path != path.path && (!old_exists || !holds_own_state(target.path, old))) {
        replaced_link_target = target.path.string();
        replaced_link_reason = old_exists ? "notState" : "missing";
        target.path = path.path;
        old_exists = false;
    }

    std::string kept_name;
    if (old_exists && !own_writes().contains(FileIdentity::of(old))) {
        KeptAside kept = keep_unrestored_state_aside(target.path, old, folder, keep_previous_aside);
        if (kept.error.empty() && kept.name.empty() && old.st_size > 0 && changed_since_seen(path.path, old, target.path)) {
            // Another writer put a state there since this process read or wrote the file: it stays beside ours.
            kept = keep_aside(target.path, folder, kElsewherePrefix);
        }
        if (!kept.error.empty()) return failure(kept.error);
        kept_name = kept.name;
    }

    // Written beside the target and renamed over it, so a crash or a full disk never leaves half a state.
    Temporary temporary = create_temporary(target.path);
    if (temporary.fd < 0) return failure(os_error_text(temporary.error_number));
    FileDescriptor file(temporary.fd);
    int error_number = 0;
    // The mode is kept, but the owner can always read the state back: a file made unreadable
    // would otherwise be kept aside again and never read at every start.
    if (old_exists && ::fchmod(file.get(), (old.st_mode & 07777) | S_IRUSR) != 0) error_number = errno;
    if (error_number == 0) error_number = write_all(file.get(), payload);
    const int closing_error = sync_and_close(file);
    if (error_number == 0) error_number = closing_error;
    if (error_number == 0 && ::rename(temporary.path.c_str(), target.path.c_str()) != 0) error_number = errno;
    if (error_number != 0) {
        ::unlink(temporary.path.c_str());
        return failure(os_error_text(error_number));
    }
    // This save is the last change; a mark that an earlier one never arrived has been told at the start.
    ::unlink((folder / kUnsavedMarkerName).c_str());
    sync_folder(target.path.parent_path());

    struct stat written {};
    if (::stat(target.path.c_str(), &written) == 0) {
        own_writes().add(FileIdentity::of(written));
        remember(path.path, FileIdentity::of(written), payload);
    }
    StateFileResult result{true, {}, std::move(kept_name)};
    if (!replaced_link_target.empty()) {
        result.replaced_link_target = std::move(replaced_link_target);
        result.replaced_link_reason = std::move(replaced_link_reason);
        result.state_file = path.path.string();
    }
    return result;
}

}  // namespace orvanta
