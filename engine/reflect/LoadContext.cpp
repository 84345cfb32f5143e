/*
 * Error lines are built from the current object path and field. Deferred lookups carry their own
 * copies of both, put back before each runs, so late errors still name the right place.
 */
#include "engine/reflect/LoadContext.h"

#include "engine/core/Console.h"

namespace engine {

void LoadContext::Error(std::string_view message) const {
    ++errors_;
    std::string line = file_;
    if (!objectPath_.empty()) line += ": object '" + objectPath_ + "'";
    if (!field_.empty()) line += ": field '" + field_ + "'";
    line += ": ";
    line += message;
    Console::LogError(line);
}

void LoadContext::BeginField(const void* field) {
    fieldAddress_ = field;
    if (!field) return;
    std::erase_if(deferred_, [field](const Deferred& d) { return d.fieldAddress == field; });
}

void LoadContext::Defer(std::function<void(LoadContext&)> resolve) {
    deferred_.push_back({fieldAddress_, objectPath_, field_, std::move(resolve)});
}

void LoadContext::RunDeferred() {
    // Taken out first, so a lookup that defers another does not disturb this loop; the new one
    // waits for the next run.
    auto pending = std::move(deferred_);
    deferred_.clear();
    for (auto& d : pending) {
        objectPath_ = d.objectPath;
        field_ = d.field;
        d.resolve(*this);
    }
    objectPath_.clear();
    field_.clear();
    fieldAddress_ = nullptr;
}

}  // namespace engine
