#include <gtest/gtest.h>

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

Answer call(const std::filesystem::path& data_home, const std::string& command, InvokeArguments arguments) {
    Answer answer;
    InvokeRecord record;
    record.command = command;
    record.arguments = std::move(arguments);
    record.app = AppHandle{kIdentifier, [data_home] { return FolderLookup{data_home, {}}; }};
    record.resolve = [&](nlohmann::json value) { answer.resolved = std::move(value); };
    record.reject = [&](nlohmann::json error) { answer.rejected = std::move(error); };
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
        EXPECT_EQ(saved.resolved, nlohmann::json(nullptr)) << payload.substr(0, 40);
        EXPECT_EQ(load(home.path()).resolved, nlohmann::json(payload)) << payload.substr(0, 40);
        EXPECT_EQ(read_text(state_path(home.path())), payload);
    }
}

TEST(UserStateCommands, PayloadThatIsNotTextIsRefusedBeforeAnythingIsTouched) {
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
    record.app = AppHandle{kIdentifier, [] { return FolderLookup{{}, "no home"}; }};
    record.resolve = [&](nlohmann::json value) { answer.resolved = std::move(value); };
    record.reject = [&](nlohmann::json error) { answer.rejected = std::move(error); };
    handle_invoke(std::move(record));
    EXPECT_EQ(answer.rejected, nlohmann::json("Failed to resolve app data dir: no home"));
}

TEST(UserStateCommands, FailedWriteLeavesTheOldFileIntact) {
    TemporaryFolder home;
    ASSERT_TRUE(save(home.path(), "{\"theme\":\"obsidian\"}").resolved);
    // A folder in the way of the temporary file makes the write fail before the rename.
    std::filesystem::create_directories(state_path(home.path()).string() + ".tmp");
    const Answer failed = save(home.path(), "{\"theme\":\"parchment\"}");
    ASSERT_TRUE(failed.rejected.has_value());
    EXPECT_TRUE(failed.rejected->get<std::string>().starts_with("Failed to write state file: "));
    EXPECT_EQ(read_text(state_path(home.path())), "{\"theme\":\"obsidian\"}");
}

TEST(UserStateCommands, UnreadableOldStateIsKeptAsideBeforeSaving) {
    const std::vector<std::pair<std::string, bool>> old_files{
        {"{\"theme\":", true},          // broken JSON
        {"\xff\xfe garbage", true},     // not UTF-8
        {"{\"theme\":\"obsidian\"}", false},
        {"  \n", false},                // blank: nothing worth keeping
    };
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
    for (const auto& [text, valid] : cases) EXPECT_EQ(is_valid_utf8(text), valid) << text;
}

}  // namespace
}  // namespace orvanta
