/*
 * Name searches below a node come down to one recursive walk, Search, with a NameMatcher deciding
 * what counts as a match. The forms taking an object convert it to its transform, letting null
 * through, and the transform forms do the work. Layer changes and destruction first collect a list
 * of objects and then act on it. No state is kept between calls, and the pointers returned refer
 * to objects that stay in the scene's hands.
 */
#include "lib/platform/objects/SceneObjects.h"


#include "engine/core/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "lib/platform/text/Strings.h"

namespace lib {

namespace {

// Built by appending: GCC 12 at -O3 misreads "literal" + std::string as an overlapping copy.
std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted += text;
    quoted += '"';
    return quoted;
}

// Silences only the output: callers have already built the message by the time this is called.
void Say(bool silent, const std::string& message) {
    if (!silent) engine::Console::Log(message);
}

using Characters = std::vector<std::string_view>;

// Whether the whole name matches the pattern, character by character ("?" is one UTF-8
// character, "*" any run of them). Greedy: a star first takes nothing, and on a mismatch the
// last star takes one character more and the match resumes after it.
bool WildcardMatch(const Characters& name, const Characters& pattern) {
    constexpr std::size_t kNoStar = static_cast<std::size_t>(-1);
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t star = kNoStar;
    std::size_t resume = 0;
    // "MyBtn1" against "*Btn*": the first star takes "M" and then "y" as "B" fails to match them,
    // "Btn" matches, and the last star takes "1".
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == "?" || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == "*") {
            star = p++;
            resume = n;
        } else if (star != kNoStar) {
            // Going back to the last star is enough. What stood before it has matched as early as
            // possible, so letting an earlier star take more could not open a match that this one
            // misses.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == "*") ++p;
    // The name is used up here, so anything left in the pattern other than stars means failure:
    // "*Btn?*" rejects "MyBtn" because "?" has no character to take.
    return p == pattern.size();
}

// Matches names exactly, or against a wildcard pattern found anywhere in the name.
class NameMatcher {
public:
    NameMatcher(std::string_view named, bool patternMatch) : named_(named), pattern_(patternMatch) {
        if (!pattern_) return;
        // Found anywhere: the pattern as if it began and ended with a star.
        wildcard_.push_back("*");
        for (std::string_view character : Strings::Characters(named)) wildcard_.push_back(character);
        wildcard_.push_back("*");
    }
    bool operator()(const std::string& name) const {
        return pattern_ ? WildcardMatch(Strings::Characters(name), wildcard_) : name == named_;
    }

private:
    // This view and the pieces in wildcard_ point into the caller's text, so a matcher must not
    // outlive the name it was made from.
    std::string_view named_;
    bool pattern_;
    Characters wildcard_;
};

// The node itself is not compared. A child's whole subtree is searched before its next sibling, so
// a deep match under the first child wins over a direct match further along.
engine::Transform* Search(const engine::Transform& node, const NameMatcher& matches) {
    for (engine::Transform* child : node.children()) {
        if (matches(child->gameObject()->name())) return child;
        if (engine::Transform* found = Search(*child, matches)) return found;
    }
    return nullptr;
}

const engine::Transform* TransformOf(const engine::GameObject* object) { return object ? object->transform() : nullptr; }

engine::GameObject* ObjectOf(const engine::Transform* node) { return node ? node->gameObject() : nullptr; }

// Appends to the caller's list, each object ahead of its own descendants; the starting node is
// left out.
void CollectDescendants(const engine::Transform& node, std::vector<engine::GameObject*>& into) {
    for (engine::Transform* child : node.children()) {
        into.push_back(child->gameObject());
        CollectDescendants(*child, into);
    }
}

}  // namespace

engine::GameObject* SceneObjects::FindAnywhere(std::string_view named, bool silent) {
    for (engine::GameObject* object : engine::SceneManager::AllObjects()) {
        const engine::Transform* node = object->transform();
        // Only roots are taken from the list, because the search below each root reaches the rest.
        // Without this skip, nested subtrees would be walked again for each of their ancestors.
        if (node->parent() != nullptr) continue;
        if (object->name() == named) return object;
        // With duplicate names, the first root in the engine's order that is or contains a match
        // decides the result.
        if (engine::Transform* found = FindInChildren(node, named, false)) return found->gameObject();
    }
    Say(silent, "SceneObjects.FindAnywhere: Could not find " + Quoted(named));
    return nullptr;
}

engine::GameObject* SceneObjects::FindNested(const engine::GameObject* start, std::string_view named, bool silent,
                                             bool patternMatch) {
    return FindNested(TransformOf(start), named, silent, patternMatch);
}

engine::GameObject* SceneObjects::FindNested(const engine::Transform* start, std::string_view named, bool silent,
                                             bool patternMatch) {
    if (start == nullptr) {
        Say(silent, "SceneObjects.FindNested: Null startObject supplied while finding " + Quoted(named));
        return nullptr;
    }
    const engine::Transform* current = start;
    std::size_t from = 0;
    while (true) {
        const std::size_t slash = named.find('/', from);
        // "Panel/Button" gives "Panel" (from 0, slash at 5) and then "Button" (from 6, no slash).
        // The path is split before wildcards are applied, so a star can't reach across a slash.
        const std::string_view segment = named.substr(from, slash == std::string_view::npos ? named.npos : slash - from);
        // Only the first match for a segment is followed. If the first "Panel" holds no "Button",
        // the search fails even when a second "Panel" has one.
        current = FindInChildren(current, segment, patternMatch);
        if (current == nullptr) {
            // Names the full path asked for and the original start, not the segment at which the
            // search stopped.
            Say(silent, "SceneObjects.FindNested: Could not find " + Quoted(named) + " from startObject " +
                            Quoted(FullPath(start)));
            return nullptr;
        }
        if (slash == std::string_view::npos) return current->gameObject();
        from = slash + 1;
    }
}

