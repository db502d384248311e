/*
 * Reads the name afresh on each call through a shared static pointer, so a changed name reaches
 * the next text; a null pointer just yields no variable.
 */
#include "infrastructure/helpers/LocalizationHelper.h"

#include "infrastructure/progress/PlayerProgress.h"

#include <algorithm>

namespace Quillmoor {

Engine::TextVariables LocalizationHelper::GetKeyValuePairByKey(std::span<const std::string> keys) {
    Engine::TextVariables pairs;
    bool wanted = std::find(keys.begin(), keys.end(), "playerName") != keys.end();
    if (wanted && _playerProgress && !_playerProgress->PlayerName().empty())
        pairs.emplace_back("playerName", _playerProgress->PlayerName());
    return pairs;
}

} // namespace Quillmoor
