// The driver's map half: showing one of the map's meta windows as its button would, a level's briefing as its level
// button would, the finale or the rate prompt, for looking at them.
#include "Answers.h"
#include "Driver.h"

#include "engine/inject/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/services/INotificationService.h"
#include "infrastructure/services/INotificationWindow.h"
#include "infrastructure/services/IWindowService.h"
#include "ui/windows/WindowBase.h"

#include <optional>
#include <string_view>
#include <utility>

namespace Playtest {

using namespace Quillmoor;

Json Driver::Show(const Command& c) {
    if (c.args.size() == 2 && c.args[0] == "LevelBriefing") {
        // The briefing as a level button opens it.
        auto level = Parse<LevelID>("Level_" + c.args[1]);
        if (!level)
            return Fail("no level " + c.args[1]);
        _host.Project().Resolve<IWindowService>().OpenBriefingWindow(*level);
        Step(2);
        return Ok();
    }
    if (c.args.size() == 1 && c.args[0] == "FinalScene") {
        // The finale as the map opens it after the last win.
        _host.Project().Resolve<IWindowService>().Open(WindowID::FinalScene);
        Step(2);
        return Ok();
    }
    if (c.args.size() == 1 && c.args[0] == "RateApp") {
        // The map's own rate prompt, shown as the map shows it when it is due.
        Engine::SceneObject* prompt = _host.World().Find("Canvas/RateApp");
        if (!prompt)
            return Fail("the rate prompt is shown on the map only");
        prompt->SetActive(true);
        Step(2);
        return Ok();
    }
    if (c.args.size() != 1)
        return Fail("usage: show WINDOW (TowerMenu, DevelopmentTree, Chat, Bestiary, Achievements, FinalScene or "
                    "RateApp), or show LevelBriefing N");
    static constexpr std::pair<std::string_view, WindowID> metaWindows[] = {
        {"TowerMenu", WindowID::TowerMenu},
        {"DevelopmentTree", WindowID::DevelopmentTree},
        {"Chat", WindowID::Chat},
        {"Bestiary", WindowID::Bestiary},
        {"Achievements", WindowID::Achievements}};
    std::optional<WindowID> id;
    for (const auto& [name, value] : metaWindows)
        if (name == c.args[0])
            id = value;
    if (!id)
        return Fail("no meta window '" + c.args[0] + "'");
    Engine::Ref<WindowBase> window;
    auto& notifications = _host.Project().Resolve<INotificationService>();
    INotificationWindow* meta =
        notifications.TryGetNotificationWindow(*id, window) ? AsNotificationWindow(window) : nullptr;
    if (!meta)
        return Fail(c.args[0] + " is not a meta window of the map shown now");
    meta->Enable();
    Step(1);
    return Ok();
}

} // namespace Playtest
