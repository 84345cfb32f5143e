// The user's own folders as the desktop names them (XDG user directories): the Pictures
// folder is $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config by default), else ~/Pictures.
#pragma once

#include <string>

namespace engine {

class UserFolders {
public:
    static std::string Pictures();
    // The same from given places, for tests: the environment's value (may be empty), the
    // user-dirs.dirs file and the home folder.
    static std::string PicturesFrom(const std::string& environmentValue, const std::string& userDirsFile,
                                    const std::string& home);
    // Sets a folder that wins over all of the above (empty: back to the desktop's).
    static void SetPicturesOverride(std::string folder);
    static void Reset();
};

}  // namespace engine
