/*
 * Turns the JSON text of a compiled story into a StoryProgram in two passes. The first pass builds
 * the tree of containers with their names and paths, the second decodes each container's elements
 * into instructions. Between them the globals get their slots, because decoding looks up slots,
 * list items and divert targets that may lie further on in the story. Counting slots are handed
 * out last. The first error stops the loading, and its text reaches the caller through the error
 * parameter.
 */
#include "engine/story/StoryLoader.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/story/StoryLimits.h"
#include "engine/story/ValueCodec.h"

namespace satchel::story {

namespace {

using Op = Instruction::Op;

// Both ends of the range are accepted.
constexpr int OldestInkVersion = 18;
constexpr int NewestInkVersion = 21;

// Built once, on the first call. DecodeCommand looks here before it tries NativeFunctions, so a
// word present in both tables would become a command.
const std::unordered_map<std::string, Op>& Commands() {
    static const std::unordered_map<std::string, Op> commands = {
        {"ev", Op::BeginEvaluation},
        {"/ev", Op::EndEvaluation},
        {"out", Op::Output},
        {"pop", Op::Pop},
        {"du", Op::Duplicate},
        {"str", Op::BeginString},
        {"/str", Op::EndString},
        {"nop", Op::NoOp},
        {"~ret", Op::ReturnFromFunction},
        {"->->", Op::ReturnFromTunnel},
        {"done", Op::Done},
        {"end", Op::End},
        {"thread", Op::StartThread},
        {"visit", Op::Visit},
        {"seq", Op::Shuffle},
        {"turn", Op::Turn},
        {"turns", Op::TurnsSince},
        {"readc", Op::ReadCountOf},
        {"choiceCnt", Op::ChoiceCount},
        {"rnd", Op::Random},
        {"srnd", Op::SeedRandom},
        {"listInt", Op::ListFromInt},
        {"range", Op::ListRange},
        {"lrnd", Op::ListRandom},
        {"#", Op::BeginTag},
        {"/#", Op::EndTag},
        {"<>", Op::Glue},
    };
    return commands;
}

const std::unordered_map<std::string, NativeFunction>& NativeFunctions() {
    using F = NativeFunction;
    static const std::unordered_map<std::string, NativeFunction> functions = {
        {"+", F::Add},
        {"-", F::Subtract},
        {"*", F::Multiply},
        {"/", F::Divide},
        {"%", F::Modulo},
        {"_", F::Negate},
        {"==", F::Equal},
        {"!=", F::NotEqual},
        {"<", F::Less},
        {">", F::Greater},
        {"<=", F::LessOrEqual},
        {">=", F::GreaterOrEqual},
        {"&&", F::And},
        {"||", F::Or},
        {"!", F::Not},
        {"?", F::Has},
        {"!?", F::Hasnt},
        {"L^", F::Intersect},
        {"MIN", F::Min},
        {"MAX", F::Max},
        {"POW", F::Pow},
        {"FLOOR", F::Floor},
        {"CEILING", F::Ceiling},
        {"INT", F::Int},
        {"FLOAT", F::Float},
        {"LIST_VALUE", F::ListValue},
        {"LIST_MIN", F::ListMin},
        {"LIST_MAX", F::ListMax},
        {"LIST_ALL", F::ListAll},
        {"LIST_INVERT", F::ListInvert},
        {"LIST_COUNT", F::ListCount},
    };
    return functions;
}

// The last element of a container's array is not content: it is null, or an object with the flags,
// the name and the named children. An array that ends otherwise is not taken for a container.
bool IsTerminal(const nlohmann::json& element) {
    return element.is_null() || element.is_object();
}

}  // namespace

std::unique_ptr<StoryProgram> StoryLoader::Load(const std::string& jsonText, std::string& error) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(jsonText);
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors and numbers too large for a double alike.
        error = std::string("bad JSON: ") + e.what();
        return nullptr;
    }
    // The loader walks the story recursively; a bound on the depth bounds its stack.
    if (StoryLimits::NestingOf(document) > StoryLimits::MaxNesting) {
        error = "the story is nested more than " + std::to_string(StoryLimits::MaxNesting) +
                " levels deep";
        return nullptr;
    }
    auto program = std::make_unique<StoryProgram>();
    // The loader keeps pointers into the document while it works, so the document must stay alive
    // and unchanged until LoadRoot is done.
    StoryLoader loader(*program);
    try {
        if (!loader.LoadRoot(document, error)) return nullptr;
    } catch (const nlohmann::json::exception& e) {
        // The decoding methods read fields without checking their types first; a field of the
        // wrong type throws and ends up here as an ordinary loading error.
        error = std::string("malformed story: ") + e.what();
        return nullptr;
    }
    return program;
}

