// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneArgs.h"

#include <map>
#include <sstream>

namespace brovantik {

bool RecordOfArgs(const std::vector<std::string>& keyValues, TSceneRecord& record, std::string& error)
{
    // The initial scene's lines in their order, then the changes.
    std::vector<std::string> order;
    std::map<std::string, std::string> values;
    std::istringstream initial(SceneText(TSceneRecord{}));
    for (std::string line; std::getline(initial, line);) {
        const std::size_t eq = line.find('=');
        order.push_back(line.substr(0, eq));
        values[order.back()] = line.substr(eq + 1);
    }
    for (const std::string& word : keyValues) {
        const std::size_t eq = word.find('=');
        if (eq == std::string::npos) {
            error = "key=value expected: " + word;
            return false;
        }
        const std::string key = word.substr(0, eq);
        if (!values.count(key)) order.push_back(key);
        values[key] = word.substr(eq + 1);
    }
    // Point charges and lines from every positive body need format 2.
    if (values.count("charges") || values.count("all-positive")) {
        values["version"] = std::to_string(SceneFormatVersion);
        if (!values.count("charges")) order.push_back("charges"), values["charges"] = "";
        if (!values.count("all-positive")) order.push_back("all-positive"), values["all-positive"] = "0";
    }
    std::string text;
    for (const std::string& key : order) text += key + "=" + values[key] + "\n";
    return ParseSceneText(text, record, error);
}

}  // namespace brovantik
