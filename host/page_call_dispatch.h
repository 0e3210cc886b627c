#pragma once
// The shell's routing of one page call: built-in commands through the permission
// tables, every other name to the program's command handler.

#include <string>

#include "../context/command_permissions.h"
#include "invoke.h"

namespace orvanta {

struct PageCall {
    InvokeRecord record;
    std::string window_label;
    std::string webview_label;
    CallOriginKind origin = CallOriginKind::local;
};

void dispatch_page_call(const CommandPermissionTables& tables, CommandHandler handler, PageCall call);

}  // namespace orvanta
