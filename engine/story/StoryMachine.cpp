/*
 * Runs a StoryProgram one instruction at a time. Start must come first; it runs the global
 * declarations and puts the flow at the root. Continue then steps until a line is complete, and
 * Choose moves the flow into an offered choice. Step finds the next instruction and hands it to
 * Execute, which passes what it does not know along a chain of further switches. Instructions
 * exchange operands through the evaluation stack in the state, and the whole state can be copied
 * and put back, which Continue needs to look past a newline. An error sets a flag instead of
 * throwing, so the code after a failing call still runs.
 */
#include "engine/story/StoryMachine.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "engine/story/NativeOperations.h"
#include "engine/story/ParkMillerRandom.h"
#include "engine/story/StoryLimits.h"

namespace satchel::story {

namespace {

using Op = Instruction::Op;
using Kind = CallFrame::Kind;

// Bits of a choice point's "flg".
constexpr int HasCondition = 1;
constexpr int HasStartContent = 2;
constexpr int HasChoiceOnlyContent = 4;
// Such a choice is not counted among the visible ones; FollowDefaultChoice takes it when no
// visible choice is left.
constexpr int IsInvisibleDefault = 8;
// The bits add up: a "flg" of 18 is 16 + 2, a once-only choice with start content.
constexpr int OnceOnly = 16;

// Cuts spaces and tabs at both ends but leaves newlines. A text of nothing but spaces and tabs
// becomes empty.
std::string TrimSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A thread starts with one Flow frame, so there is a current frame even outside calls.
StoryThread ThreadAt(Position position) {
    StoryThread thread;
    thread.frames.emplace_back(Kind::Flow, position);
    return thread;
}

}  // namespace

StoryMachine::StoryMachine(const StoryProgram& program, Reporter reporter)
    : program(program), reporter(std::move(reporter)) {
    // Gives the state a thread and a frame before Start has run; the null position means there is
    // nothing to execute.
    state.threads.push_back(ThreadAt(Position{}));
}

// Resets variables and counts, runs the declarations in a thread of their own and then replaces
// that thread with one at the root. What the declarations left in output, stack and choices is
// dropped, while the globals they set remain.
void StoryMachine::Start() {
    state.globals.assign(program.globalNames.size(), Value());
    state.visitCounts.assign(program.countedContainers.size(), 0);
    // The value -1 stands for a container not visited yet; turn 0 would look like a real visit.
    state.lastVisitTurns.assign(program.countedContainers.size(), -1);
    if (program.globalDecl != nullptr) {
        state.threads = {ThreadAt(Normalize(Position{program.globalDecl, 0}))};
        const auto started = std::chrono::steady_clock::now();
        for (std::int64_t steps = 0; CanContinue() && WithinBounds(steps, started); ++steps) {
            Step();
        }
    }
    state.threads = {ThreadAt(Normalize(Position{program.root, 0}))};
    state.output.Clear();
    state.evaluationStack.clear();
    state.choices.clear();
    // The starting values are not reported as changes.
    state.changedGlobals.clear();
    state.stoppedSafely = false;
}

// Produces one line. A newline does not end it at once, since later glue may take the newline
// back: the state is saved there and the story runs on until Compare can tell. If more content
// follows, the saved state returns and the next call runs that content again. If nothing follows,
// the state reached is kept, with the effects of the steps after the newline.
std::string StoryMachine::Continue(std::vector<std::string>& tags) {
    state.output.Clear();
    // The output was just cleared, so the positions that running functions remember in it must go
    // back to 0 as well.
    for (StoryThread& thread : state.threads) {
        for (CallFrame& frame : thread.frames) frame.outputStart = 0;
    }
    state.stoppedSafely = false;
    std::optional<Snapshot> snapshot;
    bool restored = false;
    const auto started = std::chrono::steady_clock::now();
    for (std::int64_t steps = 0; !failed && WithinBounds(steps, started); ++steps) {
        Step();
        // A flow that ended may go on through an invisible default choice within the same line.
        if (!failed && state.frame().position.IsNull()) FollowDefaultChoice();
        if (failed) break;
        // Text captured for a string is not part of the line yet, so it says nothing about the
        // line's end.
        if (!state.output.CapturingString()) {
            const Lookahead verdict = snapshot ? Compare(*snapshot) : Lookahead::Keep;
            if (verdict == Lookahead::Restore) {
                // After "Hello\n" the text "World" belongs to the next line. Putting back the
                // whole state also undoes counts, variables and random draws, so that they do not
                // happen twice when "World" is run again.
                state = std::move(snapshot->state);
                restored = true;
                break;
            }
            // The newline is gone or the text before it changed, so the line goes on and a later
            // newline needs a new snapshot.
            if (verdict == Lookahead::Discard) snapshot.reset();
            if (state.output.EndsInNewline()) {
                // With nothing left to run, nothing can change the newline, and no snapshot is
                // needed.
                if (!CanContinue()) {
                    snapshot.reset();
                } else if (!snapshot) {
                    snapshot = TakeSnapshot();
                }
            }
        }
        if (!CanContinue()) break;
    }
    if (!restored && !failed) CheckRanOut();
    tags = state.output.Tags();
    return state.output.Text();
}

bool StoryMachine::WithinBounds(std::int64_t steps, std::chrono::steady_clock::time_point started) {
    using Limits = StoryLimits;
    // The checks below cost time, weighing the state most of it, so they run at steps 0, 64, 128
    // and so on. The step limit of 1'000'000 is 15'625 * 64 and so falls exactly on a check.
    if (steps % Limits::StepsBetweenChecks != 0) return true;
    // A game waiting for its next line would hang; so the count of steps is not enough when
    // each step gets dearer (a line that keeps growing), and the real time is watched too.
    const auto spent = std::chrono::steady_clock::now() - started;
    if (steps >= Limits::MaxStepsPerLine || spent > Limits::MaxTimePerLine) {
        Fail("no line after " + std::to_string(steps) + " steps (" +
             std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count()) +
             " ms); the story loops without printing a line");
        return false;
    }
    if (state.evaluationStack.size() > Limits::MaxEvaluationStack) {
        Fail("more than " + std::to_string(Limits::MaxEvaluationStack) +
             " values wait on the evaluation stack");
        return false;
    }
    if (Limits::Weight(state) > Limits::MaxStateBytes) {
        Fail("the story's state grew past " + std::to_string(Limits::MaxStateBytes >> 20) + " MB");
        return false;
    }
    return true;
}

