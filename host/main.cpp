/*
 * Runs the application; any exception escaping it, of any type, ends in fatal_stop tagged main.
 */
#include <exception>

#include "startup.h"

// Arguments are accepted and ignored.
int main(int, char**) {
    try {
        orvanta::run_application();
    } catch (const std::exception& error) {
        orvanta::fatal_stop("main", error.what());
    } catch (...) {
        orvanta::fatal_stop("main", "unknown error");
    }
}
