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
        Divert,                // target; conditional
        DivertToVariable,      // name; conditional
        CallFunction,          // target
        CallTunnel,            // target
        CallVariableFunction,  // name, slot: the function the variable's divert target names
        CallVariableTunnel,    // name, slot: the tunnel the variable's divert target names
        CallExternal,          // name, target (the story's own function of that name, may be null)
        ReadVariable,          // name, slot (global) or value (list item of that name)
        AssignGlobal,          // name, slot, reassign
        AssignTemp,            // name, reassign
        ReadCount,             // target
        ChoicePoint,           // target, flags
        LegacyTag,             // name (the tag text)
        CallNative,            // native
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
    /// Which native function a CallNative runs.
    NativeFunction native = NativeFunction::Add;
    /// A divert taken only when the popped value is truthy.
    bool conditional = false;
    /// An assignment to an existing variable rather than a declaration.
    bool reassign = false;
    /// A choice point's "flg" bits.
    int flags = 0;
    /// The global variable slot of a variable name, or -1.
    int slot = -1;
    /// Where a divert, call or choice leads, or what a read count reads.
    Position target;
    /// The container an EnterContainer enters.
    const Container* child = nullptr;
    /// A variable, external function or tag text.
    std::string name;
    /// A literal's value; for a variable read, the list item of that name (void if none).
    Value value;
};

}  // namespace satchel::story
