#pragma once
// Every sound of the game goes through here: the menus' and levels' music and the saved volumes of its groups.

namespace Quillmoor {

class ISoundService {
public:
    virtual ~ISoundService() = default;
    virtual void LoadSoundSettings() = 0;
    virtual void PlayMenuMusic() = 0;
};

} // namespace Quillmoor
