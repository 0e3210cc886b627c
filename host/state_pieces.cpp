/*
 * Rebuilds a saved state as the payload followed by each piece, where a piece is literal text,
 * text to hold under an id, or an id naming bytes held from the previous call. compose first
 * checks every piece and sums the final length without touching held_, so a rejected call keeps
 * what it held. The second pass appends the bytes and gathers this call's ids into a new map that
 * replaces held_.
 */
#include "state_pieces.h"

namespace orvanta {
namespace {

std::string shape_error(std::string_view problem) {
    return "invalid args `pieces` for command `save_user_state`: " + std::string(problem);
}

}  // namespace

ComposedState HeldStatePieces::compose(std::string_view payload, const nlohmann::json& pieces) {
    if (!pieces.is_array()) return {false, {}, shape_error("expected a list of pieces")};
    size_t length = payload.size();
    for (const nlohmann::json& piece : pieces) {
        const auto id = piece.is_object() ? piece.find("id") : piece.end();
        const auto text = piece.is_object() ? piece.find("text") : piece.end();
        const bool has_id = piece.is_object() && id != piece.end();
        const bool has_text = piece.is_object() && text != piece.end();
        if (!has_id && !has_text) return {false, {}, shape_error("each piece needs a text or an id")};
        if ((has_id && !id->is_string()) || (has_text && !text->is_string())) {
            return {false, {}, shape_error("a piece's id and text must be strings")};
        }
        if (has_text) {
            length += text->get_ref<const std::string&>().size();
            continue;
        }
        const auto held = held_.find(id->get_ref<const std::string&>());
        // Only an id-only piece reaches this lookup, because a piece with text continued above;
        // the rejection begins with kPieceNotHeld.
        if (held == held_.end()) return {false, {}, std::string(kPieceNotHeld) + id->get_ref<const std::string&>()};
        length += held->second.size();
    }

    ComposedState composed{true, {}, {}};
    composed.text.reserve(length);
    composed.text.append(payload);
    std::unordered_map<std::string, std::string> next;
    for (const nlohmann::json& piece : pieces) {
        const auto text = piece.find("text");
        const auto id = piece.find("id");
        const std::string& bytes =
            text != piece.end() ? text->get_ref<const std::string&>() : held_.at(id->get_ref<const std::string&>());
        composed.text.append(bytes);
        // When an id repeats, insert_or_assign keeps the bytes of its last piece; the bytes still
        // point into held_, which is replaced only afterwards.
        if (id != piece.end()) next.insert_or_assign(id->get<std::string>(), bytes);
    }
    held_ = std::move(next);
    return composed;
}

}  // namespace orvanta
