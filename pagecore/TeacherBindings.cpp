// The teacher's desk as the page's: a class's answers checked a batch at a time between the
// page's frames, and a sheet's documents, by the command line's own runs (so the downloads are
// kelmora-calc's bytes). The desk itself is made by a session (SessionBindings.cpp), whose
// window holds the exercise.
#include "cli/TeacherDesk.h"
#include "pagecore/Methods.h"

using namespace kelmora;
using namespace kelmora::cli;
using namespace kelmora::web;

namespace {

constexpr MethodKind method = MethodKind::Method;

const Method methods[] = {
    Destructor<ClassDesk>("ClassDesk"),
    Bound<&ClassDesk::Step>(method, "ClassDesk", "step"),
    Bound<&ClassDesk::Ended>(method, "ClassDesk", "ended"),
    Bound<&ClassDesk::Progress>(method, "ClassDesk", "progress"),
    Bound<&ClassDesk::Status>(method, "ClassDesk", "status"),
    Bound<&ClassDesk::Written>(method, "ClassDesk", "written"),
    Bound<&ClassDesk::Columns>(method, "ClassDesk", "columns"),
    Bound<&ClassDesk::Rows>(method, "ClassDesk", "rows"),
    Bound<&ClassDesk::SummaryColumns>(method, "ClassDesk", "summaryColumns"),
    Bound<&ClassDesk::SummaryRows>(method, "ClassDesk", "summaryRows"),
    Bound<&ClassDownloads>(MethodKind::Function, "", "classDownloads"),
    Bound<&SheetDownloads>(MethodKind::Function, "", "sheetDownloads"),
    Bound<&SheetDocument>(MethodKind::Function, "", "sheetDocument"),
    Bound<&OptionHint>(MethodKind::Function, "", "optionHint"),
};

} // namespace

std::span<const Method> kelmora::web::TeacherMethods() {
    return methods;
}
