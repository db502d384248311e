/*
 * Builds two tooltip callers under one collector from an inline template and moves a simulated
 * pointer between them. Each step places the pointer, enters a caller by hand where needed, and
 * runs the world long enough for the fades to end before checking which tooltip is active.
 */
#include "../ProfileFixture.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/meta/MetaComponents.h"
#include "ui/meta/PopUps.h"

using namespace Quillmoor;

namespace {

// Two locked things side by side under one collector, each with its tooltip.
constexpr const char* TwoCallers = R"({
  "components": { "Canvas": {}, "RectTransform": {}, "PopUpCollector": {} },
  "children": [
    { "name": "A", "components": { "RectTransform": { "anchoredPosition": [-400, 0], "sizeDelta": [100, 100] },
                                  "PopUpCaller": { "_popUp": "A/Tip:InfoPopUp" } },
      "children": [ { "name": "Tip", "components": { "RectTransform": {}, "CanvasGroup": {},
                      "InfoPopUp": { "_text": "A/Tip/Text" } },
                      "children": [ { "name": "Text", "components": { "RectTransform": {}, "Text": {} } } ] } ] },
    { "name": "B", "components": { "RectTransform": { "anchoredPosition": [400, 0], "sizeDelta": [100, 100] },
                                  "PopUpCaller": { "_popUp": "B/Tip:InfoPopUp" } },
      "children": [ { "name": "Tip", "components": { "RectTransform": {}, "CanvasGroup": {},
                      "InfoPopUp": { "_text": "B/Tip/Text" } },
                      "children": [ { "name": "Text", "components": { "RectTransform": {}, "Text": {} } } ] } ] }
  ] })";

// The components are registered before the template that names them is instantiated. Input is
// shared by the whole program, so it is reset before being installed on this test's world;
// otherwise a pointer position from an earlier test could carry over.
struct Tooltips : ProfileFixture {
    Engine::SceneObject* made = nullptr;
    Tooltips() {
        RegisterMetaComponents();
        Engine::Input::Reset();
        Engine::Input::Install(world);
        made = factory.Instantiate(*Engine::Template::Parse(TwoCallers, "test/tooltips"));
        world.Frames(1);
    }
    PopUpCaller& Caller(const char* name) { return *made->Find(name)->GetComponent<PopUpCaller>(); }
    bool Shown(const char* name) { return made->Find(std::string(name) + "/Tip")->ActiveSelf(); }
    // The move is only queued, and the frame that follows delivers it.
    void PointerAt(glm::vec2 screen) {
        Engine::InputEvent move;
        move.type = Engine::InputEvent::Type::MouseMove;
        move.position = screen;
        Engine::Input::Queue(move);
        world.Frames(1);
    }
    // Calls the handler directly with empty event data, so no position comes with it. Place the
    // pointer with PointerAt first.
    void Enter(const char* name) {
        Engine::PointerEventData data;
        Caller(name).OnPointerEnter(data);
    }
    glm::vec2 ScreenOf(const char* name) {
        return made->Find(name)->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    }
};

} // namespace

TEST(Tooltips, OneTooltipAtATimeShownUntilThePointerMovesAway) {
    Tooltips t;
    EXPECT_FALSE(t.Shown("A"));
    EXPECT_FALSE(t.Shown("B"));

    // The text is set while the tooltip is still hidden, so it is right from its first showing.
    t.Caller("A").SetAvailableAtLevel(4);
    EXPECT_EQ(t.made->Find("A/Tip/Text")->GetComponent<Engine::Text>()->GetText(),
              t.localization("MAP MENU/LEVEL POP UP") + " 4");

    t.PointerAt(t.ScreenOf("A"));
    t.Enter("A");
    // Long enough for the fade to finish: the alpha below is compared with exactly 1.
    t.world.Run(0.3f);
    EXPECT_TRUE(t.Shown("A"));
    EXPECT_FLOAT_EQ(t.made->Find("A/Tip")->GetComponent<Engine::CanvasGroup>()->Alpha(), 1);

    // The next caller takes over: the first tooltip fades and goes.
    t.PointerAt(t.ScreenOf("B") + glm::vec2(30, 0));
    t.Enter("B");
    t.world.Run(0.3f);
    EXPECT_FALSE(t.Shown("A"));
    EXPECT_TRUE(t.Shown("B"));

    // Within the radius it stays; beyond it, it goes.
    t.PointerAt(t.ScreenOf("B") + glm::vec2(0, 60));
    // The pointer is now 60 pixels from the centre of B, outside its 100 by 100 box if the canvas
    // is unscaled, yet the tooltip has to stay.
    t.world.Run(0.3f);
    EXPECT_TRUE(t.Shown("B"));
    // Of the distances tried, 60 keeps the tooltip and 200 drops it, so the radius lies between
    // them.
    t.PointerAt(t.ScreenOf("B") + glm::vec2(0, 200));
    t.world.Run(0.3f);
    EXPECT_FALSE(t.Shown("B"));
}