// Marks the low water before the state is copied, so that Compare can later tell whether the
// output was cut back below the size it has now.
StoryMachine::Snapshot StoryMachine::TakeSnapshot() {
    state.output.MarkLowWater();
    return Snapshot{state, state.output.Text(), state.output.Tags().size()};
}

// Decides what the steps since the snapshot mean for its newline: Keep while it is still open,
// Restore when content of the next line has come, Discard when the earlier text no longer stands.
// The cheap tests come first, since this runs after each step while a snapshot is held.
StoryMachine::Lookahead StoryMachine::Compare(const Snapshot& snapshot) const {
    const OutputStream& output = state.output;
    if (output.version() == snapshot.state.output.version()) return Lookahead::Keep;
    // While output was only added, only the added pieces need a look.
    const std::size_t sizeThen = snapshot.state.output.size();
    if (output.lowWater() >= sizeThen) {
        return output.AddsContentFrom(sizeThen) ? Lookahead::Restore : Lookahead::Keep;
    }
    const std::string text = output.Text();
    // If the snapshot was "Hello\n" and glue turned it into "Hello world", the old text is no
    // longer a prefix.
    if (text.size() < snapshot.text.size() ||
        text.compare(0, snapshot.text.size(), snapshot.text) != 0) {
        return Lookahead::Discard;
    }
    if (output.Tags().size() > snapshot.tagCount) return Lookahead::Restore;
    // Spaces and tabs after the old text do not count as content, so "Hello\n" followed by a space
    // still gives Keep.
    const bool grew = text.find_first_not_of(" \t", snapshot.text.size()) != std::string::npos;
    return grew ? Lookahead::Restore : Lookahead::Keep;
}

// Reports a flow that stopped without an ending. Waiting choices, or a stop through Done or End,
// are proper endings. The kind of the current frame picks the hint.
void StoryMachine::CheckRanOut() {
    if (CanContinue() || !state.choices.empty() || state.stoppedSafely) return;
    if (state.frame().kind == Kind::Tunnel) {
        Fail("unexpectedly reached end of content. Do you need a '->->' to return from a tunnel?");
    } else {
        Fail("ran out of content. Do you need a '-> DONE' or '-> END'?");
    }
}

// The index counts visible choices alone: with A, an invisible default and B, index 1 takes B. An
// index out of range returns false and changes nothing.
bool StoryMachine::Choose(std::size_t visibleIndex) {
    std::size_t seen = 0;
    for (PendingChoice& choice : state.choices) {
        if (choice.invisibleDefault) continue;
        if (seen++ == visibleIndex) {
            // FollowChoice empties the list being walked here, so the loop must end right after
            // it.
            FollowChoice(std::move(choice), true);
            return true;
        }
    }
    return false;
}

bool StoryMachine::HasVisibleChoice() const {
    return std::any_of(state.choices.begin(), state.choices.end(),
                       [](const PendingChoice& choice) { return !choice.invisibleDefault; });
}

// Takes the first invisible default, and only when no visible choice waits. Unlike Choose, it
// starts no new turn.
bool StoryMachine::FollowDefaultChoice() {
    if (HasVisibleChoice()) return false;
    for (PendingChoice& choice : state.choices) {
        if (choice.invisibleDefault) {
            FollowChoice(std::move(choice), false);
            return true;
        }
    }
    return false;
}

// Takes the choice by value because the list it came from is cleared here. The thread saved with
// the choice replaces the running ones before the jump, so visits are counted from where the
// choice was offered.
void StoryMachine::FollowChoice(PendingChoice choice, bool nextTurn) {
    state.threads = {std::move(choice.thread)};
    state.choices.clear();
    state.stoppedSafely = false;
    // Must come before the jump, which records the current turn for the containers it enters.
    if (nextTurn) ++state.turnIndex;
    JumpTo(choice.target);
}

// Reports and sets the flag but does not leave the caller; a method that must not go on has to
// return by itself.
void StoryMachine::Fail(const std::string& message) {
    failed = true;
    reporter("story error: " + message + Where(), true);
}

void StoryMachine::Warn(const std::string& message) {
    reporter("story warning: " + message + Where(), false);
}

