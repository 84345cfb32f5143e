// What a scene or template load knows while it reads one field: where it is (for the one
// console line a bad value gets) and how to resolve references once every object exists.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class LoadContext {
public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}

    void SetObjectPath(std::string path) { objectPath_ = std::move(path); }
    void SetField(std::string field) { field_ = std::move(field); }
    const std::string& file() const { return file_; }

    // One console line naming the file, the object path and the field.
    void Error(std::string_view message) const;
    int errorCount() const { return errors_; }

    // Names the field about to be read by its address. Reading a field again (a list in
    // "components" and again in "set") drops what the earlier reading left to resolve, whose
    // targets lived in storage the new value replaced. nullptr: no field.
    void BeginField(const void* field);
    // Runs `resolve` after all objects of the file exist (references to objects).
    void Defer(std::function<void(LoadContext&)> resolve);
    void RunDeferred();

    // Finds an object of this file by its slash path from a top-level object.
    std::function<GameObject*(std::string_view path)> findObject;

private:
    struct Deferred {
        const void* fieldAddress;  // the field read, as given to BeginField
        std::string objectPath, field;
        std::function<void(LoadContext&)> resolve;
    };
    std::string file_;
    std::string objectPath_;
    std::string field_;
    const void* fieldAddress_ = nullptr;
    std::vector<Deferred> deferred_;
    mutable int errors_ = 0;
};

}  // namespace engine
