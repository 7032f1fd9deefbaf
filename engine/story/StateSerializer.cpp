/*
 * Turns a StoryState into JSON and back, replacing pointers and slot numbers with names that the
 * loaded story can look up again: container paths for positions and counts, variable names for
 * globals. The Write helpers mirror the Read helpers, so a key or its form has to change on both
 * sides. The reading helpers throw when something does not fit, and Read() turns that into a false
 * result with a reason. It fills a fresh state and hands it over at the very end, so a failed read
 * leaves the caller's state as it was.
 */
#include "engine/story/StateSerializer.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/story/StoryProgram.h"
#include "engine/story/ValueCodec.h"

namespace satchel::story {

namespace {

using json = nlohmann::json;
using ItemKind = OutputStream::Item::Kind;

constexpr const char* FormatName = "satchel story state";
// Read() accepts this number alone, so a changed layout needs a new number for older saves to be
// turned away.
constexpr int FormatVersion = 1;
// Counts and turns a saved state may hold, far below where counting on would overflow.
constexpr std::int64_t MaxCount = 1 << 30;

// These words are part of the saved format and have to match the ones KindNamed() knows.
const char* KindName(CallFrame::Kind kind) {
    switch (kind) {
        case CallFrame::Kind::Flow:
            return "flow";
        case CallFrame::Kind::Tunnel:
            return "tunnel";
        case CallFrame::Kind::Function:
            return "function";
    }
    return "flow";
}

CallFrame::Kind KindNamed(const std::string& name) {
    if (name == "flow") return CallFrame::Kind::Flow;
    if (name == "tunnel") return CallFrame::Kind::Tunnel;
    if (name == "function") return CallFrame::Kind::Function;
    throw std::runtime_error("unknown frame kind '" + name + "'");
}

// Indexed by the numeric value of Item::Kind, so the order must follow the enum: BeginTag is 3 and
// is written as "#", EndTag is 4 and is written as "/#".
const char* const ItemKindNames[] = {"text", "newline", "glue", "#", "/#", "str", "tag"};

ItemKind ItemKindNamed(const std::string& name) {
    // The bound is the length of ItemKindNames; a new kind needs both raised, or its saved pieces
    // are refused as unknown.
    for (int i = 0; i < 7; ++i) {
        if (name == ItemKindNames[i]) return static_cast<ItemKind>(i);
    }
    throw std::runtime_error("unknown output piece '" + name + "'");
}

}  // namespace

json StateSerializer::WritePosition(Position position) const {
    // A stopped flow has no container to name, so it is saved as JSON null, which ReadPosition()
    // turns back into an empty Position.
    if (position.IsNull()) return nullptr;
    return {{"container", position.container->path}, {"index", position.index}};
}

Position StateSerializer::ReadPosition(const json& value) const {
    if (value.is_null()) return Position{};
    const std::string path = value.at("container").get<std::string>();
    Position container;
    // The path has to lead to a container itself; a result with a nonzero index points at an
    // element inside one and is refused.
    if (!program.Resolve(path, program.root, container) || container.index != 0) {
        throw std::runtime_error("no container at '" + path + "'");
    }
    const int index = ValueCodec::Int(value.at("index"), "an index");
    // An index equal to the size is valid and means just past the last element: with 3 elements, 0
    // to 3 are accepted and 4 is not.
    if (index < 0 || index > static_cast<int>(container.container->content.size())) {
        throw std::runtime_error("no element " + std::to_string(index) + " in '" + path + "'");
    }
    return Position{container.container, index};
}

Value StateSerializer::ReadValue(const json& value) const {
    std::string error;
    std::optional<Value> decoded = ValueCodec::Decode(value, program, program.root, error);
    // When decoding fails without a message, an excerpt of the value itself serves as the reason.
    if (!decoded)
        throw std::runtime_error(error.empty() ? "not a value: " + ValueCodec::Excerpt(value)
                                               : error);
    return std::move(*decoded);
}

json StateSerializer::WriteThread(const StoryThread& thread) const {
    json frames = json::array();
    for (const CallFrame& frame : thread.frames) {
        // Temporaries are saved as an array of [name, value] pairs, which keeps their order; a
        // JSON object would not promise that.
        json temps = json::array();
        for (const auto& [name, value] : frame.temps)
            temps.push_back({name, ValueCodec::Encode(value)});
        frames.push_back({{"kind", KindName(frame.kind)},
                          {"position", WritePosition(frame.position)},
                          {"evaluating", frame.evaluating},
                          {"outputStart", frame.outputStart},
                          {"printedText", frame.printedText},
                          {"temps", temps}});
    }
    return {{"previous", WritePosition(thread.previous)}, {"frames", frames}};
}

StoryThread StateSerializer::ReadThread(const json& value) const {
    StoryThread thread;
    // A missing key makes at() throw, so an incomplete thread is refused rather than filled with
    // defaults.
    thread.previous = ReadPosition(value.at("previous"));
    for (const json& saved : value.at("frames")) {
        CallFrame frame(KindNamed(saved.at("kind").get<std::string>()),
                        ReadPosition(saved.at("position")));
        frame.evaluating = saved.at("evaluating").get<bool>();
        // Here the number only has to be non-negative; Read() compares the frames of the state's
        // threads with the output's size once the output is restored.
        frame.outputStart = static_cast<std::size_t>(ValueCodec::WholeNumber(
            saved.at("outputStart"), 0, std::numeric_limits<std::int64_t>::max(), "outputStart"));
        frame.printedText = saved.at("printedText").get<bool>();
        for (const json& temp : saved.at("temps")) {
            frame.temps.emplace_back(temp.at(0).get<std::string>(), ReadValue(temp.at(1)));
        }
        thread.frames.push_back(std::move(frame));
    }
    if (thread.frames.empty()) throw std::runtime_error("a thread without frames");
    return thread;
}

// Leaves out slots that still hold `unset`, so the table lists just the containers that matter:
// visits 0, 3, 0 give a single entry. For turns `unset` is -1, because 0 is a real turn and has to
// be written. The vector must not be longer than program.countedContainers, whose paths serve as
// keys.
json StateSerializer::WriteCounts(const std::vector<int>& counts, int unset) const {
    json table = json::object();
    for (std::size_t slot = 0; slot < counts.size(); ++slot) {
        if (counts[slot] != unset) table[program.countedContainers[slot]->path] = counts[slot];
    }
    return table;
}

std::vector<int> StateSerializer::ReadCounts(const json& table, int unset) const {
    // Starting from `unset` restores the slots that WriteCounts() left out.
    std::vector<int> counts(program.countedContainers.size(), unset);
    for (const auto& [path, count] : table.items()) {
        Position container;
        // A negative countSlot marks a container that is not counted and so has no place in the
        // vector.
        if (!program.Resolve(path, program.root, container) || container.container->countSlot < 0) {
            throw std::runtime_error("no counted container at '" + path + "'");
        }
        // Room to count on for as long as any game runs.
        counts[container.container->countSlot] = static_cast<int>(
            ValueCodec::WholeNumber(count, unset, MaxCount, "the count of " + path));
    }
    return counts;
}

json StateSerializer::Write(const StoryState& state) const {
    // Globals are keyed by name, so a save does not depend on the slot numbers the story gave
    // them.
    json globals = json::object();
    for (std::size_t slot = 0; slot < state.globals.size(); ++slot) {
        globals[program.globalNames[slot]] = ValueCodec::Encode(state.globals[slot]);
    }
    json threads = json::array();
    for (const StoryThread& thread : state.threads) threads.push_back(WriteThread(thread));
    json stack = json::array();
    for (const Value& value : state.evaluationStack) stack.push_back(ValueCodec::Encode(value));
    json output = json::array();
    // The pieces are saved raw, not as cleaned text, so glue, open tags and open captures can
    // carry on after loading.
    for (const auto& item : state.output.pieces()) {
        output.push_back({ItemKindNames[static_cast<int>(item.kind)], item.text});
    }
    json choices = json::array();
    for (const PendingChoice& choice : state.choices) {
        choices.push_back({{"text", choice.text},
                           {"tags", choice.tags},
                           {"target", WritePosition(choice.target)},
                           {"invisibleDefault", choice.invisibleDefault},
                           {"thread", WriteThread(choice.thread)}});
    }
    return {{"format", FormatName},
            {"version", FormatVersion},
            {"turnIndex", state.turnIndex},
            {"storySeed", state.storySeed},
            {"previousRandom", state.previousRandom},
            {"stoppedSafely", state.stoppedSafely},
            {"forkOnNextDivert", state.forkOnNextDivert},
            {"globals", globals},
            {"visits", WriteCounts(state.visitCounts, 0)},
            {"turns", WriteCounts(state.lastVisitTurns, -1)},
            {"threads", threads},
            {"evaluationStack", stack},
            {"output", output},
            {"glue", state.output.gluePending()},
            {"choices", choices},
            {"choiceTags", state.choiceTags}};
}

bool StateSerializer::Read(const json& saved, StoryState& state, std::string& error) const {
    try {
        // Checked before the rest, so a foreign file gets this message and not one about some
        // missing key. The json() default makes an absent version compare as null, which is
        // unequal to the number; a value that is no object at all throws and ends in the catch
        // below.
        if (saved.value("format", "") != FormatName ||
            saved.value("version", json()) != FormatVersion) {
            error = "not a saved story state of version " + std::to_string(FormatVersion);
            return false;
        }
        // Everything is collected here and not in `state`, because the steps below may throw
        // halfway.
        StoryState read;
        read.turnIndex = static_cast<int>(
            ValueCodec::WholeNumber(saved.at("turnIndex"), 0, MaxCount, "turnIndex"));
        read.storySeed = ValueCodec::Int(saved.at("storySeed"), "storySeed");
        read.previousRandom = ValueCodec::Int(saved.at("previousRandom"), "previousRandom");
        read.stoppedSafely = saved.at("stoppedSafely").get<bool>();
        read.forkOnNextDivert = saved.at("forkOnNextDivert").get<bool>();
        // Sized by the story, not by the save: a global the save does not mention keeps a default
        // Value, while a name the story does not know is an error.
        read.globals.assign(program.globalNames.size(), Value());
        for (const auto& [name, value] : saved.at("globals").items()) {
            const int slot = program.GlobalSlot(name);
            if (slot < 0) throw std::runtime_error("unknown global '" + name + "'");
            read.globals[slot] = ReadValue(value);
        }
        read.visitCounts = ReadCounts(saved.at("visits"), 0);
        read.lastVisitTurns = ReadCounts(saved.at("turns"), -1);
        for (const json& thread : saved.at("threads")) read.threads.push_back(ReadThread(thread));
        // Execution needs a thread to stand in, just as ReadThread() demands a frame in each
        // thread.
        if (read.threads.empty()) throw std::runtime_error("no threads");
        for (const json& value : saved.at("evaluationStack"))
            read.evaluationStack.push_back(ReadValue(value));
        std::vector<OutputStream::Item> pieces;
        for (const json& piece : saved.at("output")) {
            pieces.push_back(
                {ItemKindNamed(piece.at(0).get<std::string>()), piece.at(1).get<std::string>()});
        }
        // Restore() also recounts the open captures from the pieces, so their number is not saved
        // separately.
        read.output.Restore(std::move(pieces), saved.at("glue").get<bool>());
        // Has to follow the restoring of the output, whose size is the limit. A start equal to the
        // size is fine: that function has added no pieces yet.
        for (const StoryThread& thread : read.threads) {
            for (const CallFrame& frame : thread.frames) {
                if (frame.outputStart > read.output.size()) {
                    throw std::runtime_error("a function's output starts past the line");
                }
            }
        }
        for (const json& choice : saved.at("choices")) {
            read.choices.push_back(PendingChoice{choice.at("text").get<std::string>(),
                                                 choice.at("tags").get<std::vector<std::string>>(),
                                                 ReadPosition(choice.at("target")),
                                                 choice.at("invisibleDefault").get<bool>(),
                                                 ReadThread(choice.at("thread"))});
        }
        read.choiceTags = saved.at("choiceTags").get<std::vector<std::string>>();
        // Nothing after this point can fail, so the caller gets the whole state or none of it.
        state = std::move(read);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

}  // namespace satchel::story