// Names the last instruction executed, such as " (at knot.3)", or nothing if none has run yet.
std::string StoryMachine::Where() const {
    if (executing.IsNull()) return "";
    const Container& container = *executing.container;
    return " (at " + (container.path.empty() ? "" : container.path + ".") +
           std::to_string(executing.index) + ")";
}

// --- stepping ---------------------------------------------------------------------------

Position StoryMachine::Normalize(Position position) {
    // A position past the end of its container moves to the element after that container in the
    // parent, and so on outward. Past the end of a container at index 1, the flow goes on at index
    // 2 of the parent. A container without an index, such as the root or one reached by name,
    // leads to null.
    while (position.container != nullptr &&
           position.index >= static_cast<int>(position.container->content.size())) {
        const Container* container = position.container;
        position = container->indexInParent >= 0
                       ? Position{container->parent, container->indexInParent + 1}
                       : Position{};
    }
    return position;
}

void StoryMachine::Step() {
    // Positions are kept inside their containers; one read back from a save may not be.
    Position at = Normalize(state.frame().position);
    state.frame().position = at;
    if (at.IsNull()) {
        HandleRanOut();
        return;
    }
    // Walks down to the first real instruction and counts each container on the way. An empty
    // container is counted too, and Normalize then moves past it.
    while (at.container->content[at.index].op == Op::EnterContainer) {
        const Container* child = at.container->content[at.index].child;
        Count(*child);
        at = Normalize(Position{child, 0});
        state.frame().position = at;
        if (at.IsNull()) {
            HandleRanOut();
            return;
        }
    }
    // Recorded before the instruction runs: a jump compares its target with this place to see
    // which containers are newly entered.
    state.thread().previous = at;
    executing = at;
    jumped = false;
    Execute(at.container->content[at.index], at);
    // An instruction that moved the flow has set the position itself; advancing as well would skip
    // the first element of the target.
    if (!jumped) Advance();
}

void StoryMachine::Advance() {
    CallFrame& frame = state.frame();
    frame.position = Normalize(Position{frame.position.container, frame.position.index + 1});
    if (frame.position.IsNull()) HandleRanOut();
}

// Call stores the place to return to without normalizing it, so it may lie past the end of its
// container. If nothing follows there, this frame has run out too.
void StoryMachine::ResumeAfterPop() {
    CallFrame& frame = state.frame();
    frame.position = Normalize(frame.position);
    if (frame.position.IsNull()) HandleRanOut();
}

// May call itself again through ResumeAfterPop when the caller has nothing left either; each round
// removes a frame or a thread, so it comes to an end. In the last thread a tunnel or plain flow
// keeps its null position, which Continue then notices.
void StoryMachine::HandleRanOut() {
    // A function that runs out returns; a thread that runs out ends and its parent goes on.
    if (state.frame().kind == Kind::Function) {
        ReturnFromFunction(true);
    } else if (state.threads.size() > 1) {
        state.threads.pop_back();
        ResumeAfterPop();
    }
}

// Visits are counted before landing, from the last executed place. Only a target at element 0
// counts as entering at the start.
void StoryMachine::JumpTo(Position target) {
    const Position to = Normalize(target);
    VisitOnJump(state.thread().previous, to.container, to.index == 0);
    Land(to);
}

void StoryMachine::JumpToValue(Position target) {
    // A target held in a variable is entered afresh, even from inside it; only the
    // containers around it are counted as for any other jump.
    const Container* container = target.container;
    if (target.index != 0) {
        JumpTo(target);
        return;
    }
    // Counted here without a look at the flow's origin; the climb then begins at the parent, so
    // the container is not counted twice.
    Count(*container);
    VisitOnJump(state.thread().previous, container->parent, container->indexInParent == 0);
    Land(Normalize(target));
}

// Ends each kind of jump. Setting the flag keeps Step from advancing past the target.
void StoryMachine::Land(Position to) {
    state.frame().position = to;
    jumped = true;
    if (to.IsNull()) HandleRanOut();
}

// Acts when StartThread came before this divert. The current thread is copied, and the copy goes
// on top and takes the divert, while the original waits behind the divert until the copy ends.
void StoryMachine::ForkIfThreadStarts(Position at) {
    if (!state.forkOnNextDivert) return;
    state.forkOnNextDivert = false;
    if (state.threads.size() >= StoryLimits::MaxThreads) {
        Fail("more than " + std::to_string(StoryLimits::MaxThreads) + " threads at once");
        return;
    }
    StoryThread fork = state.thread();
    // Must be set before the push, after which the current frame is the one in the copy.
    state.frame().position = Position{at.container, at.index + 1};
    state.threads.push_back(std::move(fork));
}

// Reads the target through ReadVariable, so it may lie in a global, in a temporary variable or
// behind a pointer. On empty, the error has been reported and the caller has to give up the
// instruction.
std::optional<Position> StoryMachine::DivertTargetIn(const Instruction& instruction) {
    const Value target = ReadVariable(instruction.name, instruction.slot, Value());
    if (!target.Is(Value::Type::DivertTarget)) {
        Fail("variable '" + instruction.name + "' holds no divert target");
        return std::nullopt;
    }
    return target.AsDivertTarget().target;
}

