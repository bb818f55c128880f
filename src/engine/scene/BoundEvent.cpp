/*
 * Turns calls written in data into a target object, a method and decoded arguments, and runs them
 * later. Reading resolves them up front, so an unknown method or a surplus argument fails then and
 * not when the event fires. Remap redirects the stored references for a clone, and Invoke walks
 * the list in the order of the data.
 */
#include "engine/scene/BoundEvent.h"

#include <fmt/core.h>

namespace engine {
namespace {

/// "Path:Class", as the context takes it.
Data TargetReference(const Data& entry, std::string_view className) {
    // Without a target the path is ".", so the call "Spinner.Stop" looks up ".:Spinner".
    const Data* target = entry.Find("target");
    Data reference = target ? *target : entry["call"];
    reference.SetText(fmt::format("{}:{}", target ? target->Text() : ".", className));
    return reference;
}

}  // namespace

void BoundCalls::Read(const Data& data, LoadContext& context) {
    m_Calls.clear();
    for (const Data& entry : data.Items()) {
        entry.AllowOnly({"target", "call", "arg", "args"});
        const Data& written = entry["call"];
        const size_t dot = written.Text().find('.');
        if (dot == std::string::npos) written.Fail("a call is written Class.Method");
        const std::string className = written.Text().substr(0, dot);
        const std::string methodName = written.Text().substr(dot + 1);

        Object& target =
            context.FindObject(TargetReference(entry, className), detail::IsA<Object>, typeid(Object));
        Call call{&target, target.GetType().FindMethod(methodName), {}};
        if (!call.method) written.Fail(fmt::format("{} has no method \"{}\"", className, methodName));

        // `arg` is viewed as a list of one; where it is written, `args` is not read.
        const Data* single = entry.Find("arg");
        const std::span<const Data> arguments =
            single ? std::span(single, 1) : entry.Optional("args").Items();
        // Fewer arguments than parameters pass here. More would index past the end of `parameters`
        // below, where each parameter supplies the reader for its argument.
        if (arguments.size() > call.method->parameters.size()) {
            written.Fail(
                fmt::format("{} takes {} arguments", written.Text(), call.method->parameters.size()));
        }
        for (size_t i = 0; i < arguments.size(); ++i) {
            call.arguments.push_back(call.method->parameters[i](arguments[i], context));
        }
        m_Calls.push_back(std::move(call));
    }
}

void BoundCalls::Remap(const CloneMap& clones) {
    for (Call& call : m_Calls) {
        clones.Remap(call.target);
        for (Argument& argument : call.arguments) {
            // Arguments of other kinds hold no reference and stay as they were read.
            if (auto* object = std::get_if<Ref<Object>>(&argument)) clones.Remap(*object);
        }
    }
}

void BoundCalls::Invoke(std::span<const Argument> eventArguments) const {
    for (const Call& call : m_Calls) {
        if (call.target)
            call.method->Invoke(*call.target, call.arguments.empty() ? eventArguments : call.arguments);
    }
}

}  // namespace engine
