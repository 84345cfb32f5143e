// Resources loaded by path without extension from the build's resources folder
// ("Audio/snip" finds Audio/snip.wav or .ogg). Each resource type registers the file
// extensions it reads and a loader; loads are cached until unloaded. A missing resource
// loads as nothing, with one console line (unless the caller asks for quiet). Files are
// read only from inside the resources folder, after symbolic links are followed. A resource
// that asks for itself while it loads (a template including itself, directly or through
// others) loads as nothing, as does one nested more than MaxNestedLoads loads deep.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

// A text (or binary) file: .txt, .json, .csv, .xml, .bytes.
struct TextAsset {
    std::string name;   // file name without extension
    std::string text;   // the whole file, bytes as they are
};

class Resources {
public:
    // Deepest chain of loads within loads (a template holding a template holding ...); the
    // game's templates nest two deep.
    static constexpr int MaxNestedLoads = 32;

    template <class R>
    static std::shared_ptr<R> Load(std::string_view path, bool quiet = false) {
        return std::static_pointer_cast<R>(LoadErased(typeid(R), path, quiet));
    }
    // The root object of a template (a scene-format file holding one object tree), kept
    // loaded until unloaded. Templates are copied with Instantiate, never ticked themselves.
    static GameObject* LoadTemplate(std::string_view path, bool quiet = false);
    static std::vector<GameObject*> LoadedTemplateRoots();

    // Forgets the cached resource at this path (every type); holders keep their copy.
    static void Unload(std::string_view path);
    static void UnloadAll();

    // The file for a path, trying each extension in order; empty when none exists. Refuses
    // paths that climb out of the resources folder, by ".." or by a symbolic link, and paths
    // holding a NUL byte.
    static std::string FindFile(std::string_view path, const std::vector<std::string>& extensions);
    // Whether the file, its links followed, lies inside the resources folder.
    static bool InsideResources(const std::string& file);

    using ErasedLoader = std::function<std::shared_ptr<void>(const std::string& file)>;
    static void RegisterLoader(std::type_index type, std::string typeName, std::vector<std::string> extensions,
                               ErasedLoader loader);
    template <class R>
    static void RegisterLoader(std::string typeName, std::vector<std::string> extensions,
                               std::function<std::shared_ptr<R>(const std::string& file)> loader) {
        RegisterLoader(typeid(R), std::move(typeName), std::move(extensions),
                       [loader](const std::string& file) { return std::static_pointer_cast<void>(loader(file)); });
    }

private:
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path, bool quiet);
};

// Registers a loader from a source file at start-up.
template <class R>
struct ResourceLoaderRegistrar {
    ResourceLoaderRegistrar(std::string typeName, std::vector<std::string> extensions,
                            std::function<std::shared_ptr<R>(const std::string& file)> loader) {
        Resources::RegisterLoader<R>(std::move(typeName), std::move(extensions), std::move(loader));
    }
};

}  // namespace engine