// Leaves the place to return to in the calling frame, then pushes a new one and jumps. The push
// must come first because the jump writes to the current frame. With targetFromValue the target
// counts as entered afresh, as in JumpToValue.
void StoryMachine::Call(Kind kind, Position target, Position at, bool targetFromValue) {
    if (state.thread().frames.size() >= StoryLimits::MaxCallDepth) {
        Fail("more than " + std::to_string(StoryLimits::MaxCallDepth) +
             " nested tunnel and function calls");
        return;
    }
    state.frame().position = Position{at.container, at.index + 1};
    CallFrame frame(kind, Position{});
    // Remembers where the function's output begins, so that ReturnFromFunction can trim that part
    // alone.
    frame.outputStart = state.output.size();
    state.thread().frames.push_back(std::move(frame));
    if (targetFromValue) {
        JumpToValue(target);
    } else {
        JumpTo(target);
    }
}

void StoryMachine::ReturnFromFunction(bool implicit) {
    if (state.frame().kind != Kind::Function) {
        Fail("return outside a function");
        return;
    }
    // Needs the function's own frame, so it comes before the pop.
    state.output.TrimFunctionOutput(state.frame().outputStart);
    state.thread().frames.pop_back();
    // The current frame is now the caller's. If it is evaluating, it expects a result, and a
    // function that ran out has left none, so an empty value takes its place. An explicit return
    // adds nothing here.
    if (implicit && state.frame().evaluating) state.evaluationStack.emplace_back();
    jumped = true;
    ResumeAfterPop();
}

// The value on the stack tells where to go on: a divert target leads there instead of back, and
// another value means returning to the place after the call.
void StoryMachine::ReturnFromTunnel() {
    const Value next = Pop();
    if (state.frame().kind != Kind::Tunnel) {
        Fail("'->->' outside a tunnel");
        return;
    }
    state.thread().frames.pop_back();
    jumped = true;
    if (next.Is(Value::Type::DivertTarget)) {
        JumpToValue(next.AsDivertTarget().target);
    } else {
        ResumeAfterPop();
    }
}

// Ends the current thread with its open calls and lets the one below go on. In the last thread the
// flow stops for good reason, so CheckRanOut stays silent, and the choices offered so far remain.
void StoryMachine::Done() {
    jumped = true;
    if (state.threads.size() > 1) {
        state.threads.pop_back();
        ResumeAfterPop();
        return;
    }
    state.frame().position = Position{};
    state.stoppedSafely = true;
}

// Ends the whole story: unlike Done, it drops the other threads and the waiting choices.
void StoryMachine::End() {
    jumped = true;
    state.threads = {ThreadAt(Position{})};
    state.choices.clear();
    state.stoppedSafely = true;
}

// Climbs from the entered container outward and counts those that the flow was not in before. A
// jump from "a" to "b.c" counts "b.c" and "b", while a jump within "b" does not count "b" again.
// Containers marked CountAtStartOnly count whenever they are entered at their start, even from
// inside.
void StoryMachine::VisitOnJump(Position from, const Container* entered, bool atStart) {
    for (const Container* c = entered; c != nullptr; c = c->parent) {
        const bool wasInside = from.container != nullptr && c->Encloses(from.container);
        const bool startOnly = (c->flags & Container::CountAtStartOnly) != 0;
        if (startOnly ? atStart : !wasInside) Count(*c);
        // What lies around a container that already held the flow held it as well, so nothing
        // further out is newly entered.
        if (wasInside && !startOnly) break;
        // An outer container is entered at its start only if the path down to the target takes the
        // first element at each level.
        atStart = atStart && c->indexInParent == 0;
    }
}

// A negative slot marks a container that is not counted.
void StoryMachine::Count(const Container& container) {
    if (container.countSlot < 0) return;
    ++state.visitCounts[container.countSlot];
    state.lastVisitTurns[container.countSlot] = state.turnIndex;
}

int StoryMachine::VisitCountOf(const Container& container) const {
    return container.countSlot < 0 ? 0 : state.visitCounts[container.countSlot];
}

// --- executing --------------------------------------------------------------------------

void StoryMachine::Execute(const Instruction& instruction, Position at) {
    // The first switch of a chain: what it does not know goes on to ExecuteFlow, ExecuteCommand,
    // ExecuteCounting, ExecuteRandom and at last ExecuteList, which fails on the rest. A new
    // instruction needs a case in one of them.
    switch (instruction.op) {
        case Op::PushValue:
            // The same element is an operand within an evaluation and text outside it.
            if (state.frame().evaluating) {
                PushValue(instruction.value);
            } else {
                Print(instruction.value);
            }
            return;
        case Op::Glue:
            state.output.PushGlue();
            return;
        case Op::ReadVariable:
            state.evaluationStack.push_back(
                ReadVariable(instruction.name, instruction.slot, instruction.value));
            return;
        case Op::AssignGlobal: {
            Value value = Pop();
            // Without a slot the name is no declared global, so it is assigned as a temporary
            // variable, which may in turn point elsewhere.
            if (instruction.slot >= 0) {
                SetGlobal(instruction.slot, std::move(value));
            } else {
                AssignTemp(instruction.name, std::move(value));
            }
            return;
        }
        case Op::AssignTemp: {
            Value value = Pop();
            // A reassignment follows a pointer held in the variable; a first assignment stores the
            // value itself, so a parameter can receive a pointer.
            if (instruction.reassign) {
                AssignTemp(instruction.name, std::move(value));
            } else {
                state.frame().SetTemp(instruction.name, std::move(value));
            }
            return;
        }
        case Op::ChoicePoint:
            OfferChoice(instruction);
            return;
        case Op::LegacyTag:
            state.output.PushTag(instruction.name);
            return;
        case Op::CallNative: {
            const int arity = NativeOperations::Arity(instruction.native);
            if (static_cast<int>(state.evaluationStack.size()) < arity) {
                Fail("evaluation stack is empty");
                return;
            }
            // The operands are read in place, in the order they were pushed, and removed only
            // after Apply. With 7, 2, 3 on the stack, an addition sees 2 and 3 and leaves 7, 5.
            const Value* operands =
                state.evaluationStack.data() + state.evaluationStack.size() - arity;
            Value result;
            std::string error;
            if (!NativeOperations::Apply(instruction.native, operands, result, error)) {
                Fail(error);
                return;
            }
            state.evaluationStack.resize(state.evaluationStack.size() - arity);
            state.evaluationStack.push_back(std::move(result));
            return;
        }
        default:
            ExecuteFlow(instruction, at);
    }
}