// The order of the steps matters: lists before decoding, since a variable read may name a list
// item; containers before decoding, since diverts may point forward; globals before decoding,
// since instructions store their slots.
bool StoryLoader::LoadRoot(const nlohmann::json& document, std::string& error) {
    if (!document.is_object() || !document.contains("inkVersion") || !document.contains("root")) {
        error = "not a compiled story (no \"inkVersion\" and \"root\")";
        return false;
    }
    const auto& version = document.at("inkVersion");
    // The type is checked first, so the comparisons only see an integer.
    if (!version.is_number_integer() || version < OldestInkVersion || version > NewestInkVersion) {
        error = "inkVersion " + ValueCodec::Excerpt(version) +
                " is not supported (this runtime reads " + std::to_string(OldestInkVersion) +
                " to " + std::to_string(NewestInkVersion) + ")";
        return false;
    }
    if (document.contains("listDefs") && !program.lists.Load(document.at("listDefs"), error)) {
        return false;
    }
    const auto& root = document.at("root");
    if (!root.is_array() || root.empty() || !IsTerminal(root.back())) {
        error = "\"root\" is not a container";
        return false;
    }
    // The root has no parent, no index and an empty path, so the paths of its children start with
    // their own names.
    program.root = BuildContainer(root, nullptr, -1, "");
    program.globalDecl = program.root->Child("global decl");
    // Globals are declared only there, all of them, whether read later or not.
    if (root.back().is_object() && root.back().contains("global decl")) {
        CollectGlobals(root.back().at("global decl"));
    }
    for (auto& [container, source] : sources) {
        if (!DecodeContent(*container, *source, error)) return false;
    }
    AssignCountSlots();
    return true;
}

// Builds one container and, recursively, its children, without decoding other elements. The path
// must be set before the recursion because the children extend it. The key serves as the name
// unless the terminal object gives one in "#n".
Container* StoryLoader::BuildContainer(const nlohmann::json& array, Container* parent,
                                       int indexInParent, const std::string& key) {
    // Containers are held by pointer, so their addresses stay valid for parents, children and
    // sources while this vector grows.
    program.containers.push_back(std::make_unique<Container>());
    Container* container = program.containers.back().get();
    container->parent = parent;
    container->indexInParent = indexInParent;
    const nlohmann::json& terminal = array.back();
    if (terminal.is_object()) {
        container->flags =
            terminal.contains("#f") ? ValueCodec::Int(terminal.at("#f"), "\"#f\"") : 0;
        container->name = terminal.value("#n", key);
    } else {
        container->name = key;
    }
    if (parent != nullptr) {
        // An unnamed child at index 2 of "knot" gets the path "knot.2"; a child named "shop" gets
        // "knot.shop".
        const std::string component =
            container->name.empty() ? std::to_string(indexInParent) : container->name;
        container->path = parent->path.empty() ? component : parent->path + "." + component;
        if (!container->name.empty()) parent->children[container->name] = container;
    }
    sources.emplace_back(container, &array);
    // The terminal gets no instruction. The others keep their JSON index, which lets paths and
    // error messages use the same numbers.
    container->content.resize(array.size() - 1);
    for (std::size_t i = 0; i + 1 < array.size(); ++i) {
        const auto& element = array[i];
        if (element.is_array() && !element.empty() && IsTerminal(element.back())) {
            container->content[i].op = Op::EnterContainer;
            container->content[i].child =
                BuildContainer(element, container, static_cast<int>(i), "");
        }
    }
    if (terminal.is_object()) {
        for (const auto& [childKey, child] : terminal.items()) {
            if (childKey == "#f" || childKey == "#n") continue;
            // Children found by name get the index -1: flow does not run into them from the
            // parent's content, and StoryMachine::Normalize does not climb from their end back
            // into the parent.
            if (child.is_array() && !child.empty() && IsTerminal(child.back())) {
                BuildContainer(child, container, -1, childKey);
            }
        }
    }
    return container;
}

