// Facts about the running build, read from the "Version" text resource that the build
// writes (one JSON object): bundle id, version numbers, build date, names and store ids,
// and the lists of every shipped resource and streaming asset. Other services ask it
// whether a resource or streaming asset exists and for the version text; it also opens the
// store page for rating. Absent keys read as their defaults; without the resource every key
// does, with one developer-log line.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lib {

class Build {
public:
    static inline bool initialised = false;

    static void Init();
    // The text of the key, or the default when there is no data or no such key.
    static std::string GetData(std::string_view key, std::string_view defaultValue);

    static std::string bundleID() { return GetData("BundleID", "unknown"); }
    static int major() { return Number("Major"); }
    static int minor() { return Number("Minor"); }
    static int revision() { return Number("Revision"); }
    static int iteration() { return Number("Iteration"); }
    static std::string datetime() { return GetData("BuildDate", "Unknown"); }
    static std::string developerID() { return GetData("DeveloperID", "Unknown"); }
    static std::string appName() { return GetData("AppName", "Unknown"); }
    static std::string iOS_AppID() { return GetData("IOS_AppID", "Unknown"); }
    static std::string bundleCode() { return GetData("AndroidBundleCode", "00000"); }
    // True exactly when the stored text is "true".
    static bool splitBinary() { return GetData("SplitBinary", "") == "true"; }
    static const std::vector<std::string>& resourcesFiles();
    static const std::vector<std::string>& streamingAssetFiles();
    // "Major.Minor.Revision.Iteration" as stored.
    static std::string version();
    // The three numbers as integers: "01" reads 1.
    static std::string majorMinorRevision();

    static bool ResourceExists(std::string_view path);
    static bool StreamingAssetExists(std::string_view path);

    // Opens the store page for rating (the store application's own link on a device).
    static void RateApp();
    static std::string PlayStoreURL();
    // The first number in the operating system's description; 0 when there is none.
    static int OSMajorVersion();
    static int OSMajorVersion(const std::string& operatingSystem);

    // Back to the first state, for a fresh engine.
    static void Reset();

private:
    static void EnsureInit();
    static int Number(std::string_view key);

    static inline std::optional<nlohmann::json> data;
    static inline std::vector<std::string> _resourcesFiles;
    static inline std::vector<std::string> _streamingAssetsFiles;
};

}  // namespace lib
