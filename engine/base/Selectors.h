#pragma once

// Member callbacks on Ref subclasses. A derived method is stored through a static_cast to the base
// member pointer type; the macros below spell that cast.
namespace engine {

class Ref;
class Node;

using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(Node*);
using SEL_CallFuncND = void (Ref::*)(Node*, void*);
using SEL_CallFuncO = void (Ref::*)(Ref*);
using SEL_MenuHandler = void (Ref::*)(Ref*);
using SEL_SCHEDULE = void (Ref::*)(float);

} // namespace engine

#define callfunc_selector(method) static_cast<engine::SEL_CallFunc>(&method)
#define callfuncN_selector(method) static_cast<engine::SEL_CallFuncN>(&method)
#define callfuncND_selector(method) static_cast<engine::SEL_CallFuncND>(&method)
#define callfuncO_selector(method) static_cast<engine::SEL_CallFuncO>(&method)
#define menu_selector(method) static_cast<engine::SEL_MenuHandler>(&method)
#define schedule_selector(method) static_cast<engine::SEL_SCHEDULE>(&method)
