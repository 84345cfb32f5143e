// The user's own folders as the desktop names them (XDG user directories): the Pictures
// folder is $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config by default), else ~/Pictures.
// A browser has no such folders: there Pictures is a folder of the page's lasting storage,
// and a picture saved in it is handed over to the user as a download too.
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
    // A file just saved for the user: the desktop leaves it where it is (true); a browser
    // also downloads it under its own name (false, with a console line, when it cannot).
    static bool HandOver(const std::string& path);
};

}  // namespace engine
