/*
 * Plays a loaded story through a StoryMachine and keeps copies of the current tags and visible
 * choices for the caller. The constructor loads the program, builds the machine on it and starts
 * it; Continue() then runs one line, refreshes the choices and tells observers about changed
 * globals. Calls that may throw go through Guarded(), which reports the exception and marks the
 * machine as failed. A missing machine counts as failed too, so hasError() has to be asked before
 * the machine is used to run the story.
 */
#include "engine/story/Story.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/story/StateSerializer.h"
#include "engine/story/StoryLimits.h"
#include "engine/story/StoryLoader.h"
#include "engine/story/StoryMachine.h"

namespace satchel::story {

Story::Story(const std::string& jsonText, ErrorHandler handler)
    : errorHandler(std::make_unique<ErrorHandler>(std::move(handler))) {
    Guarded([&] {
        std::string error;
        program = StoryLoader::Load(jsonText, error);
        if (!program) {
            Report("story error: " + error);
            return;
        }
        // The reporter holds the raw pointer to the heap-allocated handler, so the handler may be
        // exchanged through that pointer but the object itself must stay in place.
        machine = std::make_unique<StoryMachine>(
            *program, [handler = errorHandler.get()](const std::string& line, bool) {
                Report(handler, line);
            });
        // Runs after `machine` is assigned, so that an exception in here finds a machine to mark
        // as failed.
        machine->Start();
    });
}

// Defined here because destroying or moving the unique_ptr members needs the complete StoryMachine
// and StoryProgram types, which the header only declares.
Story::~Story() = default;
Story::Story(Story&&) noexcept = default;
Story& Story::operator=(Story&&) noexcept = default;

void Story::Report(const ErrorHandler* handler, const std::string& line) {
    if (handler != nullptr && *handler) {
        (*handler)(line);
    } else {
        std::cerr << line << '\n';
    }
}

// Usable from const methods because `machine` is a pointer: its target can be marked as failed
// even when the Story is const.
template <typename Action>
void Story::Guarded(Action&& action) const {
    try {
        action();
    } catch (const std::exception& e) {
        if (machine) machine->failed = true;
        Report(std::string("story error: ") + e.what());
    }
}

bool Story::hasError() const {
    return !machine || machine->failed;
}

void Story::SetErrorHandler(ErrorHandler handler) {
    // The handler is null in a Story that was moved from. Otherwise the assignment below replaces
    // its content in place, and the machine's reporter follows along.
    if (!errorHandler) errorHandler = std::make_unique<ErrorHandler>();
    *errorHandler = std::move(handler);
}

bool Story::canContinue() const {
    return !hasError() && machine->CanContinue();
}

std::string Story::Continue() {
    std::string text;
    if (!canContinue()) {
        Report("story error: Can't continue - should check canContinue before calling Continue");
        return text;
    }
    Guarded([&] {
        // The text is stored before observers run, so an observer that throws marks the story as
        // failed but the line is still returned.
        text = machine->Continue(tags);
        RefreshChoices();
        NotifyObservers();
    });
    return text;
}

void Story::RefreshChoices() {
    choices.clear();
    for (const PendingChoice& pending : machine->state.choices) {
        if (pending.invisibleDefault) continue;
        // The index counts visible choices: with A, a fallback and B pending, A gets 0 and B gets
        // 1.
        choices.push_back(Choice{pending.text, static_cast<int>(choices.size()), pending.tags});
    }
}

void Story::NotifyObservers() {
    std::vector<int> changed;
    // Takes the list away before calling anyone, since an observer may call SetVariable(), which
    // comes back into this method and must not disturb the loop.
    changed.swap(machine->state.changedGlobals);
    for (const int slot : changed) {
        const std::string& name = program->globalNames[slot];
        const auto found = observers.find(name);
        if (found == observers.end()) continue;
        for (const VariableObserver& observer : found->second)
            observer(name, machine->state.globals[slot]);
    }
}

void Story::ChooseChoiceIndex(int index) {
    if (hasError()) return;
    Guarded([&] {
        // Negative numbers are refused before the cast, which would turn -1 into a huge index. A
        // bad index is reported but leaves the choices in place and the story running.
        if (index < 0 || !machine->Choose(static_cast<std::size_t>(index))) {
            Report("story error: choice out of range: " + std::to_string(index) + " (" +
                   std::to_string(choices.size()) + " choices)");
            return;
        }
        choices.clear();
        tags.clear();
    });
}

Value Story::GetVariable(const std::string& name) const {
    const int slot = program ? program->GlobalSlot(name) : -1;
    if (slot < 0) {
        Report("story warning: no global variable '" + name + "'");
        return Value();
    }
    return machine->state.globals[slot];
}

bool Story::SetVariable(const std::string& name, const Value& value) {
    const int slot = program ? program->GlobalSlot(name) : -1;
    if (slot < 0) {
        Report("story warning: no global variable '" + name + "'");
        return false;
    }
    Guarded([&] {
        machine->SetGlobal(slot, value);
        // Observers hear of the change right away and not at the next Continue().
        NotifyObservers();
    });
    return true;
}

void Story::ObserveVariable(const std::string& name, VariableObserver observer) {
    // The name is not checked; observers of one variable are called in the order they were added.
    observers[name].push_back(std::move(observer));
}

int Story::VisitCount(const std::string& path) const {
    Position target;
    if (!program || !program->Resolve(path, program->root, target) || target.index != 0) {
        Report("story warning: no container at path '" + path + "'");
        return 0;
    }
    return machine->VisitCountOf(*target.container);
}

void Story::SeedRandom(int seed) {
    if (!machine) return;
    machine->state.storySeed = seed;
    machine->state.previousRandom = 0;
}

std::string Story::SaveState() const {
    std::string saved;
    if (!machine) return saved;
    Guarded([&] {
        // The replace mode writes a substitute character for invalid UTF-8, where the default mode
        // would throw and the save would be lost.
        saved = StateSerializer(*program)
                    .Write(machine->state)
                    .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    });
    return saved;
}

bool Story::LoadState(const std::string& jsonText) {
    if (!machine) {
        Report("story error: cannot load saved state: the story itself did not load");
        return false;
    }
    // With exceptions turned off, bad input comes back as a discarded value, which the next line
    // turns into a message.
    const nlohmann::json saved = nlohmann::json::parse(jsonText, nullptr, false);
    std::string error = saved.is_discarded() ? "not JSON" : "";
    // Depth is checked before Read() starts to decode the document.
    if (error.empty() && StoryLimits::NestingOf(saved) > StoryLimits::MaxNesting) {
        error = "nested more than " + std::to_string(StoryLimits::MaxNesting) + " levels deep";
    }
    StoryState state;
    if (error.empty() && StateSerializer(*program).Read(saved, state, error)) {
        machine->state = std::move(state);
        // A good save also revives a story that failed while running.
        machine->failed = false;
        // Tags and choices are copies, so they are rebuilt from the loaded state. Observers are
        // not called here.
        tags = machine->state.output.Tags();
        RefreshChoices();
        return true;
    }
    Report("story error: cannot load saved state: " + error);
    return false;
}

}  // namespace satchel::story
