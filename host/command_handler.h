#pragma once
// The program's own page commands: load_user_state and save_user_state.

#include "invoke.h"

namespace orvanta {

// True when the call was one of the program's commands and has been answered.
bool handle_invoke(InvokeRecord record);
bool handle_invoke_once(InvokeRecord record);

}  // namespace orvanta
