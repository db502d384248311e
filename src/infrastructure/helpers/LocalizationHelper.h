#pragma once
// The "playerName" variable for localized texts, read from the live profile. Start-up points it at the
// loaded progress, and a reset of the progress points it at the new one.

#include "engine/localization/Localization.h"

#include <span>
#include <string>

namespace Quillmoor {

class PlayerNarrativeProgress;
class IStaticDataService;

class LocalizationHelper {
public:
    static void SetPlayerProgress(const PlayerNarrativeProgress* progress) { _playerProgress = progress; }
    static void SetStaticData(IStaticDataService* staticData) { _staticData = staticData; }
    /// {"playerName": the name} when keys ask for it and a name is set; otherwise nothing.
    static Engine::TextVariables GetKeyValuePairByKey(std::span<const std::string> keys);

private:
    static inline const PlayerNarrativeProgress* _playerProgress = nullptr;
    static inline IStaticDataService* _staticData = nullptr;
};

} // namespace Quillmoor
