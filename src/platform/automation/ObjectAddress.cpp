#include "platform/automation/ObjectAddress.h"

#include <charconv>
#include <deque>
#include <string_view>
#include <unordered_map>

namespace platform {

namespace {
std::string Segment(const GameObject& object, const std::vector<GameObject*>& siblings) {
    int earlier = 0;
    for (const GameObject* sibling : siblings) {
        if (sibling == &object) break;
        if (!sibling->IsDestroyed() && sibling->Name() == object.Name()) ++earlier;
    }
    return earlier == 0 ? object.Name() : object.Name() + "[" + std::to_string(earlier) + "]";
}

// Builds every address in one buffer, extended and cut back as the walk goes
// down and up, so a scene of thousands of objects costs one string each.
// Given a pattern, it keeps only the addresses that match, matching each
// name once on the way down and leaving out the subtrees where no match can
// lie, so a narrow pattern costs far less than the whole scene.
class AddressWalk {
public:
    AddressWalk(bool activeOnly, const PathPattern* pattern, std::vector<AddressedObject>& out)
        : activeOnly_(activeOnly), pattern_(pattern), out_(out) {
        if (pattern_) pattern_->Start(Positions(0));
    }

    // A row of siblings, then each one's children.
    void Row(const std::vector<GameObject*>& siblings, std::size_t depth = 0) {
        // Each depth keeps its buffers from one row to the next: under the
        // sanitizers every allocation costs as much as matching many names.
        if (namesakes_.size() <= depth) namesakes_.resize(depth + 1);
        std::vector<int>& earlier = namesakes_[depth];
        CountNamesakes(siblings, earlier);
        for (std::size_t i = 0; i < siblings.size(); ++i) {
            GameObject* object = siblings[i];
            // An inactive object's children are inactive too.
            if (activeOnly_ && !object->ActiveInHierarchy()) continue;
            const std::size_t mark = path_.size();
            if (mark) path_ += '/';
            const std::size_t nameStart = path_.size();
            path_ += object->Name();
            if (earlier[i]) {
                char digits[16];
                const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, earlier[i]);
                (void)ec;
                path_ += '[';
                path_.append(digits, end);
                path_ += ']';
            }
            bool deeper = true;
            if (!pattern_) {
                out_.push_back({object, path_});
            } else {
                PathPattern::Positions& live = Positions(depth + 1);
                pattern_->Advance(Positions(depth), std::string_view(path_).substr(nameStart), live);
                if (pattern_->Accepts(live)) out_.push_back({object, path_});
                deeper = pattern_->CanGoDeeper(live);
            }
            if (deeper) Row(object->Children(), depth + 1);
            path_.resize(mark);
        }
    }

private:
    // For each sibling, how many earlier living siblings share its name.
    static void CountNamesakes(const std::vector<GameObject*>& siblings, std::vector<int>& earlier) {
        earlier.assign(siblings.size(), 0);
        // Most rows hold a handful of objects, where comparing each name with
        // the ones before it is cheaper than hashing them all.
        constexpr std::size_t kShortRow = 16;
        if (siblings.size() <= kShortRow) {
            for (std::size_t i = 1; i < siblings.size(); ++i)
                for (std::size_t j = 0; j < i; ++j)
                    if (!siblings[j]->IsDestroyed() && siblings[j]->Name() == siblings[i]->Name()) ++earlier[i];
            return;
        }
        std::unordered_map<std::string_view, int> seen;
        for (std::size_t i = 0; i < siblings.size(); ++i) {
            int& named = seen[siblings[i]->Name()];
            earlier[i] = named;
            if (!siblings[i]->IsDestroyed()) ++named;
        }
    }

    // The pattern's live positions before the names at each depth.
    PathPattern::Positions& Positions(std::size_t depth) {
        if (levels_.size() <= depth) levels_.resize(depth + 1);
        return levels_[depth];
    }

    bool activeOnly_;
    const PathPattern* pattern_;
    std::vector<AddressedObject>& out_;
    std::string path_;
    // Deques, so a deeper row growing them leaves this row's references good.
    std::deque<PathPattern::Positions> levels_;
    std::deque<std::vector<int>> namesakes_;
};

void CollectActiveKept(const std::vector<GameObject*>& row, bool (*keep)(const GameObject&),
                       std::vector<AddressedObject>& out) {
    for (GameObject* object : row) {
        if (!object->ActiveInHierarchy()) continue;
        if (keep(*object)) out.push_back({object, {}});
        CollectActiveKept(object->Children(), keep, out);
    }
}

void Collect(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (GameObject* child : object.Children()) Collect(*child, out);
}
}  // namespace

std::string AddressOf(const GameObject& object) {
    const GameObject* parent = object.Parent();
    if (!parent) {
        // Roots are siblings of each other in the world's order.
        return Segment(object, object.GetWorld().Roots());
    }
    return AddressOf(*parent) + "/" + Segment(object, parent->Children());
}

void CollectSceneObjects(const World& world, std::vector<GameObject*>& out) {
    for (GameObject* root : world.Roots()) Collect(*root, out);
}

void CollectSceneAddresses(const World& world, std::vector<AddressedObject>& out) {
    AddressWalk(false, nullptr, out).Row(world.Roots());
}

void CollectActiveSceneAddresses(const World& world, std::vector<AddressedObject>& out) {
    AddressWalk(true, nullptr, out).Row(world.Roots());
}

void CollectMatchingSceneAddresses(const World& world, const PathPattern& pattern, bool activeOnly,
                                   std::vector<AddressedObject>& out) {
    AddressWalk(activeOnly, &pattern, out).Row(world.Roots());
}

void CollectActiveSceneAddresses(const World& world, bool (*keep)(const GameObject&),
                                 std::vector<AddressedObject>& out) {
    const std::size_t first = out.size();
    CollectActiveKept(world.Roots(), keep, out);
    for (std::size_t i = first; i < out.size(); ++i) out[i].address = AddressOf(*out[i].object);
}

}  // namespace platform
