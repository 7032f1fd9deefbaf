#pragma once
// Runs a loaded story: steps through its content, builds lines and choices.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/story/StoryProgram.h"
#include "engine/story/StoryState.h"

namespace satchel::story {

/// The interpreter behind Story: one state, one program, and the rules that move between them.
class StoryMachine {
public:
    /// Receives each error or warning line; `isError` tells which.
    using Reporter = std::function<void(const std::string& line, bool isError)>;

    StoryMachine(const StoryProgram& program, Reporter reporter);

    /// Runs the global declarations and stands at the start of the story.
    void Start();
    /// True while there is content to run and nothing has failed.
    bool CanContinue() const { return !failed && !state.frame().position.IsNull(); }
    /// Runs to the end of the next line and returns its text; its tags go to `tags`.
    std::string Continue(std::vector<std::string>& tags);
    /// Follows the visible choice with that index; false when there is none.
    bool Choose(std::size_t visibleIndex);
    /// Reports an error: the story stops.
    void Fail(const std::string& message);
    /// Reports a warning: the story goes on.
    void Warn(const std::string& message);

    /// Sets a global, noting it as changed when the value differs.
    void SetGlobal(int slot, Value value);
    /// The visit count of a counted container.
    int VisitCountOf(const Container& container) const;

    StoryState state;
    bool failed = false;

private:
    struct Snapshot {
        StoryState state;
        std::string text;
        std::size_t tagCount = 0;
    };

    Snapshot TakeSnapshot();
    bool WithinBounds(std::int64_t steps, std::chrono::steady_clock::time_point started);
    enum class Lookahead { Keep, Discard, Restore };

    void Step();
    void Execute(const Instruction& instruction, Position at);
    void ExecuteFlow(const Instruction& instruction, Position at);
    void ExecuteCommand(const Instruction& instruction, Position at);
    void ExecuteCounting(const Instruction& instruction, Position at);
    void ExecuteRandom(const Instruction& instruction);
    void ExecuteList(const Instruction& instruction);
    std::int64_t ShuffledIndex(const Container& sequence, std::int64_t count,
                               std::int64_t loop) const;
    int DrawRandom();
    static ListValue ListRange(const ListValue& source, const Value& min, const Value& max);

    void Advance();
    void ResumeAfterPop();
    void HandleRanOut();
    void JumpTo(Position target);
    void JumpToValue(Position target);
    void Land(Position to);
    void ForkIfThreadStarts(Position at);
    void Call(CallFrame::Kind kind, Position target, Position at, bool targetFromValue = false);
    std::optional<Position> DivertTargetIn(const Instruction& instruction);
    void ReturnFromFunction(bool implicit);
    void ReturnFromTunnel();
    void Done();
    void End();
    void VisitOnJump(Position from, const Container* entered, bool atStart);
    void Count(const Container& container);
    static Position Normalize(Position position);

    void Print(const Value& value);
    void PrintLines(const std::string& text);
    void PrintText(const std::string& text);
    void PushValue(const Value& value);
    Value Pop();
    std::int64_t PopInt();

    Value ReadVariable(const std::string& name, int slot, const Value& listItem);
    Value Dereference(const Value& value);
    CallFrame* FrameOf(const Value::VariablePointer& pointer);
    void AssignTemp(const std::string& name, Value value);
    Value BindPointer(const Value::VariablePointer& pointer) const;

    void OfferChoice(const Instruction& instruction);
    void FollowChoice(PendingChoice choice, bool nextTurn);
    bool FollowDefaultChoice();
    bool HasVisibleChoice() const;

    Lookahead Compare(const Snapshot& snapshot) const;
    void CheckRanOut();
    std::string Where() const;

    const StoryProgram& program;
    Reporter reporter;
    Position executing;
    bool jumped = false;
};

}  // namespace satchel::story