void StoryMachine::ExecuteFlow(const Instruction& instruction, Position at) {
    switch (instruction.op) {
        case Op::Divert:
            // A condition that fails returns without a jump, so Step goes on with the next
            // element.
            if (instruction.conditional && !Pop().IsTruthy()) return;
            ForkIfThreadStarts(at);
            JumpTo(instruction.target);
            return;
        case Op::DivertToVariable: {
            if (instruction.conditional && !Pop().IsTruthy()) return;
            const std::optional<Position> target = DivertTargetIn(instruction);
            if (!target) return;
            ForkIfThreadStarts(at);
            JumpToValue(*target);
            return;
        }
        case Op::CallFunction:
            Call(Kind::Function, instruction.target, at);
            return;
        case Op::CallTunnel:
            Call(Kind::Tunnel, instruction.target, at);
            return;
        case Op::CallVariableFunction:
        case Op::CallVariableTunnel:
            if (const std::optional<Position> target = DivertTargetIn(instruction)) {
                Call(instruction.op == Op::CallVariableFunction ? Kind::Function : Kind::Tunnel,
                     *target, at, true);
            }
            return;
        case Op::CallExternal:
            // The game binds no functions: an external runs the story's own fallback.
            if (instruction.target.IsNull()) {
                Fail("missing function binding for external '" + instruction.name + "'");
            } else {
                Call(Kind::Function, instruction.target, at);
            }
            return;
        case Op::ReturnFromFunction:
            ReturnFromFunction(false);
            return;
        case Op::ReturnFromTunnel:
            ReturnFromTunnel();
            return;
        case Op::Done:
            Done();
            return;
        case Op::End:
            End();
            return;
        case Op::StartThread:
            // Nothing splits yet: the next divert taken makes the copy, in ForkIfThreadStarts.
            state.forkOnNextDivert = true;
            return;
        default:
            ExecuteCommand(instruction, at);
    }
}

void StoryMachine::ExecuteCommand(const Instruction& instruction, Position at) {
    CallFrame& frame = state.frame();
    switch (instruction.op) {
        case Op::BeginEvaluation:
            if (frame.evaluating) Fail("Already in expression evaluation?");
            frame.evaluating = true;
            return;
        case Op::EndEvaluation:
            frame.evaluating = false;
            return;
        case Op::Output:
            Print(Pop());
            return;
        case Op::Pop:
            Pop();
            return;
        case Op::Duplicate:
            if (state.evaluationStack.empty()) {
                Fail("evaluation stack is empty");
            } else {
                state.evaluationStack.push_back(state.evaluationStack.back());
            }
            return;
        case Op::BeginString:
            // Evaluation is switched off so that the elements up to EndString are printed, into
            // the string being captured instead of the line. EndString switches it on again and
            // pushes the result.
            state.output.BeginString();
            frame.evaluating = false;
            return;
        case Op::EndString: {
            std::string text;
            // The choice tags handed in here wait until OfferChoice takes them.
            state.output.EndString(text, state.choiceTags);
            frame.evaluating = true;
            state.evaluationStack.emplace_back(std::move(text));
            return;
        }
        case Op::BeginTag:
            state.output.BeginTag();
            return;
        case Op::EndTag:
            state.output.EndTag();
            return;
        case Op::NoOp:
            return;
        default:
            ExecuteCounting(instruction, at);
    }
}

