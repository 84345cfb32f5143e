// The version label of the application: its version, then, when the cloud build service
// left its manifest among the resources, the build number (three digits at least) and the
// first six characters of the commit, and "-d" in a debug build: "1.2-007-ab12cd-d".
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Pellworth::Versioning {

class VersionDisplay : public engine::Component {
public:
    // The text resource the cloud build service writes.
    static constexpr std::string_view kManifestResource = "CloudBuildManifest";

    static std::string GetVersionNo();
};

}  // namespace Pellworth::Versioning
