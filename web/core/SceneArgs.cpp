// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneArgs.h"

#include <map>
#include <sstream>

namespace brovantik {

bool RecordOfArgs(const std::vector<std::string>& keyValues, TSceneRecord& record, std::string& error)
{
    // The initial scene's lines in their order, in the newest format so
    // that every key and value can be given, then the changes.
    std::vector<std::string> order;
    std::map<std::string, std::string> values;
    TSceneRecord newest;
    newest.Version = SceneFormatVersion;
    std::istringstream initial(SceneText(newest));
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
    std::string text;
    for (const std::string& key : order) text += key + "=" + values[key] + "\n";
    if (!ParseSceneText(text, record, error)) return false;
    // Written again, the scene takes the oldest format that can say it.
    record.Version = 1;
    return true;
}

}  // namespace brovantik
