/*
 * Exercises the user-state commands load_user_state and save_user_state end to end through the
 * invoke handler. Each call points at a temporary data home, where the state is
 * vorel_user_state.json inside a folder named after the identifier. Loads return the file's text
 * unparsed, or "{}" when there is none, and refuse anything but a regular file of at most 64 MiB.
 * Saves go through a temporary beside the file and leave the old file whole when they fail,
 * sometimes first keeping a copy (vorel_user_state.corrupt- for text the page could not restore,
 * vorel_user_state.elsewhere- for a file another writer replaced). Permission cases run in a child
 * that dropped root, since root passes every permission check.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "command_handler.h"
#include "state_file.h"
#include "test_support.h"

namespace orvanta {
namespace {

using testing::Answer;
using testing::read_text;
using testing::TemporaryFolder;
using testing::write_text;

constexpr const char* kIdentifier = "com.brennick.dravo";

// Runs one command as the app would: the folder lookup yields data_home with no error, and resolve
// and reject write into answer by reference, which relies on handle_invoke_once calling them
// before it returns.
Answer call(const std::filesystem::path& data_home, const std::string& command, InvokeArguments arguments) {
    Answer answer;
    InvokeRecord record;
    record.command = command;
    record.arguments = std::move(arguments);
    record.app = AppHandle{kIdentifier, [data_home] { return FolderLookup{data_home, {}}; }};
    record.resolve = [&](nlohmann::json value) { answer.resolved = std::move(value); };
    record.reject = [&](nlohmann::json error) { answer.rejected = std::move(error); };
    // handled is false when the name is not exactly one of the two state commands; see
    // OnlyTheExactNamesAreHandled.
    answer.handled = handle_invoke_once(std::move(record));
    return answer;
}

Answer load(const std::filesystem::path& home) { return call(home, "load_user_state", nlohmann::json::object()); }
Answer save(const std::filesystem::path& home, nlohmann::json payload) {
    return call(home, "save_user_state", nlohmann::json{{"payload", std::move(payload)}});
}

std::filesystem::path state_path(const std::filesystem::path& home) { return home / kIdentifier / "vorel_user_state.json"; }

TEST(UserStateCommands, FirstLoadAnswersEmptyObjectAndCreatesTheFolder) {
    TemporaryFolder home;
    const Answer answer = load(home.path());
    ASSERT_TRUE(answer.handled);
    // The answer is the JSON string "{}", text for the page to parse, not an empty object; the
    // folder is created but no file is written.
    EXPECT_EQ(answer.resolved, nlohmann::json("{}"));
    EXPECT_TRUE(std::filesystem::is_directory(home.path() / kIdentifier));
    EXPECT_FALSE(std::filesystem::exists(state_path(home.path())));
}

TEST(UserStateCommands, SavedTextComesBackByteForByte) {
    const std::string five_megabytes(5 * 1024 * 1024, 'x');
    const std::vector<std::string> payloads{"", "{\"theme\":\"obsidian\"}", "not json at all",
                                            "بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ", five_megabytes};
    for (const std::string& payload : payloads) {
        TemporaryFolder home;
        const Answer saved = save(home.path(), payload);
        ASSERT_TRUE(saved.handled);
        // A save resolves null, and the text is stored and returned byte for byte whatever it
        // holds: empty, not JSON, Arabic script, or 5 MiB.
        EXPECT_EQ(saved.resolved, nlohmann::json(nullptr)) << payload.substr(0, 40);
        EXPECT_EQ(load(home.path()).resolved, nlohmann::json(payload)) << payload.substr(0, 40);
        EXPECT_EQ(read_text(state_path(home.path())), payload);
    }
}

TEST(UserStateCommands, PayloadThatIsNotTextIsRefusedBeforeAnythingIsTouched) {
    // Every form without a string payload is refused, including a missing key and binary
    // arguments; the app folder still not existing afterwards shows the check runs before any file
    // work.
    const std::vector<InvokeArguments> calls{
        nlohmann::json{{"payload", 12}},
        nlohmann::json{{"payload", nlohmann::json::object()}},
        nlohmann::json{{"payload", nullptr}},
        nlohmann::json::object(),
        std::vector<uint8_t>{'{', '}'},
    };
    for (const InvokeArguments& arguments : calls) {
        TemporaryFolder home;
        const Answer answer = call(home.path(), "save_user_state", arguments);
        ASSERT_TRUE(answer.handled);
        ASSERT_TRUE(answer.rejected.has_value());
        EXPECT_NE(answer.rejected->get<std::string>().find("payload"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(home.path() / kIdentifier));
    }
}

TEST(UserStateCommands, FileSystemFailuresGiveTheirRejectionTexts) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> arrange;
        const char* command;
        std::string expected_prefix;
    };
    // Each rejection is a fixed prefix followed by the system's error text, so only the prefix is
    // compared where that text varies.
    const std::vector<Case> cases{
        {"folder where the file should be", [](const auto& home) { std::filesystem::create_directories(state_path(home)); },
         "load_user_state", "Failed to read state file: Is a directory"},
        {"file that is not UTF-8",
         [](const auto& home) {
             std::filesystem::create_directories(home / kIdentifier);
             write_text(state_path(home), "{\"a\":\"\xff\xfe\"}");
         },
         "load_user_state", "Failed to read state file: stream did not contain valid UTF-8"},
        {"file where the folder should be (load)", [](const auto& home) { write_text(home / kIdentifier, "x"); },
         "load_user_state", "Failed to create app data dir: "},
        {"file where the folder should be (save)", [](const auto& home) { write_text(home / kIdentifier, "x"); },
         "save_user_state", "Failed to create app data dir: "},
        {"folder where the file should be (save)",
         [](const auto& home) { std::filesystem::create_directories(state_path(home)); }, "save_user_state",
         "Failed to write state file: "},
    };
    for (const Case& c : cases) {
        TemporaryFolder home;
        c.arrange(home.path());
        const Answer answer = std::string(c.command) == "load_user_state" ? load(home.path()) : save(home.path(), "{}");
        ASSERT_TRUE(answer.rejected.has_value()) << c.name;
        EXPECT_TRUE(answer.rejected->get<std::string>().starts_with(c.expected_prefix))
            << c.name << ": " << answer.rejected->get<std::string>();
    }
}

TEST(UserStateCommands, UnresolvableFolderIsReported) {
    InvokeRecord record;
    Answer answer;
    record.command = "load_user_state";
    // The lookup fails with "no home", and that text is appended to the fixed rejection prefix.
    record.app = AppHandle{kIdentifier, [] { return FolderLookup{{}, "no home"}; }};
    record.resolve = [&](nlohmann::json value) { answer.resolved = std::move(value); };
    record.reject = [&](nlohmann::json error) { answer.rejected = std::move(error); };
    handle_invoke(std::move(record));
    EXPECT_EQ(answer.rejected, nlohmann::json("Failed to resolve app data dir: no home"));
}

TEST(UserStateCommands, FailedWriteLeavesTheOldFileIntact) {
    TemporaryFolder home;
    ASSERT_TRUE(save(home.path(), "{\"theme\":\"obsidian\"}").resolved);
    // A file-size limit makes the write fail half way, before the rename, whoever runs the test.
    rlimit old_limit{};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    // SIGXFSZ is ignored, so going past the limit makes the write fail with EFBIG instead of
    // killing the process.
    const auto old_handler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_limit;
    // 8 bytes is less than the 21-byte new payload, so its write cannot complete.
    small.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &small);
    const Answer failed = save(home.path(), "{\"theme\":\"parchment\"}");
    // Limit and handler are restored before any assertion, so a failing one cannot leave them in
    // place for later tests.
    setrlimit(RLIMIT_FSIZE, &old_limit);
    signal(SIGXFSZ, old_handler);
    ASSERT_TRUE(failed.rejected.has_value());
    EXPECT_EQ(failed.rejected->get<std::string>(), "Failed to write state file: File too large");
    EXPECT_EQ(read_text(state_path(home.path())), "{\"theme\":\"obsidian\"}");
    // Only the state file may remain: no temporary and no copy from the failed attempt.
    for (const auto& entry : std::filesystem::directory_iterator(home.path() / kIdentifier)) {
        EXPECT_EQ(entry.path().filename(), "vorel_user_state.json") << "left behind: " << entry.path();
    }
}

TEST(UserStateCommands, UnreadableOldStateIsKeptAsideBeforeSaving) {
    const std::vector<std::pair<std::string, bool>> old_files{
        {"{\"theme\":", true},          // broken JSON
        {"\xff\xfe garbage", true},     // not UTF-8
        {"{\"theme\":\"obsidian\"}", false},
        {"  \n", false},                // blank: nothing worth keeping
    };
    // Broken JSON and non-UTF-8 text are copied aside under a vorel_user_state.corrupt- name
    // ending in .json; a valid object or blank text is simply replaced.
    for (const auto& [old_text, kept] : old_files) {
        TemporaryFolder home;
        std::filesystem::create_directories(home.path() / kIdentifier);
        write_text(state_path(home.path()), old_text);
        ASSERT_TRUE(save(home.path(), "{\"theme\":\"parchment\"}").resolved);
        EXPECT_EQ(read_text(state_path(home.path())), "{\"theme\":\"parchment\"}");
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(home.path() / kIdentifier)) {
            if (entry.path().filename().string().starts_with("vorel_user_state.corrupt-")) aside.push_back(entry.path());
        }
        ASSERT_EQ(aside.size(), kept ? 1u : 0u) << old_text;
        if (kept) {
            EXPECT_EQ(read_text(aside.front()), old_text);
            EXPECT_EQ(aside.front().extension(), ".json");
        }
    }
}

TEST(UserStateCommands, OnlyTheExactNamesAreHandled) {
    TemporaryFolder home;
    // Matching is exact and case-sensitive with no trimming, and other commands fall through
    // unhandled.
    for (const char* name : {"Load_user_state", "load_user_state ", "save_user_states", "", "plugin:app|version"}) {
        EXPECT_FALSE(call(home.path(), name, nlohmann::json::object()).handled) << name;
    }
}

TEST(Utf8Validation, AcceptsWellFormedAndRejectsMalformedSequences) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"plain", true},         {"ٱللَّه", true},           {"\xf0\x9f\x93\x96", true},
        {"\xc0\xaf", false},     {"\xed\xa0\x80", false},    {"\xf4\x90\x80\x80", false},
        {"\xe2\x82", false},     {"\x80", false},
    };
    // Three well-formed strings and five malformed ones; the validator must tell each apart.
    for (const auto& [text, valid] : cases) EXPECT_EQ(is_valid_utf8(text), valid) << text;
}


// ---- damaged, odd and guarded state files ------------------------------------------------

namespace fs = std::filesystem;

// User and group id that the root-run child switches to in call_unprivileged.
constexpr uid_t kUnprivileged = 65534;

fs::path app_folder(const fs::path& home) { return home / kIdentifier; }

std::vector<fs::path> kept_aside(const fs::path& home) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(app_folder(home))) {
        if (entry.path().filename().string().starts_with("vorel_user_state.corrupt-")) copies.push_back(entry.path());
    }
    return copies;
}

// Serialises an Answer for the trip through the pipe, leaving out empty members; call_unprivileged
// reads the same keys back.
nlohmann::json answer_to_json(const Answer& answer) {
    nlohmann::json out{{"handled", answer.handled}};
    if (answer.resolved) out["resolved"] = *answer.resolved;
    if (answer.rejected) out["rejected"] = *answer.rejected;
    return out;
}

// Permissions stop nobody who runs as root; then the call runs in a child that gave up its
// privileges, on a home handed over to that user. Anyone else makes the call as they are.
Answer call_unprivileged(const fs::path& home, const std::string& command, InvokeArguments arguments,
                         const fs::path& keep_root_owned = {}) {
    // Hands home and everything below it to kUnprivileged, except keep_root_owned; lchown changes
    // links themselves, never their targets.
    if (geteuid() != 0) return call(home, command, std::move(arguments));
    ::lchown(home.c_str(), kUnprivileged, kUnprivileged);
    for (const auto& entry : fs::recursive_directory_iterator(home)) {
        if (entry.path() != keep_root_owned) ::lchown(entry.path().c_str(), kUnprivileged, kUnprivileged);
    }
    int pipe_ends[2];
    // Without a pipe, the call is not made and an empty Answer comes back: not handled, nothing
    // resolved or rejected.
    if (pipe(pipe_ends) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipe_ends[0]);
        // Group first, since after setuid the child could no longer change its group. Exit codes 3
        // and 4 mark a failed drop or a short write, and the parent then gets no usable reply.
        if (setgid(kUnprivileged) != 0 || setuid(kUnprivileged) != 0) _exit(3);
        const std::string text = answer_to_json(call(home, command, std::move(arguments))).dump();
        if (write(pipe_ends[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(4);
        _exit(0);
    }
    // Closing the parent's write end lets read see end of file once the child has exited.
    close(pipe_ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(pipe_ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // Parsing without exceptions gives a discarded value for empty or bad text, which is no
    // object, so the parent returns an empty Answer instead of throwing.
    const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
    Answer answer;
    if (!reply.is_object()) return answer;
    answer.handled = reply.value("handled", false);
    if (reply.contains("resolved")) answer.resolved = reply["resolved"];
    if (reply.contains("rejected")) answer.rejected = reply["rejected"];
    return answer;
}

// Gives depth opening brackets, followed by as many closing ones when closed is true: depth 2
// gives "[[]]" or "[[".
std::string deep_array(size_t depth, bool closed) {
    return std::string(depth, '[') + (closed ? std::string(depth, ']') : std::string());
}

// A sparse file just over the size a state file may have; nothing is written to disk.
void write_oversized(const fs::path& file) {
    write_text(file, "{");
    // 67108865 bytes, one over the size loads accept.
    fs::resize_file(file, 64 * 1024 * 1024 + 1);
}

mode_t mode_of(const fs::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    // Keeps the permission, setuid, setgid and sticky bits and drops the file-type bits that
    // st_mode also carries.
    return info.st_mode & 07777;
}

std::string text_of(const Answer& answer) {
    // A resolved string comes back bare and any other resolved value as JSON (null as "null"); a
    // rejection is dumped with its quotes after "rejected: ".
    if (answer.resolved) return answer.resolved->is_string() ? answer.resolved->get<std::string>() : answer.resolved->dump();
    return "rejected: " + (answer.rejected ? answer.rejected->dump() : std::string("nothing"));
}

const std::string kNewState = "{\"theme\":\"parchment\",\"bookmarkedIds\":[\"q1-1\"]}";

TEST(StateFileContent, WhatThePageCouldNotRestoreIsKeptAsideOnceBeforeItIsReplaced) {
    struct Case {
        const char* name;
        std::string old_text;
        bool kept;
    };
    // Not kept: text the page can still restore, such as an object after a byte-order mark, a lone
    // surrogate escape, deep nesting in an unknown field, an out-of-range number, blank text or an
    // empty file. Kept: any other top-level JSON type, non-standard JSON, cut or broken text,
    // invalid UTF-8, and an array after a byte-order mark.
    const std::vector<Case> cases{
        {"an object after a byte-order mark", "\xEF\xBB\xBF{\"theme\":\"obsidian\"}", false},
        {"a lone surrogate escape, as the page writes it", "{\"note\":\"\\ud800\"}", false},
        {"a 100,000-deep array in an unknown field", "{\"deep\":" + deep_array(100000, true) + "}", false},
        {"a number too large for a double", "{\"n\":1e400}", false},
        {"blank text", " \n\t", false},
        {"an empty file", "", false},
        {"an array", "[1,2]", true},
        {"a number", "42", true},
        {"null", "null", true},
        {"a string", "\"obsidian\"", true},
        {"NaN", "{\"a\":NaN}", true},
        {"a trailing comma", "{\"a\":1,}", true},
        {"a deep array left open", "{\"deep\":" + deep_array(100000, false), true},
        {"broken JSON", "{\"theme\":", true},
        {"text that is not UTF-8", "{\"a\":\"\xff\xfe\"}", true},
        {"an array after a byte-order mark", "\xEF\xBB\xBF[1]", true},
    };
    for (const Case& c : cases) {
        TemporaryFolder home;
        fs::create_directories(app_folder(home.path()));
        write_text(state_path(home.path()), c.old_text);
        ASSERT_TRUE(save(home.path(), kNewState).resolved) << c.name;
        // The page saves again and again; what it wrote itself is never copied.
        ASSERT_TRUE(save(home.path(), kNewState).resolved) << c.name;
        EXPECT_EQ(read_text(state_path(home.path())), kNewState) << c.name;
        const auto copies = kept_aside(home.path());
        ASSERT_EQ(copies.size(), c.kept ? 1u : 0u) << c.name;
        if (c.kept) {
            EXPECT_EQ(read_text(copies.front()), c.old_text) << c.name;
            EXPECT_EQ(copies.front().extension(), ".json") << c.name;
        }
    }
}

TEST(StateFileContent, TheSameDamagedBytesAreKeptOnlyOnce) {
    TemporaryFolder home;
    fs::create_directories(app_folder(home.path()));
    // The first NaN text is kept. The second has the same bytes and is not. The array is new and
    // is kept. The last NaN matches the first copy, so two copies remain.
    for (const char* damaged : {"{\"a\":NaN}", "{\"a\":NaN}", "[\"other\"]", "{\"a\":NaN}"}) {
        write_text(state_path(home.path()), damaged);
        ASSERT_TRUE(save(home.path(), kNewState).resolved) << damaged;
    }
    EXPECT_EQ(kept_aside(home.path()).size(), 2u);
}

TEST(StateFileContent, ThePageCanAskToKeepAFileItDidNotTakeWhole) {
    TemporaryFolder home;
    fs::create_directories(app_folder(home.path()));
    // An object with the page's fields, yet with a number in the bookmark list that the page could
    // not take whole.
    const std::string partly_taken = "{\"bookmarkedIds\":[\"q1-1\",7],\"theme\":\"obsidian\"}";
    write_text(state_path(home.path()), partly_taken);
    const auto save_asking = [&] {
        return call(home.path(), "save_user_state", nlohmann::json{{"payload", kNewState}, {"keepPreviousAside", true}});
    };
    ASSERT_TRUE(save_asking().resolved);
    ASSERT_EQ(kept_aside(home.path()).size(), 1u);
    EXPECT_EQ(read_text(kept_aside(home.path()).front()), partly_taken);
    // Asking again over the file the host itself just wrote keeps nothing more.
    ASSERT_TRUE(save_asking().resolved);
    EXPECT_EQ(kept_aside(home.path()).size(), 1u);
    // Without the request, a file the page restores is simply replaced.
    write_text(state_path(home.path()), "{\"theme\":\"obsidian\"}");
    ASSERT_TRUE(save(home.path(), kNewState).resolved);
    EXPECT_EQ(kept_aside(home.path()).size(), 1u);
}

TEST(StateFileReading, OnlyARegularFileOfSaneSizeIsReadAndNeverWithBlocking) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> arrange;
        std::string answer;  // the text, or "rejected: " and the rejection
        bool unprivileged = false;
    };
    // A byte-order mark is dropped from the answer. A FIFO or a link to a device is refused rather
    // than read, a link to a regular file is followed, and a dangling link loads like no file. The
    // unreadable case runs unprivileged so the permission check applies.
    const std::vector<Case> cases{
        {"an object after a byte-order mark", [](const auto& file) { write_text(file, "\xEF\xBB\xBF{\"theme\":\"obsidian\"}"); },
         "{\"theme\":\"obsidian\"}"},
        {"a byte-order mark alone", [](const auto& file) { write_text(file, "\xEF\xBB\xBF"); }, ""},
        {"a FIFO", [](const auto& file) { ::mkfifo(file.c_str(), 0644); },
         "rejected: \"Failed to read state file: not a regular file\""},
        {"a link to /dev/zero", [](const auto& file) { fs::create_symlink("/dev/zero", file); },
         "rejected: \"Failed to read state file: not a regular file\""},
        {"a link to a regular file",
         [](const auto& file) {
             write_text(file.parent_path() / "elsewhere.json", "{\"theme\":\"obsidian\"}");
             fs::create_symlink("elsewhere.json", file);
         },
         "{\"theme\":\"obsidian\"}"},
        {"a dangling link", [](const auto& file) { fs::create_symlink("missing.json", file); }, "{}"},
        {"a file over 64 MiB", write_oversized, "rejected: \"Failed to read state file: larger than 64 MiB\""},
        {"a file the user may not read",
         [](const auto& file) {
             write_text(file, "{\"theme\":\"obsidian\"}");
             fs::permissions(file, fs::perms::none);
         },
         "rejected: \"Failed to read state file: Permission denied\"", true},
    };
    for (const Case& c : cases) {
        TemporaryFolder home;
        fs::create_directories(app_folder(home.path()));
        c.arrange(state_path(home.path()));
        const Answer answer = c.unprivileged ? call_unprivileged(home.path(), "load_user_state", nlohmann::json::object())
                                             : load(home.path());
        EXPECT_EQ(text_of(answer), c.answer) << c.name;
    }
}

TEST(StateFileWriting, OddThingsAtThePathAreKeptOrRefusedNeverDestroyed) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> arrange;
        std::string rejection;  // empty: the save succeeds
        size_t kept;
        // Defaults let most cases leave out check and unprivileged in the brace lists below.
        std::function<void(const fs::path& file)> check = [](const auto&) {};
        bool unprivileged = false;
    };
    // An unreadable or oversized old file is kept aside whole, then replaced. A FIFO, a link to
    // one, or a directory is refused and left in place, and so is the save into a folder without
    // write permission, with the old file intact. A stale empty temporary directory or temporary
    // file is cleared. A temporary directory holding files, or a temporary name that is a link, is
    // left alone with its contents or target unchanged.
    const std::vector<Case> cases{
        {"a file the user may not read",
         [](const auto& file) {
             write_text(file, "{\"theme\":\"obsidian\"}");
             fs::permissions(file, fs::perms::none);
         },
         "", 1, [](const auto&) {}, true},
        {"a file over 64 MiB", write_oversized, "", 1,
         [](const auto& file) {
             const auto copies = kept_aside(file.parent_path().parent_path());
             ASSERT_EQ(copies.size(), 1u);
             EXPECT_EQ(fs::file_size(copies.front()), 64u * 1024 * 1024 + 1);
         }},
        {"a FIFO", [](const auto& file) { ::mkfifo(file.c_str(), 0644); }, "Failed to write state file: not a regular file", 0,
         [](const auto& file) { EXPECT_TRUE(fs::is_fifo(file)); }},
        {"a link to a FIFO",
         [](const auto& file) {
             ::mkfifo((file.parent_path() / "pipe").c_str(), 0644);
             fs::create_symlink("pipe", file);
         },
         "Failed to write state file: not a regular file", 0,
         [](const auto& file) { EXPECT_TRUE(fs::is_fifo(file.parent_path() / "pipe")); }},
        {"a directory", [](const auto& file) { fs::create_directories(file / "inside"); },
         "Failed to write state file: Is a directory", 0,
         [](const auto& file) { EXPECT_TRUE(fs::exists(file / "inside")); }},
        {"a folder the user may not write",
         [](const auto& file) {
             write_text(file, "{\"theme\":\"obsidian\"}");
             fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
         },
         "Failed to write state file: Permission denied", 0,
         [](const auto& file) {
             fs::permissions(file.parent_path(), fs::perms::owner_all);
             EXPECT_EQ(read_text(file), "{\"theme\":\"obsidian\"}");
         },
         true},
        {"a stale temporary directory", [](const auto& file) { fs::create_directories(file.string() + ".tmp"); }, "", 0,
         [](const auto& file) { EXPECT_FALSE(fs::exists(file.string() + ".tmp")); }},
        {"a stale temporary file", [](const auto& file) { write_text(file.string() + ".tmp", "{\"half"); }, "", 0,
         [](const auto& file) { EXPECT_FALSE(fs::exists(file.string() + ".tmp")); }},
        {"a temporary directory with something in it",
         [](const auto& file) {
             fs::create_directories(file.string() + ".tmp");
             write_text(file.string() + ".tmp/note.txt", "mine");
         },
         "", 0, [](const auto& file) { EXPECT_EQ(read_text(file.string() + ".tmp/note.txt"), "mine"); }},
        {"a temporary name linked to another file",
         [](const auto& file) {
             write_text(file.parent_path() / "other.txt", "untouched");
             fs::create_symlink("other.txt", file.string() + ".tmp");
         },
         "", 0, [](const auto& file) { EXPECT_EQ(read_text(file.parent_path() / "other.txt"), "untouched"); }},
    };
    for (const Case& c : cases) {
        TemporaryFolder home;
        fs::create_directories(app_folder(home.path()));
        const fs::path file = state_path(home.path());
        c.arrange(file);
        const nlohmann::json arguments{{"payload", kNewState}};
        const Answer answer = c.unprivileged ? call_unprivileged(home.path(), "save_user_state", arguments)
                                             : save(home.path(), kNewState);
        if (c.rejection.empty()) {
            // A save that kept the old file aside names the copy.
            if (c.kept > 0) {
                // A save that kept a copy resolves an object whose keptAside member names it; a
                // plain save resolves null.
                EXPECT_TRUE(answer.resolved && answer.resolved->value("keptAside", "").starts_with("vorel_user_state.corrupt-"))
                    << c.name;
            } else {
                EXPECT_EQ(text_of(answer), "null") << c.name;
            }
            EXPECT_EQ(read_text(file), kNewState) << c.name;
        } else {
            // The rejection is compared in its JSON-quoted form, as text_of dumps it.
            EXPECT_EQ(text_of(answer), "rejected: " + nlohmann::json(c.rejection).dump()) << c.name;
        }
        // Gives the folder full owner permissions again, which the read-only case removed, so it
        // can be listed and deleted.
        fs::permissions(app_folder(home.path()), fs::perms::owner_all);
        EXPECT_EQ(kept_aside(home.path()).size(), c.kept) << c.name;
        c.check(file);
    }
}

TEST(StateFileWriting, KeepsTheLinkAndTheModeOfTheFileItReplaces) {
    struct Case {
        const char* name;
        bool linked;
        bool target_exists;
        fs::perms mode;
    };
    // The old mode must survive the save, read-only ones included, and a link must stay a link
    // with the new text landing in its target in another folder.
    const std::vector<Case> cases{
        {"a read-only file", false, true, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read},
        {"a private file", false, true, fs::perms::owner_read | fs::perms::owner_write},
        {"a link to a read-only file in another folder", true, true, fs::perms::owner_read},
    };
    for (const Case& c : cases) {
        TemporaryFolder home;
        fs::create_directories(app_folder(home.path()));
        const fs::path elsewhere = home.path() / "synced" / "state.json";
        fs::create_directories(elsewhere.parent_path());
        const fs::path target = c.linked ? elsewhere : state_path(home.path());
        if (c.linked) fs::create_symlink(elsewhere, state_path(home.path()));
        if (c.target_exists) {
            write_text(target, "{\"theme\":\"obsidian\"}");
            fs::permissions(target, c.mode);
        }
        ASSERT_EQ(text_of(save(home.path(), kNewState)), "null") << c.name;
        EXPECT_EQ(fs::is_symlink(state_path(home.path())), c.linked) << c.name;
        EXPECT_EQ(read_text(target), kNewState) << c.name;
        if (c.target_exists) {
            EXPECT_EQ(mode_of(target), static_cast<mode_t>(c.mode)) << c.name;
        }
        EXPECT_EQ(text_of(load(home.path())), kNewState) << c.name;
        EXPECT_TRUE(kept_aside(home.path()).empty()) << c.name;
    }
}

TEST(StateFileContent, OnlyAnObjectWithThePagesOwnFieldsCountsAsAnOwnState) {
    // An object counts when a known field with a value the page accepts sits at the top level,
    // even beside unknown fields or after a byte-order mark. It does not count when it is empty,
    // when it has fields only nested inside another, or when it uses known names with values of
    // the wrong type. A theme value unlike the ones in the true cases, another top-level type, or
    // cut text does not count either.
    const std::vector<std::pair<std::string, bool>> cases{
        {"{\"theme\":\"parchment\",\"showHarakat\":true,\"showTranslation\":true,\"customXrayEntries\":[],"
         "\"drillProgress\":{\"completedIds\":[],\"attempts\":0,\"correctFirstTry\":0,\"streak\":0},"
         "\"bookmarkedIds\":[\"q1-1\"]}",
         true},
        {"{\"theme\":\"obsidian\"}", true},
        {"\xEF\xBB\xBF{\"bookmarkedIds\":[]}", true},
        {"{\"editor\":{\"fontSize\":14},\"showHarakat\":false}", true},
        {"{\"editor\":{\"fontSize\":14}}", false},
        {"{\"theme\":\"dark\",\"fontSize\":14}", false},
        {"{\"showHarakat\":\"yes\",\"bookmarkedIds\":{}}", false},
        {"{\"settings\":{\"theme\":\"obsidian\",\"showHarakat\":true}}", false},
        {"{}", false},
        {"", false},
        {"[{\"theme\":\"obsidian\"}]", false},
        {"{\"theme\":\"obsidian\"", false},
    };
    for (const auto& [text, own] : cases) EXPECT_EQ(is_own_state(text), own) << text;
}

TEST(StateFileWriting, ALinkToSomethingThatIsNoStateLeavesItUntouchedAndGivesWay) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& target)> arrange;
    };
    const std::vector<Case> cases{
        {"a text file of notes", [](const auto& target) { write_text(target, "notes for Friday\n"); }},
        {"JSON that is not an object", [](const auto& target) { write_text(target, "[1,2,3]"); }},
        {"another program's settings", [](const auto& target) { write_text(target, "{\"editor\":{\"fontSize\":14}}"); }},
        {"another program's settings with a theme", [](const auto& target) { write_text(target, "{\"theme\":\"dark\"}"); }},
        {"an empty file", [](const auto& target) { write_text(target, ""); }},
        {"a file over 64 MiB", write_oversized},
        {"nothing yet (a dangling link)", [](const auto&) {}},
    };
    for (const Case& c : cases) {
        TemporaryFolder home;
        fs::create_directories(app_folder(home.path()));
        const fs::path target = home.path() / "elsewhere" / "notes.txt";
        fs::create_directories(target.parent_path());
        c.arrange(target);
        const bool had_target = fs::exists(target);
        // Only targets under 1024 bytes are read for comparison, so the sparse oversized one is
        // checked by size alone.
        const std::string before = had_target && fs::file_size(target) < 1024 ? read_text(target) : std::string();
        const auto size_before = had_target ? fs::file_size(target) : 0;
        // The state path becomes a link to a target that holds no page state, or to nothing at
        // all.
        fs::create_symlink(target, state_path(home.path()));

        // The page tells the learner where the state lives from now on.
        const nlohmann::json replaced{{"target", target.string()},
                                      {"reason", had_target ? "notState" : "missing"},
                                      {"stateFile", state_path(home.path()).string()}};
        // The save leaves the target alone and puts a regular file in the link's place. It answers
        // with a replacedLink object giving the target, the reason and the new state file.
        EXPECT_EQ(text_of(save(home.path(), kNewState)), nlohmann::json({{"replacedLink", replaced}}).dump()) << c.name;
        EXPECT_EQ(fs::exists(target), had_target) << c.name;
        if (had_target) {
            EXPECT_EQ(fs::file_size(target), size_before) << c.name;
            if (!before.empty()) {
                EXPECT_EQ(read_text(target), before) << c.name;
            }
        }
        EXPECT_FALSE(fs::is_symlink(state_path(home.path()))) << c.name;
        EXPECT_EQ(text_of(load(home.path())), kNewState) << c.name;
        EXPECT_TRUE(kept_aside(home.path()).empty()) << c.name;
    }
}

TEST(StateFileWriting, AFileTheUserMayNotReadIsKeptAsideOnceAndTheSavedStateReadsBack) {
    TemporaryFolder home;
    fs::create_directories(app_folder(home.path()));
    const fs::path file = state_path(home.path());
    write_text(file, "{\"theme\":\"obsidian\"}");
    fs::permissions(file, fs::perms::none);
    const nlohmann::json arguments{{"payload", kNewState}};
    // Each call runs in a process of its own, as each start of the app does.
    for (int start = 0; start < 3; ++start) {
        const Answer loaded = call_unprivileged(home.path(), "load_user_state", nlohmann::json::object());
        // Only the first start meets the unreadable file; its save keeps it aside and writes a
        // readable one, so later starts load the new state and keep nothing more.
        if (start == 0) {
            EXPECT_EQ(text_of(loaded), "rejected: \"Failed to read state file: Permission denied\"");
        } else {
            EXPECT_EQ(text_of(loaded), kNewState) << "start " << start;
        }
        ASSERT_TRUE(call_unprivileged(home.path(), "save_user_state", arguments).resolved) << "start " << start;
    }
    fs::permissions(app_folder(home.path()), fs::perms::owner_all);
    EXPECT_EQ(kept_aside(home.path()).size(), 1u);
}

std::vector<fs::path> kept_from_elsewhere(const fs::path& home) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(app_folder(home))) {
        if (entry.path().filename().string().starts_with("vorel_user_state.elsewhere-")) copies.push_back(entry.path());
    }
    return copies;
}

// What another window, or a sync program, does: write a whole new file in the state file's place.
void replace_from_elsewhere(const fs::path& file, const std::string& text) {
    const fs::path other = file.string() + ".other";
    write_text(other, text);
    // The rename puts a different file at the state path in one step, as a whole-file replacement
    // does.
    fs::rename(other, file);
}

TEST(StateFileWriting, AStateAnotherWriterPutThereIsKeptBesideNeverOverwrittenUnseen) {
    const std::string theirs = "{\"bookmarkedIds\":[\"q2-255\",\"q36-1\"]}";
    struct Case {
        const char* name;
        std::function<void(const fs::path& home)> first_sight;  // what this process did with the file before
    };
    // Whether this process last read the file, found none, or wrote it, a replacement made since
    // then must be noticed before it is overwritten.
    const std::vector<Case> cases{
        {"after this process read the file",
         [](const fs::path& home) {
             write_text(state_path(home), "{\"theme\":\"obsidian\"}");
             ASSERT_EQ(text_of(load(home)), "{\"theme\":\"obsidian\"}");
         }},
        {"after this process found no file", [](const fs::path& home) { ASSERT_EQ(text_of(load(home)), "{}"); }},
        {"after this process wrote the file",
         [](const fs::path& home) { ASSERT_EQ(text_of(save(home, "{\"theme\":\"obsidian\"}")), "null"); }},
    };
    for (const Case& c : cases) {
        TemporaryFolder home;
        fs::create_directories(app_folder(home.path()));
        c.first_sight(home.path());
        replace_from_elsewhere(state_path(home.path()), theirs);

        const Answer answer = save(home.path(), kNewState);
        ASSERT_TRUE(answer.resolved.has_value()) << c.name;
        const auto copies = kept_from_elsewhere(home.path());
        ASSERT_EQ(copies.size(), 1u) << c.name;
        EXPECT_EQ(read_text(copies.front()), theirs) << c.name;
        // keptAside names the elsewhere- copy by file name alone, not by full path.
        EXPECT_EQ(answer.resolved->value("keptAside", ""), copies.front().filename().string()) << c.name;
        EXPECT_EQ(read_text(state_path(home.path())), kNewState) << c.name;
        // The next save replaces only what this process wrote itself.
        EXPECT_EQ(text_of(save(home.path(), kNewState)), "null") << c.name;
        EXPECT_EQ(kept_from_elsewhere(home.path()).size(), 1u) << c.name;
        EXPECT_TRUE(kept_aside(home.path()).empty()) << c.name;
    }
}

TEST(StateFileWriting, ANewTimeOrTheSameBytesWrittenAgainIsNoChangeFromElsewhere) {
    const std::string ours = "{\"theme\":\"obsidian\"}";
    struct Case {
        const char* name;
        std::function<void(const fs::path& home)> first_sight;
        std::function<void(const fs::path& file)> meanwhile;
    };
    const auto from_file = [&](const fs::path& home) {
        write_text(state_path(home), ours);
        ASSERT_EQ(text_of(load(home)), ours);
    };
    const auto from_save = [&](const fs::path& home) { ASSERT_EQ(text_of(save(home, ours)), "null"); };
    const auto touched = [](const fs::path& file) {
        const timespec times[2] = {{978307200, 0}, {978307200, 0}};  // 2001-01-01, as `touch -d` gives
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    };
    const auto rewritten = [&](const fs::path& file) { replace_from_elsewhere(file, ours); };
    // Neither a new modification time alone nor a new file with the same bytes counts as a change
    // from elsewhere, so no copy is made.
    const std::vector<Case> cases{
        {"a read file touched", from_file, touched},
        {"a written file touched", from_save, touched},
        {"a read file written again with the same bytes", from_file, rewritten},
        {"a written file written again with the same bytes", from_save, rewritten},
    };
    for (const Case& c : cases) {
        TemporaryFolder home;
        fs::create_directories(app_folder(home.path()));
        c.first_sight(home.path());
        c.meanwhile(state_path(home.path()));
        EXPECT_EQ(text_of(save(home.path(), kNewState)), "null") << c.name;
        EXPECT_TRUE(kept_from_elsewhere(home.path()).empty()) << c.name;
        EXPECT_EQ(read_text(state_path(home.path())), kNewState) << c.name;
    }
}

// withNotes turns the answer into an object holding the text and any notes about the file.
Answer load_with_notes(const fs::path& home) {
    return call(home, "load_user_state", nlohmann::json{{"withNotes", true}});
}

TEST(StateFileReading, ALinkWhoseTargetIsMissingIsToldAndLeftAsItIs) {
    TemporaryFolder home;
    fs::create_directories(app_folder(home.path()));
    const fs::path target = home.path() / "unmounted" / "state.json";
    fs::create_symlink(target, state_path(home.path()));

    // A plain load answers as if there were no file; only the notes tell where the link points,
    // and the link itself is kept.
    EXPECT_EQ(text_of(load(home.path())), "{}");
    EXPECT_EQ(text_of(load_with_notes(home.path())),
              nlohmann::json({{"text", "{}"}, {"missingLinkTarget", target.string()}}).dump());
    EXPECT_TRUE(fs::is_symlink(state_path(home.path())));
    EXPECT_EQ(fs::read_symlink(state_path(home.path())), target);
    // A plain file, or a link that reaches its file, has nothing to tell.
    fs::remove(state_path(home.path()));
    EXPECT_EQ(text_of(load_with_notes(home.path())), nlohmann::json({{"text", "{}"}}).dump());
}

TEST(StateFileReading, ASaveThatNeverFinishedIsToldAtTheNextStartUntilASaveSucceeds) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& home)> arrange;
        bool told;
    };
    // A temporary left by a killed save, or the mark set by mark_last_change_unsaved, adds
    // lastChangeUnsaved. A temporary-named directory holding the learner's files does not.
    const std::vector<Case> cases{
        {"the temporary a killed save left", [](const auto& home) { write_text(state_path(home).string() + ".tmp", "{\"th"); },
         true},
        {"the window's mark that its last change never came",
         [](const auto& home) { mark_last_change_unsaved(AppHandle{kIdentifier, [home] { return FolderLookup{home, {}}; }}); },
         true},
        {"a folder of the learner's under the temporary's name",
         [](const auto& home) {
             fs::create_directories(state_path(home).string() + ".tmp");
             write_text(state_path(home).string() + ".tmp/note.txt", "mine");
         },
         false},
        {"nothing left over", [](const auto&) {}, false},
    };
    for (const Case& c : cases) {
        TemporaryFolder home;
        fs::create_directories(app_folder(home.path()));
        write_text(state_path(home.path()), "{\"theme\":\"obsidian\"}");
        c.arrange(home.path());
        nlohmann::json expected{{"text", "{\"theme\":\"obsidian\"}"}};
        if (c.told) expected["lastChangeUnsaved"] = true;
        EXPECT_EQ(text_of(load_with_notes(home.path())), expected.dump()) << c.name;
        // A load asks nothing of the file and tells the same again.
        EXPECT_EQ(text_of(load_with_notes(home.path())), expected.dump()) << c.name;
        // A successful save clears the note, whatever set it.
        ASSERT_EQ(text_of(save(home.path(), kNewState)), "null") << c.name;
        EXPECT_EQ(text_of(load_with_notes(home.path())), nlohmann::json({{"text", kNewState}}).dump()) << c.name;
    }
}

TEST(StateFileWriting, WhenTheOldFileCanBeNeitherLinkedNorCopiedTheSaveIsRefused) {
    // Only root can leave a file of another owner in the user's folder; as anyone else this cannot be arranged.
    if (geteuid() != 0) GTEST_SKIP() << "needs root to hand the file to another owner";
    TemporaryFolder home;
    fs::create_directories(app_folder(home.path()));
    const fs::path file = state_path(home.path());
    write_text(file, "{\"theme\":\"obsidian\"}");
    fs::permissions(file, fs::perms::none);
    const Answer answer =
        call_unprivileged(home.path(), "save_user_state", nlohmann::json{{"payload", kNewState}}, file);
    EXPECT_EQ(text_of(answer),
              "rejected: \"Failed to write state file: could not keep the previous state file aside: Permission denied\"");
    // The refused save leaves the old file as it was and keeps no copy.
    EXPECT_EQ(read_text(file), "{\"theme\":\"obsidian\"}");
    EXPECT_TRUE(kept_aside(home.path()).empty());
}

}  // namespace
}  // namespace orvanta
