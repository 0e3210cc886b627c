/*
 * Tests how HeldStatePieces builds a state text from a payload prefix and a list of pieces, first
 * directly and then through the save_user_state command. A piece with an id and text is new and is
 * held for later saves. A piece with only an id reuses held text, and a piece with only text is
 * used without being held. After a successful compose only the pieces named in it stay held, while
 * a refused list leaves both the held set and the saved file as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_handler.h"
#include "state_pieces.h"
#include "test_support.h"

namespace orvanta {
namespace {

using testing::Answer;
using testing::read_text;
using testing::TemporaryFolder;
using nlohmann::json;

// App identifier; the tests expect the state file in a subfolder of this name under the home
// folder.
constexpr const char* kIdentifier = "com.brennick.dravo";

// named gives new text to hold under an id, held refers to an id only, plain gives text that is
// not held.
json named(const std::string& id, const std::string& text) { return json{{"id", id}, {"text", text}}; }
json held(const std::string& id) { return json{{"id", id}}; }
json plain(const std::string& text) { return json{{"text", text}}; }

TEST(StatePieces, PutsTheStateTogetherFromNewAndHeldPieces) {
    HeldStatePieces pieces;
    // Worked result: the prefix {"a":[ plus 1,2 plus ,3 plus ]} gives {"a":[1,2,3]}.
    ComposedState first = pieces.compose("{\"a\":[", json::array({named("r1", "1,2"), named("r2", ",3"), plain("]}")}));
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_EQ(first.text, "{\"a\":[1,2,3]}");

    // A small change names what it did not change; the changed run comes new.
    ComposedState second = pieces.compose("{\"b\":1,\"a\":[", json::array({held("r1"), named("r3", ",4"), plain("]}")}));
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_EQ(second.text, "{\"b\":1,\"a\":[1,2,4]}");
    // Only what that save named is held now.
    EXPECT_EQ(pieces.held_count(), 2u);
    // The count of 2 is r1 and r3; r2 was held after the first save but not named in the second,
    // so naming it now fails with kPieceNotHeld followed by the id.
    EXPECT_EQ(pieces.compose("", json::array({held("r2")})).error, std::string(kPieceNotHeld) + "r2");
}

TEST(StatePieces, ABadListOrAnUnheldNameChangesNothingHeld) {
    // Each case is a malformed list or a reference to an unheld id; the expected text is an error
    // prefix, matched by rfind at position 0.
    const std::vector<std::pair<json, std::string>> cases{
        {json::object(), "invalid args `pieces`"},
        {json::array({json("text")}), "invalid args `pieces`"},
        {json::array({json::object()}), "invalid args `pieces`"},
        {json::array({json{{"id", 1}}}), "invalid args `pieces`"},
        {json::array({json{{"text", nullptr}}}), "invalid args `pieces`"},
        {json::array({held("never-sent")}), std::string(kPieceNotHeld)},
    };
    for (const auto& [list, error] : cases) {
        HeldStatePieces pieces;
        // One piece is held first so the test can show it survives the refusal.
        ASSERT_TRUE(pieces.compose("", json::array({named("kept", "K")})).ok);
        const ComposedState refused = pieces.compose("x", list);
        EXPECT_FALSE(refused.ok) << list.dump();
        EXPECT_EQ(refused.error.rfind(error, 0), 0u) << refused.error;
        // Naming kept still yields K, so the refused compose neither dropped nor replaced any held
        // piece.
        const ComposedState after = pieces.compose("", json::array({held("kept")}));
        EXPECT_EQ(after.text, "K") << list.dump();
    }
}

// Runs one save_user_state call through handle_invoke_once. The resolve and reject lambdas capture
// answer by reference, so a result only reaches the caller if they run before save returns.
Answer save(const std::filesystem::path& home, json arguments) {
    Answer answer;
    InvokeRecord record;
    record.command = "save_user_state";
    record.arguments = std::move(arguments);
    // The folder lookup returns the temporary home, which is where the tests then read the state
    // file.
    record.app = AppHandle{kIdentifier, [home] { return FolderLookup{home, {}}; }};
    record.resolve = [&](json value) { answer.resolved = std::move(value); };
    record.reject = [&](json error) { answer.rejected = std::move(error); };
    answer.handled = handle_invoke_once(std::move(record));
    return answer;
}

// Sixty saves cycle through three shapes chosen by n: multiples of 5 send the whole text, other
// multiples of 3 add a new run, and the rest only reuse held runs.
TEST(StatePieces, RapidSavesInPiecesAndWholeLandInOrderAndTheLastWins) {
    TemporaryFolder home;
    const auto file = home.path() / kIdentifier / "vorel_user_state.json";
    std::string runs = "[";
    std::string expected;
    for (int n = 0; n < 60; ++n) {
        const std::string head = "{\"theme\":\"" + std::to_string(n) + "\",\"list\":";
        json arguments;
        if (n % 5 == 0) {
            // Now and then a save comes whole, as a small state does; held pieces stay held.
            expected = head + runs + "]}";
            arguments = {{"payload", expected}};
        } else if (n % 3 == 0) {
            // A new run, and every earlier one named.
            const std::string id = "rapid-" + std::to_string(n);
            // runs starts as [, so the first run (n = 3) has no leading comma and runs becomes [3;
            // then n = 6 adds ,6, giving [3,6.
            const std::string run = std::string(runs.size() > 1 ? "," : "") + std::to_string(n);
            json pieces = json::array();
            // Every earlier run-adding n (multiples of 3 that are not multiples of 5) is named, so
            // the held set stays complete; at n = 11 that is rapid-3, rapid-6 and rapid-9, even
            // though the whole save at n = 10 came between.
            for (int earlier = 0; earlier < n; ++earlier) {
                if (earlier % 3 == 0 && earlier % 5 != 0) pieces.push_back(held("rapid-" + std::to_string(earlier)));
            }
            pieces.push_back(named(id, run));
            pieces.push_back(plain("]}"));
            runs += run;
            expected = head + runs + "]}";
            arguments = {{"payload", head + "["}, {"pieces", pieces}};
        } else {
            json pieces = json::array();
            for (int earlier = 0; earlier < n; ++earlier) {
                if (earlier % 3 == 0 && earlier % 5 != 0) pieces.push_back(held("rapid-" + std::to_string(earlier)));
            }
            pieces.push_back(plain("]}"));
            expected = head + runs + "]}";
            arguments = {{"payload", head + "["}, {"pieces", pieces}};
        }
        const Answer answer = save(home.path(), arguments);
        ASSERT_TRUE(answer.resolved.has_value()) << n << ": " << answer.rejected.value_or(json()).dump();
        // The file is read after every save, so each save's text must already be on disk when
        // handle_invoke_once returns.
        ASSERT_EQ(read_text(file), expected) << n;
    }
}

TEST(StatePieces, ASaveNamingWhatIsNotHeldIsRefusedAndTouchesNothing) {
    TemporaryFolder home;
    const auto file = home.path() / kIdentifier / "vorel_user_state.json";
    ASSERT_TRUE(save(home.path(), {{"payload", "{\"a\":["}, {"pieces", json::array({named("untouched-1", "1"), plain("]}")})}})
                    .resolved.has_value());
    // untouched-2 was never sent, so this save is refused with the id in the message, and the file
    // keeps {"a":[1]} from the first save.
    const Answer refused = save(home.path(), {{"payload", "{\"a\":["}, {"pieces", json::array({held("untouched-2"), plain("]}")})}});
    ASSERT_TRUE(refused.rejected.has_value());
    EXPECT_EQ(refused.rejected->get<std::string>(), std::string(kPieceNotHeld) + "untouched-2");
    EXPECT_EQ(read_text(file), "{\"a\":[1]}");

    // A pieces value that is not a list is rejected with a message that names pieces, again
    // without writing.
    const Answer shape = save(home.path(), {{"payload", "{}"}, {"pieces", "not a list"}});
    ASSERT_TRUE(shape.rejected.has_value());
    EXPECT_NE(shape.rejected->get<std::string>().find("pieces"), std::string::npos);
    EXPECT_EQ(read_text(file), "{\"a\":[1]}");
}

}  // namespace
}  // namespace orvanta
