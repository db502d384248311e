/*
 * Runs a random event's roll timer down and finds a chat picture by its bare name.
 */
#include "infrastructure/data/MetaStaticData.h"

#include "engine/core/Time.h"

#include <stdexcept>

namespace Quillmoor {

void RandomEventStaticData::TimerTick() {
    EventCheckTimer -= Engine::Time::DeltaTime();
}

const Engine::AssetKey<Engine::Sprite>& ChatWindowData::GetAvatarByName(std::string_view avatarName) const {
    if (_avatars.empty())
        throw std::runtime_error("the chat has no avatar pictures");
    for (const auto& avatar : _avatars) {
        std::string_view name = avatar.Key();
        // The folder goes first, so that a dot in a folder name cannot cut the text short:
        // "ui.new/Bob.png" becomes "Bob.png" and then "Bob".
        if (auto slash = name.rfind('/'); slash != std::string_view::npos)
            name.remove_prefix(slash + 1);
        if (auto dot = name.rfind('.'); dot != std::string_view::npos)
            name = name.substr(0, dot);
        if (name == avatarName)
            return avatar;
    }
    return _avatars.front();
}

} // namespace Quillmoor
