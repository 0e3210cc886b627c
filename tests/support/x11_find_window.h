#pragma once
// Finds a window by its title anywhere below `parent`, as a desktop test or benchmark needs
// to reach the app's window from outside. Include it after the test framework: Xlib's macros
// (None, Bool, Status) would clash with its names.

#include <X11/Xlib.h>

#include <string>

namespace orvanta::testing {

inline Window find_window(Display* display, Window parent, const std::string& title) {
    Window root_return, parent_return, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root_return, &parent_return, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name != nullptr) {
            if (title == name) found = children[i];
            XFree(name);
        }
        if (!found) found = find_window(display, children[i], title);
    }
    if (children != nullptr) XFree(children);
    return found;
}

}  // namespace orvanta::testing
