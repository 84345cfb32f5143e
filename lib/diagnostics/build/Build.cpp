/*
 * Loads the build's JSON on the first query and answers later ones from the copy it keeps. Lookups
 * run EnsureInit first; GetData turns a stored value into text, and the version numbers and store
 * addresses are built on that text. The two asset lists are copied out at load time and searched
 * on their own. Reset drops this state, so the next query loads again.
 */
#include "lib/diagnostics/build/Build.h"

#include <algorithm>
#include <charconv>
#include <regex>

#include "engine/application/Application.h"
#include "engine/core/ServiceResets.h"
#include "engine/device/SystemInfo.h"
#include "engine/native/UrlOpener.h"
#include "engine/resources/Resources.h"
#include "lib/diagnostics/log/DevLog.h"

namespace lib {

namespace {
const engine::ServiceResetRegistrar resetBuild("Build", &Build::Reset);

constexpr std::string_view kResourceName = "Version";
constexpr std::string_view kPlayStoreSite = "https://play.google.com";
constexpr std::string_view kMarketLink = "market://details?id=";

std::vector<std::string> Strings(const nlohmann::json& object, const char* key) {
    std::vector<std::string> texts;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return texts;
    for (const nlohmann::json& item : *it) {
        // Items that are not text are skipped, so one odd entry does not lose the rest of the
        // list.
        if (item.is_string()) texts.push_back(item.get<std::string>());
    }
    return texts;
}

// The whole text as a decimal integer, or nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12a" yields 12 without an
    // error and only the end test rejects it. A number too large for an int sets the error.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
}  // namespace

void Build::EnsureInit() {
    if (!initialised) Init();
}

void Build::Init() {
    // Set before the load, so a missing or malformed resource is not tried again on each query;
    // the defaults then stand until Reset.
    initialised = true;
    const auto asset = engine::Resources::Load<engine::TextAsset>(kResourceName, true);
    if (!asset) {
        DevLog::Log("Build: Could not find version JSON file");
        return;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // and data stays empty.
    nlohmann::json parsed = nlohmann::json::parse(asset->text, nullptr, false);
    if (!parsed.is_object()) return;
    _resourcesFiles = Strings(parsed, "Resources");
    _streamingAssetsFiles = Strings(parsed, "StreamingAssets");
    // Moved last, because both lists are read from the parsed object first.
    data = std::move(parsed);
}

std::string Build::GetData(std::string_view key, std::string_view defaultValue) {
    EnsureInit();
    if (!data) return std::string(defaultValue);
    const auto it = data->find(key);
    if (it == data->end() || it->is_null()) return std::string(defaultValue);
    // Text comes back without its JSON quotes; other values come back as JSON writes them, so 7
    // gives "7" and a boolean true gives "true".
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// The build pipeline always writes numbers; anything else reads 0 with a line.
int Build::Number(std::string_view key) {
    // An absent key takes the default "0" and parses, so it reads 0 without a log line.
    const std::string text = GetData(key, "0");
    if (const std::optional<int> value = ParseInt(text)) return *value;
    DevLog::Log("Build: " + std::string(key) + " is not a number: '" + text + "'");
    return 0;
}

const std::vector<std::string>& Build::resourcesFiles() {
    EnsureInit();
    return _resourcesFiles;
}

const std::vector<std::string>& Build::streamingAssetFiles() {
    EnsureInit();
    return _streamingAssetsFiles;
}

std::string Build::version() {
    return GetData("Major", "0") + "." + GetData("Minor", "0") + "." + GetData("Revision", "0") + "." +
           GetData("Iteration", "0");
}

std::string Build::majorMinorRevision() {
    return std::to_string(major()) + "." + std::to_string(minor()) + "." + std::to_string(revision());
}

bool Build::ResourceExists(std::string_view path) {
    const auto& files = resourcesFiles();
    return std::find(files.begin(), files.end(), path) != files.end();
}

bool Build::StreamingAssetExists(std::string_view path) {
    const auto& files = streamingAssetFiles();
    return std::find(files.begin(), files.end(), path) != files.end();
}

void Build::RateApp() {
    const std::string address =
        engine::Application::isEditor() ? PlayStoreURL() : std::string(kMarketLink) + bundleID();
    engine::UrlOpener::OpenURL(address);
}

std::string Build::PlayStoreURL() {
    return std::string(kPlayStoreSite).append("/store/apps/details?id=").append(bundleID());
}

int Build::OSMajorVersion() {
    EnsureInit();
    return OSMajorVersion(engine::SystemInfo::operatingSystem());
}

int Build::OSMajorVersion(const std::string& operatingSystem) {
    static const std::regex digits("([0-9]+)");
    std::smatch match;
    if (!std::regex_search(operatingSystem, match, digits)) return 0;
    // The first run of digits counts: "Android OS 13 / API-33" gives 13. A run too large for an
    // int gives 0.
    return ParseInt(match.str(1)).value_or(0);
}

void Build::Reset() {
    // Lists handed out earlier by reference are emptied below as well.
    initialised = false;
    data.reset();
    _resourcesFiles.clear();
    _streamingAssetsFiles.clear();
}

}  // namespace lib
