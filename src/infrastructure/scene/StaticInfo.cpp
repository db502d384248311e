/*
 * Counts the scenes from their asset keys, on first use only.
 */
#include "infrastructure/scene/StaticInfo.h"

#include "engine/assets/Assets.h"

namespace Quillmoor {

int StaticInfo::SceneCount() {
    static const int count = [] {
        int n = 0;
        // Index 7 is just past "scenes/", so any slash found marks a subfolder.
        for (const auto& key : Engine::Assets::List("scenes/", ".json"))
            n += key.find('/', 7) == std::string::npos; // scenes/<name>.json, not the samples below
        return n;
    }();
    return count;
}

} // namespace Quillmoor