// Searches the declarations at whatever depth they lie. An assignment marked "re" changes an
// existing variable and so declares nothing.
void StoryLoader::CollectGlobals(const nlohmann::json& element) {
    if (element.is_array()) {
        for (const auto& child : element) CollectGlobals(child);
    } else if (element.is_object()) {
        const auto assign = element.find("VAR=");
        if (assign != element.end() && assign->is_string() && !element.value("re", false)) {
            program.AddGlobal(assign->get<std::string>());
        }
        for (const auto& [key, child] : element.items()) {
            if (child.is_array() || child.is_object()) CollectGlobals(child);
        }
    }
}

// Fills in the instructions that BuildContainer left open. On failure the place is added to the
// message: element 5 of container "knot.2" gives " at knot.2.5", and element 5 of the root gives "
// at 5".
bool StoryLoader::DecodeContent(Container& container, const nlohmann::json& array,
                                std::string& error) {
    for (std::size_t i = 0; i + 1 < array.size(); ++i) {
        Instruction& instruction = container.content[i];
        if (instruction.op == Op::EnterContainer) continue;
        if (!DecodeElement(array[i], container, instruction, error)) {
            error +=
                " at " + (container.path.empty() ? "" : container.path + ".") + std::to_string(i);
            return false;
        }
    }
    return true;
}

bool StoryLoader::DecodeElement(const nlohmann::json& element, const Container& holder,
                                Instruction& instruction, std::string& error) {
    if (auto value = ValueCodec::Decode(element, program, &holder, error)) {
        instruction.op = Op::PushValue;
        instruction.value = std::move(*value);
        return true;
    }
    // An empty error here means that the element is no value and may still be a command or an
    // object; a filled one means a broken value. The error must therefore be empty on entry.
    if (!error.empty()) return false;
    if (element.is_string()) {
        if (DecodeCommand(element.get<std::string>(), instruction)) return true;
        error = "unknown command " + ValueCodec::Excerpt(element);
        return false;
    }
    if (element.is_object()) return DecodeObject(element, holder, instruction, error);
    error = "unexpected element " + ValueCodec::Excerpt(element);
    return false;
}

bool StoryLoader::DecodeCommand(const std::string& command, Instruction& instruction) {
    if (const auto found = Commands().find(command); found != Commands().end()) {
        instruction.op = found->second;
        return true;
    }
    if (const auto found = NativeFunctions().find(command); found != NativeFunctions().end()) {
        instruction.op = Op::CallNative;
        instruction.native = found->second;
        return true;
    }
    return false;
}

bool StoryLoader::ResolveTarget(const std::string& path, const Container& holder, Position& target,
                                std::string& error) {
    if (program.Resolve(path, &holder, target)) return true;
    error = "divert target '" + path + "' not found";
    return false;
}

