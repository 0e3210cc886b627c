#include "navigation_policy.h"

#include "../context/asset_response.h"

namespace orvanta {
namespace {

// Only these are ever handed to another program; file: or custom schemes could launch anything.
bool is_outward_link(std::string_view uri) {
    return uri.starts_with("https://") || uri.starts_with("http://") || uri.starts_with("mailto:");
}

}  // namespace

bool is_app_origin_uri(std::string_view uri) {
    if (!uri.starts_with(kAppOrigin)) return false;
    const std::string_view rest = uri.substr(kAppOrigin.size());
    return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

NavigationDecision decide_navigation(std::string_view uri, NavigationKind kind, bool user_gesture) {
    if (kind == NavigationKind::in_view && is_app_origin_uri(uri)) return {true, false};
    return {false, user_gesture && is_outward_link(uri)};
}

}  // namespace orvanta
