#pragma once
// A compiled ink story (the JSON the ink compiler writes), played line by line.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/story/Choice.h"
#include "engine/story/Value.h"

namespace satchel::story {

class StoryMachine;
class StoryProgram;

/// A running story. Nothing here throws: a story that cannot run reports one line through the
/// error handler and then reads as failed (`hasError()`), with nothing left to continue.
class Story {
public:
    /// Receives each error or warning line ("story error: ..." / "story warning: ...").
    using ErrorHandler = std::function<void(const std::string& line)>;
    /// Called with a global variable's name and new value after a change.
    using VariableObserver = std::function<void(const std::string& name, const Value& value)>;

    /// Loads the story from compiled JSON; problems go to `errorHandler` (default: stderr).
    explicit Story(const std::string& jsonText, ErrorHandler errorHandler = {});
    ~Story();
    Story(Story&&) noexcept;
    Story& operator=(Story&&) noexcept;

    /// True while Continue() has a line to give.
    bool canContinue() const;
    /// Runs to the end of the next line and returns it (with its newline, as the story ends it).
    std::string Continue();
    /// The tags of the line Continue() returned last.
    const std::vector<std::string>& currentTags() const { return tags; }
    /// The choices waiting once canContinue is false.
    const std::vector<Choice>& currentChoices() const { return choices; }
    /// Takes the choice with that index; the next Continue() goes on from there.
    void ChooseChoiceIndex(int index);

    /// A global variable's value; void (and a warning) when there is no such global.
    Value GetVariable(const std::string& name) const;
    /// Sets a global variable; false (and a warning) when there is no such global.
    bool SetVariable(const std::string& name, const Value& value);
    /// Calls `observer` whenever that global changes.
    void ObserveVariable(const std::string& name, VariableObserver observer);
    /// How many times the container at that path (e.g. "knot" or "knot.stitch") was visited.
    int VisitCount(const std::string& path) const;
    /// Restarts the random draws (RANDOM, shuffles) from that seed; the default seed is 0.
    void SeedRandom(int seed);

    /// The whole state as JSON text.
    std::string SaveState() const;
    /// Replaces the state with one SaveState() wrote; false (state unchanged) when it is broken.
    bool LoadState(const std::string& jsonText);

    /// True once the story failed to load or hit an error while running.
    bool hasError() const;
    /// Routes the error and warning lines somewhere else, e.g. to the game's log.
    void SetErrorHandler(ErrorHandler errorHandler);

private:
    static void Report(const ErrorHandler* handler, const std::string& line);
    void Report(const std::string& line) const { Report(errorHandler.get(), line); }
    void RefreshChoices();
    void NotifyObservers();
    template <typename Action>
    void Guarded(Action&& action) const;

    // On the heap, so that the machine's reporter keeps pointing at it when a Story moves.
    std::unique_ptr<ErrorHandler> errorHandler;
    std::unique_ptr<StoryProgram> program;
    /// Null when the story did not load.
    std::unique_ptr<StoryMachine> machine;
    std::vector<std::string> tags;
    std::vector<Choice> choices;
    std::map<std::string, std::vector<VariableObserver>> observers;
};

}  // namespace satchel::story