// The key that is present decides the kind of instruction, and the keys are tried in a fixed
// order. Targets known now are resolved at once, so a wrong path fails the loading; targets held
// in variables are left to StoryMachine, which reads them through the name and the slot.
bool StoryLoader::DecodeObject(const nlohmann::json& object, const Container& holder,
                               Instruction& instruction, std::string& error) {
    const auto text = [&](const char* key) { return object.at(key).get<std::string>(); };
    instruction.reassign = object.value("re", false);
    if (object.contains("->")) {
        instruction.conditional = object.value("c", false);
        instruction.name = text("->");
        if (object.value("var", false)) {
            instruction.op = Op::DivertToVariable;
            // A negative slot means that the name is no global; StoryMachine then looks for a
            // temporary variable of that name.
            instruction.slot = program.GlobalSlot(instruction.name);
            return true;
        }
        instruction.op = Op::Divert;
        return ResolveTarget(instruction.name, holder, instruction.target, error);
    }
    if (object.contains("f()") || object.contains("->t->")) {
        const bool function = object.contains("f()");
        instruction.name = text(function ? "f()" : "->t->");
        if (object.value("var", false)) {
            instruction.op = function ? Op::CallVariableFunction : Op::CallVariableTunnel;
            instruction.slot = program.GlobalSlot(instruction.name);
            return true;
        }
        instruction.op = function ? Op::CallFunction : Op::CallTunnel;
        return ResolveTarget(instruction.name, holder, instruction.target, error);
    }
    if (object.contains("x()")) {
        instruction.op = Op::CallExternal;
        instruction.name = text("x()");
        // The result is not checked: a story whose external has no fallback still loads, and
        // StoryMachine reports the null target when the external is called.
        program.Resolve(instruction.name, program.root, instruction.target);
        return true;
    }
    if (object.contains("VAR?")) {
        instruction.op = Op::ReadVariable;
        instruction.name = text("VAR?");
        instruction.slot = program.GlobalSlot(instruction.name);
        // The item is kept as a fallback value. StoryMachine::ReadVariable uses it when no global
        // has the name, and before it looks at temporary variables.
        if (const auto* item = program.lists.FindItem(instruction.name)) {
            instruction.value = Value(ListValue(item));
        }
        return true;
    }
    if (object.contains("VAR=") || object.contains("temp=")) {
        const bool global = object.contains("VAR=");
        instruction.op = global ? Op::AssignGlobal : Op::AssignTemp;
        instruction.name = text(global ? "VAR=" : "temp=");
        instruction.slot = program.GlobalSlot(instruction.name);
        return true;
    }
    if (object.contains("CNT?")) {
        instruction.op = Op::ReadCount;
        instruction.name = text("CNT?");
        return ResolveTarget(instruction.name, holder, instruction.target, error);
    }
    if (object.contains("*")) {
        instruction.op = Op::ChoicePoint;
        instruction.flags =
            object.contains("flg") ? ValueCodec::Int(object.at("flg"), "\"flg\"") : 0;
        return ResolveTarget(text("*"), holder, instruction.target, error);
    }
    if (object.contains("#")) {
        instruction.op = Op::LegacyTag;
        instruction.name = text("#");
        return true;
    }
    error = "unknown element " + ValueCodec::Excerpt(object);
    return false;
}

// Gives counted containers consecutive indices into the state's visit counts and turns. Besides
// flagged containers, those reached by name one or two levels below the root are included, such as
// "knot" and "knot.stitch". The indices follow the order in which the containers were built, so
// the same JSON gives the same slots.
void StoryLoader::AssignCountSlots() {
    for (const auto& owned : program.containers) {
        Container& container = *owned;
        const bool knotOrStitch =
            container.parent != nullptr && container.indexInParent < 0 &&
            (container.parent == program.root || container.parent->parent == program.root) &&
            &container != program.globalDecl;
        if ((container.flags & (Container::CountVisits | Container::CountTurns)) || knotOrStitch) {
            container.countSlot = static_cast<int>(program.countedContainers.size());
            program.countedContainers.push_back(&container);
        }
    }
}

}  // namespace satchel::story