void StoryMachine::ExecuteCounting(const Instruction& instruction, Position at) {
    switch (instruction.op) {
        case Op::ReadCount: {
            const Container& target = *instruction.target.container;
            // Having a slot is not enough: the loader also counts some containers without this
            // flag, and those still fail here.
            if (!(target.flags & Container::CountVisits)) {
                Fail("Read count for target (" + target.path + ") unknown.");
                return;
            }
            state.evaluationStack.emplace_back(VisitCountOf(target));
            return;
        }
        case Op::Visit:
            // Counts from zero: on the first visit of a counted container the value is 0. The
            // entry has been counted before this instruction runs.
            state.evaluationStack.emplace_back(VisitCountOf(*at.container) - 1);
            return;
        case Op::Turn:
            state.evaluationStack.emplace_back(state.turnIndex);
            return;
        case Op::TurnsSince:
        case Op::ReadCountOf: {
            const Value target = Pop();
            if (!target.Is(Value::Type::DivertTarget)) {
                Fail("expected a divert target");
                return;
            }
            const Container& container = *target.AsDivertTarget().target.container;
            if (instruction.op == Op::ReadCountOf) {
                state.evaluationStack.emplace_back(VisitCountOf(container));
                return;
            }
            // The flag also ensures a valid slot, since the loader gives one to each container
            // that carries it.
            if (!(container.flags & Container::CountTurns)) {
                Fail("TURNS_SINCE() for target (" + container.path + ") unknown.");
                return;
            }
            // A container last visited on turn 3 gives 2 on turn 5 and 0 on turn 3 itself; one not
            // visited yet gives -1.
            const int last = state.lastVisitTurns[container.countSlot];
            state.evaluationStack.emplace_back(last < 0 ? std::int64_t{-1}
                                                        : std::int64_t{state.turnIndex} - last);
            return;
        }
        case Op::ChoiceCount:
            state.evaluationStack.emplace_back(static_cast<int>(state.choices.size()));
            return;
        case Op::Shuffle: {
            // Operands come off in reverse order: the count was pushed last. A failed PopInt gives
            // 0, and a count of 0 must not reach the division in ShuffledIndex.
            const std::int64_t count = PopInt();
            const std::int64_t loop = PopInt();
            if (failed || count <= 0) return;
            // Compiled shuffles count their own elements; a count beyond any story's is broken.
            if (count > static_cast<std::int64_t>(StoryLimits::MaxEvaluationStack)) {
                Fail("a shuffle of " + std::to_string(count) + " elements");
                return;
            }
            state.evaluationStack.emplace_back(ShuffledIndex(*at.container, count, loop));
            return;
        }
        default:
            ExecuteRandom(instruction);
    }
}

