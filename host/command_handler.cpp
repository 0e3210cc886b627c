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
            record.resolve(std::move(result.text));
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
    const auto keep = arguments->find(kKeepPreviousAside);
    const bool keep_previous_aside = keep != arguments->end() && keep->is_boolean() && keep->get<bool>();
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
    // The page tells the learner where the file it replaced was kept.
    answer(record, result, result.kept_aside.empty() ? nlohmann::json(nullptr) : nlohmann::json{{"keptAside", result.kept_aside}});
    return true;
}

bool handle_invoke_once(InvokeRecord record) { return handle_invoke(std::move(record)); }

}  // namespace orvanta