engine::Transform* SceneObjects::FindInChildren(const engine::Transform* node, std::string_view named,
                                                bool patternMatch) {
    if (node == nullptr) return nullptr;
    return Search(*node, NameMatcher(named, patternMatch));
}

engine::GameObject* SceneObjects::FindInImmediateChildren(const engine::GameObject* start, std::string_view named,
                                                          bool silent) {
    return ObjectOf(FindInImmediateChildren(TransformOf(start), named, silent));
}

engine::Transform* SceneObjects::FindInImmediateChildren(const engine::Transform* start, std::string_view named,
                                                         bool silent) {
    if (start == nullptr) return nullptr;
    for (engine::Transform* child : start->children()) {
        if (child->gameObject()->name() == named) return child;
    }
    Say(silent, "SceneObjects.FindInImmediateChildren: Could not find " + Quoted(named) + " from startObject " +
                    Quoted(start->gameObject()->name()));
    return nullptr;
}

engine::GameObject* SceneObjects::FindInParents(const engine::GameObject* start, std::string_view named, bool silent) {
    return FindInParents(TransformOf(start), named, silent);
}

engine::GameObject* SceneObjects::FindInParents(const engine::Transform* start, std::string_view named, bool silent) {
    if (start == nullptr) {
        Say(silent, "SceneObjects.FindInParents: Null startObject supplied while finding " + Quoted(named));
        return nullptr;
    }
    for (const engine::Transform* node = start->parent(); node != nullptr; node = node->parent()) {
        if (node->gameObject()->name() == named) return node->gameObject();
    }
    Say(silent, "SceneObjects.FindInParents: Could not find " + Quoted(named) + " in parents of startObject " +
                    Quoted(start->gameObject()->name()));
    return nullptr;
}

// The engine's list already contains nested objects, so one flat pass is enough. No match gives an
// empty list and no message.
std::vector<engine::GameObject*> SceneObjects::FindAll(std::string_view named) {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* object : engine::SceneManager::AllObjects()) {
        if (object->name() == named) found.push_back(object);
    }
    return found;
}

std::string SceneObjects::FullPath(const engine::GameObject* start) { return FullPath(TransformOf(start)); }

std::string SceneObjects::FullPath(const engine::Transform* start) {
    if (start == nullptr) return "null";
    std::string path;
    for (const engine::Transform* node = start; node != nullptr; node = node->parent()) {
        // Each ancestor is put in front while walking up: "/Button", then "/Panel/Button", then
        // "/Page/Panel/Button".
        path = "/" + node->gameObject()->name() + path;
    }
    return path;
}

void SceneObjects::SetLayer(engine::GameObject* object, int layerNumber) {
    if (object == nullptr) return;
    object->SetLayer(layerNumber);
    // The object's own layer is set separately above because FindAllChildren leaves the start out.
    for (engine::GameObject* descendant : FindAllChildren(object)) descendant->SetLayer(layerNumber);
}

void SceneObjects::SetLayer(engine::GameObject* object, std::string_view layerName) {
    const int layerNumber = engine::LayerMask::NameToLayer(layerName);
    // A negative number is the engine's answer for an unknown name; 0 is a valid layer and must
    // pass.
    if (layerNumber < 0) {
        engine::Console::LogWarning("SceneObjects.SetLayer: No layer is named " + Quoted(layerName));
        return;
    }
    SetLayer(object, layerNumber);
}

std::vector<engine::GameObject*> SceneObjects::FindChildren(const engine::GameObject* start,
                                                            std::string_view nameStartsWith) {
    return FindChildren(TransformOf(start), nameStartsWith);
}

std::vector<engine::GameObject*> SceneObjects::FindChildren(const engine::Transform* start,
                                                            std::string_view nameStartsWith) {
    std::vector<engine::GameObject*> found;
    if (start == nullptr) return found;
    for (engine::Transform* child : start->children()) {
        // The comparison is case-sensitive, and an empty prefix fits every name, so it selects all
        // direct children.
        if (child->gameObject()->name().starts_with(nameStartsWith)) found.push_back(child->gameObject());
    }
    return found;
}

std::vector<engine::GameObject*> SceneObjects::FindAllChildren(const engine::GameObject* start) {
    return FindAllChildren(TransformOf(start));
}

std::vector<engine::GameObject*> SceneObjects::FindAllChildren(const engine::Transform* start) {
    std::vector<engine::GameObject*> found;
    if (start != nullptr) CollectDescendants(*start, found);
    return found;
}

void SceneObjects::DestroyAllChildren(const engine::GameObject* start, std::string_view nameStartsWith) {
    DestroyAllChildren(TransformOf(start), nameStartsWith);
}

void SceneObjects::DestroyAllChildren(const engine::Transform* start, std::string_view nameStartsWith) {
    // FindChildren returns its own list, so the loop doesn't depend on the transform's child
    // collection while objects are being destroyed. A null start gives an empty list and nothing
    // happens.
    for (engine::GameObject* child : FindChildren(start, nameStartsWith)) engine::Object::Destroy(child);
}

}  // namespace lib
