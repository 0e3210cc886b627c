#pragma once
// Where a navigation of the web view may go: the app's own pages stay inside,
// ordinary outward links go to the desktop's default handler, nothing else goes anywhere.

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

NavigationDecision decide_navigation(std::string_view uri, NavigationKind kind, bool user_clicked_link);

}  // namespace orvanta
