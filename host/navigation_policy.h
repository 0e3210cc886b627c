#pragma once
// Where a navigation of the web view may go: the app's own pages stay inside, an ordinary
// outward link the user followed goes to the desktop's default handler, nothing else goes anywhere.

#include <string_view>

namespace orvanta {

struct NavigationDecision {
    bool load_in_view = false;
    bool open_externally = false;
};

enum class NavigationKind {
    in_view,     // a navigation of the window's own page or frames
    new_window,  // a request for a second window (target="_blank", window.open)
};

bool is_app_origin_uri(std::string_view uri);

// user_gesture: the navigation comes from the user's own click or key press, not from a script
// acting on its own (a.click(), window.open(), location changes).
NavigationDecision decide_navigation(std::string_view uri, NavigationKind kind, bool user_gesture);

}  // namespace orvanta
