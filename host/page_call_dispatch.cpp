/*
 * Routes one page call. Built-in names are checked against the permission tables and then refused
 * either way, because no built-in group is provided here. Any other name goes to the program's
 * handler, and a false return becomes a "not found" rejection.
 */
#include "page_call_dispatch.h"

#include <string_view>

namespace orvanta {

void dispatch_page_call(const CommandPermissionTables& tables, CommandHandler handler, PageCall call) {
    const std::string command = call.record.command;
    if (is_builtin_command(command)) {
        const CommandCall check{command, call.window_label, call.webview_label, call.origin};
        if (authorize_builtin_call(tables.resolved, check).empty()) {
            call.record.reject(command + " not allowed for window \"" + call.window_label + "\"");
            return;
        }
        // Every built-in group is permitted by the tables, but this shell registers none of them.
        const size_t group_start = std::string_view("plugin:").size();
        const size_t bar = command.find('|');
        // The group is the text between the 'plugin:' prefix length and the '|', or to the end
        // when there is no bar; plugin:fs|read gives fs.
        const std::string group = command.substr(group_start, bar == std::string::npos ? bar : bar - group_start);
        call.record.reject(command + " is not available: this shell provides no \"" + group + "\" command group");
        return;
    }
    // Copied before the record is moved into the handler, so a rejection can still be sent
    // afterwards.
    auto reject = call.record.reject;
    if (!handler(std::move(call.record))) reject("command " + command + " not found");
}

}  // namespace orvanta
