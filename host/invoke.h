#pragma once
// What the window shell hands the program's command handler for one page call.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/user_folders.h"

namespace orvanta {

// The application as the commands see it: its identifier and where its per-user folder lies.
struct AppHandle {
    std::string identifier;
    std::function<FolderLookup()> data_home = user_data_home;
};

// A page sends either a JSON object of named arguments or a raw binary body.
using InvokeArguments = std::variant<nlohmann::json, std::vector<uint8_t>>;

struct InvokeRecord {
    std::string command;
    InvokeArguments arguments = nlohmann::json::object();
    AppHandle app;
    std::function<void(nlohmann::json)> resolve;
    std::function<void(nlohmann::json)> reject;
};

using CommandHandler = bool (*)(InvokeRecord);

}  // namespace orvanta
