/*
 * Fills the process-wide component registry with the interface's classes, pairing each one with a
 * string spelled like its class name, in a single call that keeps no state of its own.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/FieldsImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VideoPlayer.h"

namespace Engine {

// A new interface component needs its header included above and a line here. The string, not the
// C++ name, is what templates refer to, so renaming a class should leave its string alone, or the
// templates that use it must change too.
void RegisterUiComponents() {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<RectMask>("RectMask");
    registry.Register<Mask>("Mask");
    registry.Register<Image>("Image");
    registry.Register<RawImage>("RawImage");
    registry.Register<Text>("Text");
    registry.Register<LayoutElement>("LayoutElement");
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<GridLayoutGroup>("GridLayoutGroup");
    registry.Register<ContentSizeFitter>("ContentSizeFitter");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<ToggleGroup>("ToggleGroup");
    registry.Register<Slider>("Slider");
    registry.Register<Scrollbar>("Scrollbar");
    registry.Register<ScrollRect>("ScrollRect");
    registry.Register<Dropdown>("Dropdown");
    registry.Register<InputField>("InputField");
    registry.Register<VideoPlayer>("VideoPlayer");
}

} // namespace Engine
