#pragma once
// A large state can reach the host in pieces: the page names a piece it sent with the previous
// save instead of sending those bytes again, so a small change to a large state crosses the bridge
// small. The host puts the pieces back together and stores the whole text as always.

#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace orvanta {

// The rejection that tells the page to send the whole state again: a piece it named is not held.
inline constexpr std::string_view kPieceNotHeld = "Failed to write state file: a piece named by the page is not held: ";

struct ComposedState {
    bool ok = false;
    std::string text;   // the whole state when ok
    std::string error;  // otherwise: the complete rejection text
};

class HeldStatePieces {
public:
    // `pieces` is a list of {"text": …} (bytes to store), {"id": …, "text": …} (bytes to store and
    // hold under that name for the next save) or {"id": …} (the bytes held under that name). The
    // state is `payload` followed by every piece in order. What is held afterwards is exactly the
    // named pieces of this call; a call that fails holds what it held before.
    ComposedState compose(std::string_view payload, const nlohmann::json& pieces);

    size_t held_count() const { return held_.size(); }

private:
    std::unordered_map<std::string, std::string> held_;
};

}  // namespace orvanta
