// Writes the page's declarations of the module (kelmora-core.d.ts) from the template given: each
// record the page receives from its field table, each class and the module's own functions,
// constants and constructors from the module's table, with the types its C++ signatures give.
// Built for the host, where the types are kept.
#include "cli/TeacherDesk.h"
#include "pagecore/MethodTable.h"
#include "records/CheckRecords.h"
#include "records/ControlRecords.h"
#include "records/PlotRecords.h"
#include "records/ViewRecords.h"

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace kelmora;
using namespace kelmora::web;

namespace {

// Every record the page receives, each declared once.
std::string RecordDeclarations() {
    std::string text;
    for (const std::string& record :
         {records::TypeScriptInterface<ArithmeticRuleKind>(), records::TypeScriptInterface<Slip>(),
          records::TypeScriptInterface<CheckResult>(), records::TypeScriptInterface<CheckRow>(),
          records::TypeScriptInterface<TableauResult>(),
          records::TypeScriptInterface<controls::CellRange>(),
          records::TypeScriptInterface<WorkingTexts>(),
          records::TypeScriptInterface<ConvergenceRow>(),
          records::TypeScriptInterface<ConvergenceTexts>(),
          records::TypeScriptInterface<FormTexts>(), records::TypeScriptInterface<PlotInput>(),
          records::TypeScriptInterface<cli::DeskDownload>()})
        text += record + "\n";
    return text;
}

// "(number, string | null) => boolean" as its parameters' types and its result's.
struct FunctionType {
    std::vector<std::string> parameters;
    std::string result;
};

FunctionType Split(const std::string& type) {
    FunctionType parts;
    const std::size_t open = type.find('('), arrow = type.find(") => ");
    if (open == std::string::npos || arrow == std::string::npos)
        throw std::runtime_error("not a function type: " + type);
    parts.result = type.substr(arrow + 5);
    const std::string list = type.substr(open + 1, arrow - open - 1);
    std::string current;
    int depth = 0;
    bool quoted = false;
    for (const char c : list) {
        quoted ^= c == '"';
        depth += !quoted && (c == '(' || c == '[') ? 1 : !quoted && (c == ')' || c == ']') ? -1 : 0;
        if (c == ',' && depth == 0 && !quoted) {
            parts.parameters.push_back(current);
            current.clear();
        } else if (!(c == ' ' && current.empty())) {
            current += c;
        }
    }
    if (!current.empty())
        parts.parameters.push_back(current);
    return parts;
}

// "(p0: number, p1: string)": the table knows each parameter's type, not its name.
std::string Parameters(const std::vector<std::string>& types) {
    std::string text = "(";
    for (std::size_t i = 0; i < types.size(); ++i)
        text += (i ? ", p" : "p") + std::to_string(i) + ": " + types[i];
    return text + ")";
}

std::string MethodLine(const Method& method) {
    const FunctionType type = Split(method.type());
    return "  " + std::string(method.name) + Parameters(type.parameters) + ": " + type.result +
           ";\n";
}

std::string TableDeclarations() {
    std::vector<std::string> order;
    std::map<std::string, std::string> classes;
    std::string module;
    for (const Method& method : AllMethods()) {
        const std::string owner = method.owner;
        switch (method.kind) {
        case MethodKind::Constructor: {
            const FunctionType type = Split(method.type().substr(4)); // after "new "
            module += "  " + std::string(method.name) + ": new " + Parameters(type.parameters) +
                      " => " + type.result + ";\n";
            break;
        }
        case MethodKind::Destructor:
        case MethodKind::Method:
            if (!classes.count(owner))
                order.push_back(owner);
            classes[owner] += MethodLine(method);
            break;
        case MethodKind::Function:
            module += MethodLine(method);
            break;
        case MethodKind::Constant:
            module += "  " + std::string(method.name) + ": " + method.type() + ";\n";
            break;
        }
    }
    std::string text;
    for (const std::string& name : order)
        text += "export interface " + name + " {\n" + classes[name] + "}\n\n";
    return text + "/** The module's own functions, constants and constructors. */\n" +
           "export interface KelmoraCoreModule {\n" + module + "}\n";
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: kelmora-binding-types TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    const std::string mark = "@GENERATED@\n";
    const std::size_t at = text.find(mark);
    if (!in || at == std::string::npos) {
        std::cerr << "kelmora-binding-types: " << argv[1] << " has no " << mark;
        return 1;
    }
    try {
        text.replace(at, mark.size(), RecordDeclarations() + TableDeclarations());
    } catch (const std::exception& error) {
        std::cerr << "kelmora-binding-types: " << error.what() << '\n';
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << text;
    return out.flush() ? 0 : 1;
}
