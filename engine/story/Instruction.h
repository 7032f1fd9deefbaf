#pragma once
// One element of a container's ordered content, decoded once when the story loads.

#include <cstdint>
#include <string>

#include "engine/story/NativeFunction.h"
#include "engine/story/Position.h"
#include "engine/story/Value.h"

namespace satchel::story {

/// A decoded content element; which fields matter depends on `op`.
struct Instruction {
    enum class Op : std::uint8_t {
        EnterContainer,  // child
        PushValue,       // value: pushed while evaluating, printed otherwise
        Glue,
        Divert,            // target; conditional
        DivertToVariable,  // name; conditional
        CallFunction,      // target
        CallTunnel,        // target
        CallExternal,      // name, count (arguments), target (ink fallback, may be null)
        ReadVariable,      // name, slot (global) or value (list item of that name)
        AssignGlobal,      // name, slot, reassign
        AssignTemp,        // name, reassign
        ReadCount,         // target
        ChoicePoint,       // target, flags
        LegacyTag,         // name (the tag text)
        CallNative,        // native
        BeginEvaluation,
        EndEvaluation,
        Output,
        Pop,
        Duplicate,
        BeginString,
        EndString,
        NoOp,
        ReturnFromFunction,
        ReturnFromTunnel,
        Done,
        End,
        StartThread,
        Visit,
        Shuffle,
        Turn,
        TurnsSince,
        ReadCountOf,
        ChoiceCount,
        Random,
        SeedRandom,
        ListFromInt,
        ListRange,
        ListRandom,
        BeginTag,
        EndTag,
    };

    Op op = Op::NoOp;
    NativeFunction native = NativeFunction::Add;
    bool conditional = false;
    bool reassign = false;
    int flags = 0;
    int slot = -1;
    int count = 0;
    Position target;
    const Container* child = nullptr;
    std::string name;
    Value value;
};

}  // namespace satchel::story
