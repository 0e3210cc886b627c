#include "command_handler.h"

#include <string_view>

#include "state_file.h"
#include "state_pieces.h"

namespace orvanta {
namespace {

constexpr std::string_view kLoadUserState = "load_user_state";
constexpr std::string_view kSaveUserState = "save_user_state";
// Optional: the page did not restore all of the file it was given, so that file is kept aside first.
constexpr const char* kKeepPreviousAside = "keepPreviousAside";
// Optional: the rest of the state after `payload`, in pieces (state_pieces.h).
constexpr const char* kPieces = "pieces";
// Optional on a load: the page also wants to hear what the host found about the file, so the
// answer is {text, missingLinkTarget?, lastChangeUnsaved?} instead of the text alone.
constexpr const char* kWithNotes = "withNotes";

bool asks_for(const InvokeRecord& record, const char* flag) {
    const auto* arguments = std::get_if<nlohmann::json>(&record.arguments);
    if (arguments == nullptr || !arguments->is_object()) return false;
    const auto value = arguments->find(flag);
    return value != arguments->end() && value->is_boolean() && value->get<bool>();
}

nlohmann::json loaded(StateFileResult result, bool with_notes) {
    if (!with_notes) return std::move(result.text);
    nlohmann::json answer{{"text", std::move(result.text)}};
    if (!result.missing_link_target.empty()) answer["missingLinkTarget"] = result.missing_link_target;
    if (result.last_change_unsaved) answer["lastChangeUnsaved"] = true;
    return answer;
}

// What the page tells the learner after a save: where the replaced file was kept, and where the
// state lives when a link at its place gave way.
nlohmann::json saved(const StateFileResult& result) {
    nlohmann::json answer = nlohmann::json::object();
    if (!result.kept_aside.empty()) answer["keptAside"] = result.kept_aside;
    if (!result.replaced_link_target.empty()) {
        answer["replacedLink"] = {{"target", result.replaced_link_target},
                                  {"reason", result.replaced_link_reason},
                                  {"stateFile", result.state_file}};
    }
    return answer.empty() ? nlohmann::json(nullptr) : answer;
}

// The pieces the page sent with its last save; the window's one page names them in the next.
HeldStatePieces& held_pieces() {
    static HeldStatePieces pieces;
    return pieces;
}

// The shell's own wording for an argument it cannot hand over.
std::string argument_error(std::string_view command, std::string_view key, std::string_view problem) {
    return "invalid args `" + std::string(key) + "` for command `" + std::string(command) + "`: " + std::string(problem);
}

void answer(const InvokeRecord& record, const StateFileResult& result, nlohmann::json value) {
    if (result.ok) {
        record.resolve(std::move(value));
    } else {
        record.reject(result.text);
    }
}

}  // namespace

bool handle_invoke(InvokeRecord record) {
    if (record.command == kLoadUserState) {
        StateFileResult result = read_user_state(record.app);
        if (result.ok) {
            record.resolve(loaded(std::move(result), asks_for(record, kWithNotes)));
        } else {
            record.reject(result.text);
        }
        return true;
    }
    if (record.command != kSaveUserState) return false;

    const auto* arguments = std::get_if<nlohmann::json>(&record.arguments);
    if (arguments == nullptr) {
        record.reject(argument_error(kSaveUserState, "payload", "the call carried a raw body, not named arguments"));
        return true;
    }
    const auto payload = arguments->is_object() ? arguments->find("payload") : arguments->end();
    if (!arguments->is_object() || payload == arguments->end()) {
        record.reject(argument_error(kSaveUserState, "payload", "command save_user_state missing required key payload"));
        return true;
    }
    if (!payload->is_string()) {
        record.reject(argument_error(kSaveUserState, "payload", "expected a string, found " + std::string(payload->type_name())));
        return true;
    }
    const bool keep_previous_aside = asks_for(record, kKeepPreviousAside);
    const auto pieces = arguments->find(kPieces);
    std::string composed;
    if (pieces != arguments->end()) {
        ComposedState whole = held_pieces().compose(payload->get_ref<const std::string&>(), *pieces);
        if (!whole.ok) {
            record.reject(whole.error);
            return true;
        }
        composed = std::move(whole.text);
    }
    const std::string_view text = pieces != arguments->end() ? std::string_view(composed) : payload->get_ref<const std::string&>();
    const StateFileResult result = write_user_state(record.app, text, keep_previous_aside);
    answer(record, result, saved(result));
    return true;
}

bool handle_invoke_once(InvokeRecord record) { return handle_invoke(std::move(record)); }

}  // namespace orvanta
