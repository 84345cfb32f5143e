/*
 * Finds the user's Pictures folder on the desktop. Pictures returns the override if one is set;
 * otherwise it gathers the environment's values and PicturesFrom picks the first source that gives
 * a folder. Nothing is cached, so a change shows at the next call.
 */
#include "engine/native/UserFolders.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/ServiceResets.h"

namespace engine {
namespace {

// A static inside the function is built on first use, so it is ready even during the start-up of
// other files.
std::string& Override() {
    static std::string folder;
    return folder;
}

const ServiceResetRegistrar resetRegistrar("UserFolders", &UserFolders::Reset);

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as an empty one; a string must not be built from null.
    return value ? value : "";
}

// A line XDG_PICTURES_DIR="$HOME/Photos" or XDG_PICTURES_DIR="/abs/path"; the only two forms
// the file allows.
std::string FromUserDirs(const std::string& file, const std::string& home) {
    std::ifstream in(file);
    constexpr std::string_view key = "XDG_PICTURES_DIR=";
    for (std::string line; std::getline(in, line);) {
        // The first line with the key decides, even when its value is unusable. A missing file has
        // no lines and ends in the empty result below.
        if (!line.starts_with(key)) continue;
        std::string value = line.substr(key.size());
        // The size check comes first: a lone quote would pass as both the opening and the closing
        // one.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') return {};
        value = value.substr(1, value.size() - 2);
        // With home /home/user, "$HOME/Photos" becomes /home/user/Photos; 5 is the length of
        // "$HOME".
        if (value.starts_with("$HOME")) return home + value.substr(5);
        return value.starts_with("/") ? value : std::string();
    }
    return {};
}

}  // namespace

void UserFolders::SetPicturesOverride(std::string folder) { Override() = std::move(folder); }
void UserFolders::Reset() { Override().clear(); }

std::string UserFolders::PicturesFrom(const std::string& environmentValue, const std::string& userDirsFile,
                                      const std::string& home) {
    if (!environmentValue.empty()) return environmentValue;
    if (std::string configured = FromUserDirs(userDirsFile, home); !configured.empty()) return configured;
    return home + "/Pictures";
}

bool UserFolders::HandOver(const std::string& /*path*/) { return true; }

std::string UserFolders::Pictures() {
    if (!Override().empty()) return Override();
    const std::string home = Environment("HOME").empty() ? "/tmp" : Environment("HOME");
    const std::string config = Environment("XDG_CONFIG_HOME").empty() ? home + "/.config" : Environment("XDG_CONFIG_HOME");
    return PicturesFrom(Environment("XDG_PICTURES_DIR"), config + "/user-dirs.dirs", home);
}

}  // namespace engine