// Finds the element for this visit without stored state: the order of the whole pass is drawn
// again from the same seed. With a count of 3, loop 4 is the second place of the second pass, so
// two draws are made and the second one counts.
std::int64_t StoryMachine::ShuffledIndex(const Container& sequence, std::int64_t count,
                                         std::int64_t loop) const {
    // Seeded by the sequence's path, so each shuffle has its own order, new on each pass.
    const std::string& path = sequence.path;
    const std::int64_t hash = std::accumulate(
        path.begin(), path.end(), std::int64_t{0},
        [](std::int64_t sum, char c) { return sum + static_cast<unsigned char>(c); });
    // Wraps around rather than overflowing for counts no real story reaches.
    ParkMillerRandom random(static_cast<std::int64_t>(static_cast<std::uint64_t>(hash) +
                                                      static_cast<std::uint64_t>(loop / count) +
                                                      static_cast<std::uint64_t>(state.storySeed)));
    std::vector<std::int64_t> remaining(static_cast<std::size_t>(count));
    std::iota(remaining.begin(), remaining.end(), 0);
    std::int64_t chosen = 0;
    for (std::int64_t i = 0; i <= loop % count; ++i) {
        const auto pick = static_cast<std::size_t>(random.Next()) % remaining.size();
        chosen = remaining[pick];
        // A drawn index leaves the list, so no element repeats within a pass.
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return chosen;
}

// The last number drawn feeds the next seed, so the whole random sequence lives in two fields of
// the state. A restored snapshot therefore draws the same numbers again.
int StoryMachine::DrawRandom() {
    state.previousRandom =
        ParkMillerRandom(std::int64_t{state.storySeed} + state.previousRandom).Next();
    return state.previousRandom;
}

void StoryMachine::ExecuteRandom(const Instruction& instruction) {
    switch (instruction.op) {
        case Op::Random: {
            const std::int64_t max = PopInt();
            const std::int64_t min = PopInt();
            if (failed) return;
            if (max < min) {
                Fail("RANDOM was called with minimum as " + std::to_string(min) +
                     " and maximum as " + std::to_string(max) + ". The maximum must be larger");
                return;
            }
            // Wider ranges lose precision in the reference player, which refuses them too.
            constexpr std::uint64_t LargestRange = (std::uint64_t{1} << 53) - 1;
            // Subtracted as unsigned numbers, because the distance between a very low minimum and
            // a very high maximum does not fit a signed one.
            const std::uint64_t span =
                static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
            if (span >= LargestRange) {
                Fail(
                    "RANDOM was called with a range that exceeds the size that ink numbers can "
                    "use.");
                return;
            }
            // Both ends are included: for 1 to 6 the span is 5, the remainder by 6 lies in 0 to 5,
            // and adding 1 gives 1 to 6.
            state.evaluationStack.emplace_back(
                min + static_cast<std::int64_t>(DrawRandom() % (span + 1)));
            return;
        }
        case Op::SeedRandom:
            state.storySeed = static_cast<int>(PopInt());
            // Clearing the last number makes the same seed start the same sequence. The empty
            // value pushed below is the call's result.
            state.previousRandom = 0;
            state.evaluationStack.emplace_back();
            return;
        default:
            ExecuteList(instruction);
    }
}

void StoryMachine::ExecuteList(const Instruction& instruction) {
    switch (instruction.op) {
        case Op::ListFromInt: {
            const std::int64_t value = PopInt();
            const std::string name = Pop().ToText();
            const ListCatalog::Origin* origin = program.lists.FindOrigin(name);
            if (origin == nullptr) {
                Fail("Failed to find LIST called " + name);
                return;
            }
            // A number that does not fit an int matches no item; comparing it after the cast keeps
            // a cut-off number from matching by chance.
            const ListCatalog::Item* item = value == static_cast<int>(value)
                                                ? origin->ItemWithValue(static_cast<int>(value))
                                                : nullptr;
            ListValue list = item ? ListValue(item) : ListValue();
            // The origin is added even when no item matched, so the empty list still knows which
            // list it belongs to.
            list.AddOrigin(origin);
            state.evaluationStack.emplace_back(std::move(list));
            return;
        }
        case Op::ListRange: {
            const Value max = Pop();
            const Value min = Pop();
            const Value source = Pop();
            if (!source.Is(Value::Type::List)) {
                Fail("LIST_RANGE needs a list");
                return;
            }
            state.evaluationStack.emplace_back(ListRange(source.AsList(), min, max));
            return;
        }
        case Op::ListRandom: {
            const Value source = Pop();
            if (!source.Is(Value::Type::List)) {
                Fail("LIST_RANDOM needs a list");
                return;
            }
            const auto& items = source.AsList().items();
            if (items.empty()) {
                // An empty list is its own result and uses up no random number.
                state.evaluationStack.push_back(source);
                return;
            }
            state.evaluationStack.emplace_back(
                ListValue(items[static_cast<std::size_t>(DrawRandom()) % items.size()]));
            return;
        }
        default:
            Fail("unexpected instruction");
    }
}

// Keeps the items whose value lies between the bounds, both included. With values 1, 2, 3 and 5, a
// minimum of 2 and a maximum given as a list of 1 and 3, the items 2 and 3 remain. The origins are
// copied even if nothing remains.
ListValue StoryMachine::ListRange(const ListValue& source, const Value& min, const Value& max) {
    // A bound is an int, or a list standing for its lowest (min) or highest (max) value.
    const auto bound = [](const Value& v, bool upper) -> std::int64_t {
        // A bound that is neither a list nor an int counts as 0, as does an empty list.
        if (!v.Is(Value::Type::List)) return v.Is(Value::Type::Int) ? v.AsInt() : 0;
        const ListValue& list = v.AsList();
        if (list.empty()) return 0;
        return upper ? list.MaxItem()->value : list.MinItem()->value;
    };
    const std::int64_t low = bound(min, false);
    const std::int64_t high = bound(max, true);
    ListValue result;
    for (const ListCatalog::Item* item : source.items()) {
        if (item->value >= low && item->value <= high) result.Add(item);
    }
    for (const auto* origin : source.origins()) result.AddOrigin(origin);
    return result;
}

// --- values, output and variables -------------------------------------------------------

void StoryMachine::PushValue(const Value& value) {
    // A negative context means that the pointer is not tied to a frame yet; that happens now,
    // while the frame holding the variable is the current one.
    if (value.Is(Value::Type::VariablePointer) && value.AsPointer().contextIndex < 0) {
        state.evaluationStack.push_back(BindPointer(value.AsPointer()));
    } else {
        state.evaluationStack.push_back(value);
    }
}

// Context 0 stands for a global, and a higher number for a frame of the thread, counted from 1.
// With three frames, a temporary variable of the current one gets 3, which FrameOf turns into
// index 2.
Value StoryMachine::BindPointer(const Value::VariablePointer& pointer) const {
    if (program.GlobalSlot(pointer.name) >= 0)
        return Value(Value::VariablePointer{pointer.name, 0});
    const Value* temp = state.frame().FindTemp(pointer.name);
    // A variable that holds a pointer itself hands that on, so passing a reference through several
    // calls builds no chain.
    if (temp != nullptr && temp->Is(Value::Type::VariablePointer)) return *temp;
    return Value(
        Value::VariablePointer{pointer.name, static_cast<int>(state.thread().frames.size())});
}

// On an empty stack this reports the error and returns an empty value, so callers can go on to
// their own checks.
Value StoryMachine::Pop() {
    if (state.evaluationStack.empty()) {
        Fail("evaluation stack is empty");
        return Value();
    }
    Value value = std::move(state.evaluationStack.back());
    state.evaluationStack.pop_back();
    return value;
}

// Cuts floats toward zero, 2.9 to 2 and -2.9 to -2. A value that is no number gives 0 after an
// error, so callers for whom 0 means something must look at the failed flag.
std::int64_t StoryMachine::PopInt() {
    const Value value = Pop();
    if (value.Is(Value::Type::Int)) return value.AsInt();
    if (value.Is(Value::Type::Float)) {
        if (std::optional<std::int64_t> whole =
                NativeOperations::WholeNumber(std::trunc(value.AsFloat()))) {
            return *whole;
        }
        if (!failed) Fail("expected an integer, got " + value.ToText());
        return 0;
    }
    if (value.Is(Value::Type::Bool)) return value.AsBool() ? 1 : 0;
    // An empty stack was already reported by Pop; the check avoids a second message for the same
    // fault.
    if (!failed) Fail("expected a number");
    return 0;
}

void StoryMachine::Print(const Value& value) {
    // A function without a result leaves an empty value, which must print nothing.
    if (value.Is(Value::Type::Void)) return;
    if (value.Is(Value::Type::String)) {
        PrintLines(value.AsString());
    } else {
        PrintLines(value.ToText());
    }
}

// Hands each newline on as a piece of its own: "a\n\nb" becomes "a", "\n", "\n" and "b". No empty
// piece arises between two newlines or after the last.
void StoryMachine::PrintLines(const std::string& text) {
    if (text.find('\n') == std::string::npos || text == "\n") {
        PrintText(text);
        return;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        const auto newline = text.find('\n', start);
        if (newline == std::string::npos) {
            PrintText(text.substr(start));
            break;
        }
        if (newline > start) PrintText(text.substr(start, newline - start));
        PrintText("\n");
        start = newline + 1;
    }
}

void StoryMachine::PrintText(const std::string& text) {
    const CallFrame& frame = state.frame();
    const bool functionPrintedNothing = frame.kind == Kind::Function && !frame.printedText;
    if (!state.output.PushText(text, functionPrintedNothing)) return;
    auto& frames = state.thread().frames;
    // Text printed by an inner function is output of the functions around it too, so they are
    // marked up to the first frame that is not a function.
    for (auto f = frames.rbegin(); f != frames.rend() && f->kind == Kind::Function; ++f) {
        f->printedText = true;
    }
}

// Looks in a fixed order: global, list item, temporary variable. A missing name is only a warning,
// and the story goes on with 0.
Value StoryMachine::ReadVariable(const std::string& name, int slot, const Value& listItem) {
    if (slot >= 0) return Dereference(state.globals[slot]);
    if (!listItem.Is(Value::Type::Void)) return listItem;
    if (const Value* temp = state.frame().FindTemp(name)) return Dereference(*temp);
    Warn("Variable not found: '" + name + "'. Using default value of 0 (false)");
    return Value(0);
}

// Gives null for pointers to globals, for pointers not bound yet, and for frame numbers beyond the
// frames now in the thread.
CallFrame* StoryMachine::FrameOf(const Value::VariablePointer& pointer) {
    auto& frames = state.thread().frames;
    if (pointer.contextIndex <= 0) return nullptr;
    const auto index = static_cast<std::size_t>(pointer.contextIndex) - 1;
    return index < frames.size() ? &frames[index] : nullptr;
}

// Follows one step, which is enough for temporary variables because BindPointer passes a held
// pointer on instead of pointing at it. A target that no longer exists gives an empty value.
Value StoryMachine::Dereference(const Value& value) {
    if (!value.Is(Value::Type::VariablePointer)) return value;
    const Value::VariablePointer& pointer = value.AsPointer();
    if (pointer.contextIndex == 0) {
        const int slot = program.GlobalSlot(pointer.name);
        return slot < 0 ? Value() : state.globals[slot];
    }
    const CallFrame* frame = FrameOf(pointer);
    const Value* temp = frame ? frame->FindTemp(pointer.name) : nullptr;
    return temp ? *temp : Value();
}

void StoryMachine::AssignTemp(const std::string& name, Value value) {
    const Value* held = state.frame().FindTemp(name);
    if (held == nullptr || !held->Is(Value::Type::VariablePointer)) {
        state.frame().SetTemp(name, std::move(value));
        return;
    }
    // Copied because the held value lies in a frame's variables, which the assignment below may
    // change.
    const Value::VariablePointer pointer = held->AsPointer();
    if (pointer.contextIndex == 0) {
        SetGlobal(program.GlobalSlot(pointer.name), std::move(value));
    } else if (CallFrame* frame = FrameOf(pointer)) {
        frame->SetTemp(pointer.name, std::move(value));
    }
}

// Records a slot once, however often it changes, and not at all when the new value equals the old
// one. A negative slot, from a pointer to an unknown global, is ignored.
void StoryMachine::SetGlobal(int slot, Value value) {
    if (slot < 0) return;
    if (state.globals[slot] == value) return;
    state.globals[slot] = std::move(value);
    if (std::find(state.changedGlobals.begin(), state.changedGlobals.end(), slot) ==
        state.changedGlobals.end()) {
        state.changedGlobals.push_back(slot);
    }
}

// --- choices ----------------------------------------------------------------------------

void StoryMachine::OfferChoice(const Instruction& instruction) {
    // The operands come off in reverse order: condition, choice-only text, start text. They are
    // popped even when the condition fails, or they would stay on the stack for the next
    // instruction.
    const int flags = instruction.flags;
    bool offered = true;
    if (flags & HasCondition) offered = Pop().IsTruthy();
    std::string choiceOnly;
    std::string start;
    if (flags & HasChoiceOnlyContent) choiceOnly = Pop().ToText();
    if (flags & HasStartContent) start = Pop().ToText();
    std::vector<std::string> tags = std::move(state.choiceTags);
    // The tags are taken before the choice can be refused, so those of a refused choice do not
    // pass to the next one.
    state.choiceTags.clear();
    // A once-only choice is used up when its target container has been visited.
    if ((flags & OnceOnly) && VisitCountOf(*instruction.target.container) > 0) offered = false;
    if (!offered) return;
    PendingChoice choice;
    // A start text "Hello " and a choice-only text "back!" show as "Hello back!".
    choice.text = TrimSpaces(start + choiceOnly);
    choice.tags = std::move(tags);
    choice.target = instruction.target;
    choice.invisibleDefault = (flags & IsInvisibleDefault) != 0;
    // The copy keeps the frames and temporary variables as they are now, and FollowChoice resumes
    // from it even if this thread has ended since.
    choice.thread = state.thread();
    state.choices.push_back(std::move(choice));
}

}  // namespace satchel::story
