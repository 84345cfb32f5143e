// Copying the contents of one directory into another, recursively.
#pragma once

#include <string>

namespace lib {

class Files {
public:
    // Both directories must exist (else one developer-log line and nothing is copied).
    static void CopyContents(const std::string& sourcePath, const std::string& destinationPath);
    // Creates the destination if missing; copies every file (overwriting same-named ones),
    // then recurses into each subdirectory.
    static void CopyContentsRecursively(const std::string& source, const std::string& destination);
};

}  // namespace lib
