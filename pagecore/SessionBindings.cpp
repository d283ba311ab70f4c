// The window's session as the page's class: the page's controls are views of its models, and
// its handlers are the page's. Errors come back as the error box's text, never as exceptions.
#include "cli/TeacherDesk.h"
#include "numbers/Errors.h"
#include "numbers/NumberText.h"
#include "pagecore/JsValues.h"
#include "pagecore/Methods.h"
#include "session/Report.h"
#include "session/ViewTexts.h"
#include "session/WindowSession.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace kelmora;
using namespace kelmora::web;

namespace {

// A session whose nested handler errors wait until the page asks for them: the page shows
// them once the user's action has run to its end.
class PageSession : public WindowSession {
public:
    explicit PageSession(char mark) : WindowSession(mark) {
        ReportError = [this](const std::string& message) {
            reports_.push_back(ReportText(message));
        };
    }

    std::vector<std::string> TakeReports() { return std::exchange(reports_, {}); }

private:
    std::vector<std::string> reports_;
};

PageSession& Session(void* self) {
    return Self<PageSession>(self);
}

// Runs a handler: null, or the error box's text of the error that ended it.
void WriteRun(TapeWriter& out, const std::function<void()>& handler) {
    const auto message = RunCaught(handler);
    if (message)
        out.Text(ReportText(*message));
    else
        out.Null();
}

void Calculate(void* self, TapeReader&, TapeWriter& out) {
    PageSession& session = Session(self);
    const auto message = RunCaught([&] { session.Button1Click(); });
    if (!message) {
        out.Null();
        return;
    }
    session.NoteStopped(*message);
    out.Text(ReportText(*message));
}

// The page's name of each model's class, as the control tables give it.
const char* ClassName(const controls::EditModel&) {
    return "EditModel";
}
const char* ClassName(const controls::SpinModel&) {
    return "SpinModel";
}
const char* ClassName(const controls::GridModel&) {
    return "GridModel";
}

// One of the session's controls, as an object of its model's class.
template <auto control> void Control(void* self, TapeReader&, TapeWriter& out) {
    auto& model = Session(self).*control;
    out.Object(ClassName(model), &model);
}

constexpr MethodKind method = MethodKind::Method;

const Method methods[] = {
    {MethodKind::Constructor, "WindowSession", "WindowSession",
     [](void*, TapeReader& in, TapeWriter& out) {
         out.Object("WindowSession", new PageSession(DecimalMarkOf(in.Text())));
     },
     Written<"new (string) => WindowSession">},
    Destructor<PageSession>("WindowSession"),
    Bound<&PageSession::DecimalMark, PageSession>(method, "WindowSession", "decimalMark"),
    Bound<&PageSession::SetDecimalMark, PageSession>(method, "WindowSession", "setDecimalMark"),
    {method, "WindowSession", "edit1", &Control<&PageSession::Edit1>, Written<"() => EditModel">},
    {method, "WindowSession", "edit2", &Control<&PageSession::Edit2>, Written<"() => EditModel">},
    {method, "WindowSession", "edit3", &Control<&PageSession::Edit3>, Written<"() => EditModel">},
    {method, "WindowSession", "edit4", &Control<&PageSession::Edit4>, Written<"() => EditModel">},
    {method, "WindowSession", "edit5", &Control<&PageSession::Edit5>, Written<"() => EditModel">},
    {method, "WindowSession", "spinEdit1", &Control<&PageSession::SpinEdit1>,
     Written<"() => SpinModel">},
    {method, "WindowSession", "spinEdit2", &Control<&PageSession::SpinEdit2>,
     Written<"() => SpinModel">},
    {method, "WindowSession", "stringGrid1", &Control<&PageSession::StringGrid1>,
     Written<"() => GridModel">},
    {method, "WindowSession", "formShow",
     [](void* self, TapeReader&, TapeWriter& out) {
         WriteRun(out, [&] { Session(self).FormShow(); });
     },
     Written<"() => string | null">},
    {method, "WindowSession", "button1Click", &Calculate, Written<"() => string | null">},
    Bound<&PageSession::TakeReports>(method, "WindowSession", "takeReports"),
    Bound<&PageSession::Calculated, PageSession>(method, "WindowSession", "calculated"),
    Bound<&PageSession::LastWorkingTexts, PageSession>(method, "WindowSession", "working"),
    Bound<&PageSession::LastConvergence, PageSession>(method, "WindowSession", "convergence"),
    // What the plot draws: the table read by the last calculation and its angle and estimate
    // (null before one), or the table alone.
    Bound<&PageSession::PlotNow, PageSession>(method, "WindowSession", "plotInput"),
    Bound<&PageSession::WorkingPlaceholder, PageSession>(method, "WindowSession",
                                                         "workingPlaceholder"),
    Bound<&PageSession::ConvergencePlaceholder, PageSession>(method, "WindowSession",
                                                             "convergencePlaceholder"),
    Bound<&PageSession::ResultsText, PageSession>(method, "WindowSession", "resultsText"),
    Bound<&PageSession::SideRuleSpelling, PageSession>(method, "WindowSession", "sideRule"),
    {method, "WindowSession", "setSideRule",
     [](void* self, TapeReader& in, TapeWriter& out) {
         out.Bool(Session(self).SetSideRule(std::string_view(in.Text())));
     },
     Written<"(string) => boolean">},
    // The working view's form, and the last estimate's working in it (null for Lagrange's).
    {method, "WindowSession", "setWorkingForm",
     [](void* self, TapeReader& in, TapeWriter& out) {
         out.Bool(Session(self).SetWorkingForm(std::string_view(in.Text())));
     },
     Written<"(string) => boolean">},
    Bound<&PageSession::LastWorkingForm, PageSession>(method, "WindowSession", "formWorking"),
    // A student's answer checked against the exercise as the window holds it: the boxes' texts
    // (the terms a list, one per window row: a term may hold any character).
    Bound<&PageSession::CheckTyped, PageSession>(method, "WindowSession", "check"),
    {method, "WindowSession", "pastedTerms",
     [](void* self, TapeReader& in, TapeWriter& out) {
         const std::string text = in.Text();
         const auto boxes = static_cast<std::size_t>(std::clamp(in.Int(), 0, SampleCapacity));
         out.BeginList();
         for (const std::string& term : Session(self).PastedTerms(text, boxes))
             out.Text(term);
         out.End();
     },
     Written<"(string, number) => string[]">},
    Bound<&PageSession::CheckWindowRows, PageSession>(method, "WindowSession", "checkRows"),
    // A student's table in the working's form: its entries' names, and the entries checked.
    Bound<&PageSession::TableauEntryNames, PageSession>(method, "WindowSession",
                                                        "tableauEntryNames"),
    Bound<&PageSession::CheckTableauTyped, PageSession>(method, "WindowSession", "checkTableau"),
    // The exercise whole for printing: the report's HTML, the plot standing where `plot` is.
    {method, "WindowSession", "reportHtml",
     [](void* self, TapeReader& in, TapeWriter& out) {
         const std::string plot = in.Text();
         out.Text(ReportHtml(ReportSections(Session(self)), plot));
     },
     Written<"(string) => string">},
    // A class's answers to check against the exercise the window holds: the file's text, its
    // name, and the check's options as the command line spells them.
    {method, "WindowSession", "classDesk",
     [](void* self, TapeReader& in, TapeWriter& out) {
         std::string text = in.Text();
         const std::string name = in.Text();
         const std::vector<std::string> arguments = in.Texts(kMostListTexts);
         const PageSession& session = Session(self);
         out.Object("ClassDesk",
                    new cli::ClassDesk(session.CurrentExercise(), session.DecimalMark(),
                                       std::move(text), name, arguments));
     },
     Written<"(string, string, string[]) => ClassDesk">},
    Bound<&PageSession::SampleCount, PageSession>(method, "WindowSession", "sampleCount"),
    Bound<&PageSession::StepCount, PageSession>(method, "WindowSession", "stepCount"),
};

} // namespace

std::span<const Method> kelmora::web::SessionMethods() {
    return methods;
}
