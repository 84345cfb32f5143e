/*
 * Turns a type and a path into a shared resource through a table of loaders filled by registrars.
 * LoadErased looks in the current engine's cache, turns away circular or too deeply nested loads,
 * finds the file, runs the loader and stores the result. A loader may call back into Load for what
 * it refers to, which is why loads under way are tracked. The loader table is shared by the whole
 * process, while the cache belongs to one engine.
 */
#include "engine/resources/Resources.h"

#include <filesystem>

#include "engine/application/Application.h"
#include "engine/core/Console.h"
#include "engine/core/DataFile.h"
#include "engine/core/EngineParts.h"
#include "engine/resources/ResourceCache.h"
#include "engine/resources/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

struct LoaderEntry {
    std::string typeName;
    std::vector<std::string> extensions;
    Resources::ErasedLoader load;
};

// A static inside the function is built on first use, so registrars in different source files can
// run in any order at start-up.
std::map<std::type_index, LoaderEntry>& Loaders() {
    static std::map<std::type_index, LoaderEntry> loaders;
    return loaders;
}

const ResourceLoaderRegistrar<TextAsset> textLoader(
    "TextAsset", {".txt", ".json", ".csv", ".xml", ".bytes", ".html"}, [](const std::string& file) {
        std::string error;
        std::optional<std::string> text = DataFile::Read(file, &error);
        if (!text) {
            Console::LogError("Resources: cannot read '" + file + "' (" + error + ")");
            return std::shared_ptr<TextAsset>();
        }
        auto asset = std::make_shared<TextAsset>();
        asset->name = std::filesystem::path(file).stem().string();
        asset->text = std::move(*text);
        return asset;
    });

const ResourceLoaderRegistrar<Template> templateLoader("Template", {".json"}, [](const std::string& file) {
    auto loaded = std::make_shared<Template>();
    loaded->root = SceneLoader::LoadTemplateFile(file, loaded->store);
    // A template without a root counts as a failed load, so the cached ones have a root.
    return loaded->root ? loaded : nullptr;
});

}  // namespace

void Resources::RegisterLoader(std::type_index type, std::string typeName, std::vector<std::string> extensions,
                               ErasedLoader loader) {
    // Registering a type again replaces its earlier loader and extensions.
    Loaders()[type] = {std::move(typeName), std::move(extensions), std::move(loader)};
}

bool Resources::InsideResources(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path real = fs::canonical(file, error);
    if (error) return false;
    const fs::path root = fs::canonical(Application::resourcesPath(), error);
    if (error) return false;
    // Compares whole path parts, not text: with root /data/res, the file /data/res2/a.png gives
    // ../res2/a.png and is refused, though its text starts with the root's.
    const fs::path inside = real.lexically_relative(root);
    return !inside.empty() && *inside.begin() != ".." && inside != ".";
}

std::string Resources::FindFile(std::string_view path, const std::vector<std::string>& extensions) {
    namespace fs = std::filesystem;
    // System calls end a name at the first NUL, so the file opened could differ from the path
    // checked here.
    if (path.find('\0') != std::string_view::npos) {
        Console::LogError("Resources: refused a path holding a NUL byte");
        return {};
    }
    const fs::path relative(path);
    // Joining an absolute path with / would discard the resources folder altogether.
    if (path.empty() || relative.is_absolute()) return {};
    for (const auto& part : relative) {
        if (part == "..") return {};  // never outside the resources folder
    }
    const fs::path base = fs::path(Application::resourcesPath()) / relative;
    std::error_code error;
    for (const std::string& extension : extensions) {
        fs::path candidate = base;
        // Appends rather than replacing, so "maps/level.1" becomes "maps/level.1.json" and keeps
        // its own dot.
        candidate += extension;
        if (!fs::is_regular_file(candidate, error)) continue;
        if (!InsideResources(candidate.string())) {
            Console::LogError("Resources: refused '" + candidate.string() + "': it leads outside the resources folder");
            return {};
        }
        return candidate.string();
    }
    return {};
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path, bool quiet) {
    auto loader = Loaders().find(type);
    if (loader == Loaders().end()) {
        Console::LogError("Resources: no loader for the type asked for '" + std::string(path) + "'");
        return nullptr;
    }
    ResourceCache& cache = *EngineParts::Current().resources;
    // The key is the path as the caller spelled it, so "a/b" and "a//b" are cached separately, and
    // Unload needs the same spelling.
    const std::string key(path);
    if (auto cached = cache.Find(type, key)) return cached;
    // Only a load that has not finished can get here, since a finished one was returned from the
    // cache above.
    if (cache.IsLoading(type, key)) {
        Console::LogError("Resources: " + loader->second.typeName + " '" + key + "' refers to itself while it loads");
        return nullptr;
    }
    // With a limit of 32, the load that would be the 33rd under way at once is refused.
    if (cache.loadsUnderWay() >= MaxNestedLoads) {
        Console::LogError("Resources: " + loader->second.typeName + " '" + key + "' is nested more than " +
                          std::to_string(MaxNestedLoads) + " loads deep");
        return nullptr;
    }
    const std::string file = FindFile(path, loader->second.extensions);
    if (file.empty()) {
        // Quiet silences just the missing file; a file that exists but fails to load is still
        // reported.
        if (!quiet) {
            Console::LogWarning("Resources: no " + loader->second.typeName + " at '" + key + "'");
        }
        return nullptr;
    }
    cache.BeginLoad(type, key);
    std::shared_ptr<void> loaded = loader->second.load(file);
    cache.EndLoad(type, key);
    if (!loaded) {
        Console::LogError("Resources: could not load " + loader->second.typeName + " '" + file + "'");
        return nullptr;
    }
    // Failures are not stored, so the next request tries the file again.
    cache.Store(type, key, loaded);
    return loaded;
}

GameObject* Resources::LoadTemplate(std::string_view path, bool quiet) {
    auto loaded = Load<Template>(path, quiet);
    // The local shared pointer ends here, so the raw root relies on the cache, or another holder,
    // keeping the Template.
    return loaded ? loaded->root : nullptr;
}

std::vector<GameObject*> Resources::LoadedTemplateRoots() {
    std::vector<GameObject*> roots;
    EngineParts::Current().resources->ForEach(typeid(Template), [&roots](const std::shared_ptr<void>& t) {
        roots.push_back(std::static_pointer_cast<Template>(t)->root);
    });
    return roots;
}

void Resources::Unload(std::string_view path) { EngineParts::Current().resources->Forget(std::string(path)); }

void Resources::UnloadAll() { EngineParts::Current().resources->Clear(); }

}  // namespace engine
