#pragma once
// Where the two menus stand among the game's scenes: the main menu second to last, the map last. The flow
// loads scenes by name and does not read these.

namespace Quillmoor {

class StaticInfo {
public:
    StaticInfo() = delete;
    static int MainMenuBuildIndex() { return SceneCount() - 2; }
    static int MapLevelBuildIndex() { return SceneCount() - 1; }

private:
    static int SceneCount(); // the scene files under scenes/, counted once
};

} // namespace Quillmoor
