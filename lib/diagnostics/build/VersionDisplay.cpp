/*
 * Composes the version label afresh on each call, keeping no state. GetVersionNo takes the
 * application's version and, if the manifest resource loads, adds what the two helpers read from
 * it.
 */
#include "lib/diagnostics/build/VersionDisplay.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/application/Application.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/resources/Resources.h"

namespace Pellworth::Versioning {

REGISTER_COMPONENT(VersionDisplay) {}

namespace {
constexpr std::size_t kCommitCharacters = 6;

// The manifest writes the build number as a number or as text; anything else counts as 0.
int BuildNumber(const nlohmann::json& manifest) {
    const auto it = manifest.find("buildNumber");
    if (it == manifest.end()) return 0;
    if (it->is_number_integer()) return it->get<int>();
    // atoi reads leading digits and stops: "12b" gives 12, and "abc" gives 0.
    if (it->is_string()) return std::atoi(it->get<std::string>().c_str());
    return 0;
}

std::string Commit(const nlohmann::json& manifest) {
    const auto it = manifest.find("scmCommitId");
    if (it == manifest.end() || !it->is_string()) return "";
    // substr stops at the end of the text, so a shorter id is used whole.
    return it->get<std::string>().substr(0, kCommitCharacters);
}
}  // namespace

std::string VersionDisplay::GetVersionNo() {
    const std::string suffix = engine::Application::isDebugBuild() ? "-d" : "";
    const auto asset = engine::Resources::Load<engine::TextAsset>(kManifestResource, true);
    if (!asset) return engine::Application::version() + suffix;
    const nlohmann::json manifest = nlohmann::json::parse(asset->text, nullptr, false);
    const nlohmann::json empty = nlohmann::json::object();
    // An unreadable manifest counts as an empty object, so both helpers fall back and version 1.2
    // reads "1.2-000-". The empty object is a named local because this reference must outlive the
    // statement.
    const nlohmann::json& fields = manifest.is_object() ? manifest : empty;
    char buildNumber[16];
    // Three digits is a minimum: 7 gives "007", and 1234 stays whole.
    std::snprintf(buildNumber, sizeof buildNumber, "%03d", BuildNumber(fields));
    return engine::Application::version() + "-" + buildNumber + "-" + Commit(fields) + suffix;
}

}  // namespace Pellworth::Versioning
