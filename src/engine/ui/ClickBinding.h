#pragma once
// What a button does when it is clicked, chosen in its template rather than in code: a list of calls, each an
// action that a component describes, on an object of the same template, with an optional argument:
//
//     "Button": { "onClick": [ { "target": "", "component": "LoginWindow", "action": "OnContinueButtonClick" },
//                              { "target": "Pages", "component": "Pager", "action": "Show", "argument": 2 } ] }
//
// The target, the component and its action are checked when the template is made, and a call that does not fit
// stops the load with the file and the path of the binding.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <string>

namespace Engine {

struct ClickBinding {
    Ref<Component> target;
    std::string component; // the registered type name
    std::string action;
    ActionArgument argument;
    const ActionDescription* description = nullptr; // found when the binding is read

    /// Calls the action; false when the target is gone.
    bool Invoke() const;
};

template <class V, class Enable>
struct FieldTraits;

template <>
struct FieldTraits<ClickBinding, void> {
    static std::string Expected();
    static void Read(ClickBinding& v, const Json& j, LoadContext& c);
    static Json Write(const ClickBinding& v);
    static void Copy(ClickBinding& to, const ClickBinding& from, CopyContext& c);
};

} // namespace Engine
