// The window's session as the page's class: the page's controls are views of its models, and
// its handlers are the page's. Errors come back as the error box's text, never as exceptions.
#include "core/Errors.h"
#include "session/WindowSession.h"
#include "web/JsValues.h"
#include "web/Methods.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace kelmora;
using namespace kelmora::web;

namespace {

// Only a lone comma selects the comma; every other text, an empty or longer one included, gives
// the point. No input is refused.
char MarkOf(const std::string& mark) {
    return mark == "," ? ',' : '.';
}

// A session whose nested handler errors wait until the page asks for them: the page shows
// them once the user's action has run to its end.
class PageSession : public WindowSession {
public:
    // The handler is set in the body, once the base is built and reports_ exists. It holds `this`,
    // so the session has to stay at the address where it was created; a copied or moved one would
    // still add its reports to the first.
    explicit PageSession(char mark) : WindowSession(mark) {
        ReportError = [this](const std::string& message) {
            reports_.push_back(ReportText(message));
        };
    }

    // Hands over the waiting reports and leaves the list empty in one step, so each report is
    // given out once and a second call straight after returns an empty list.
    std::vector<std::string> TakeReports() { return std::exchange(reports_, {}); }

private:
    // Oldest first, already worded by ReportText; they gather until TakeReports is called.
    std::vector<std::string> reports_;
};

// The constructor entry puts a PageSession's address on the tape, so `self` must be read back as
// that same type and not as the base class.
PageSession& Session(void* self) {
    return Self<PageSession>(self);
}

// Runs a handler: null, or the error box's text of the error that ended it.
void WriteRun(TapeWriter& out, const std::function<void()>& handler) {
    // RunCaught gives a message only when the handler was ended by an error; an empty result means
    // it ran to its end.
    const auto message = RunCaught(handler);
    if (message)
        out.Text(ReportText(*message));
    else
        out.Null();
}

// Does what WriteRun does, but also tells the session why the calculation stopped. The session
// gets the bare message and the page gets the one worded by ReportText, so WriteRun, which writes
// only the latter, can't stand in here.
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

// What the plot draws: the table read by the last calculation and its angle and estimate (null
// before one), or the table alone.
void WritePlotInput(void* self, TapeReader&, TapeWriter& out) {
    // The input is taken once, so all the fields written below belong to the same state of the
    // session.
    const PlotInput input = Session(self).PlotNow();
    out.BeginRecord();
    out.Key("xs");
    // The whole array is written, not just the samples in use; sampleCount, further down, tells
    // how many count. The plot call takes its lists in this full form.
    out.BeginList();
    for (double value : input.xs)
        out.Number(value);
    out.End();
    out.Key("ys");
    out.BeginList();
    for (double value : input.ys)
        out.Number(value);
    out.End();
    out.Key("sampleCount");
    out.Number(input.sampleCount);
    out.Key("points");
    out.Number(input.points);
    out.Key("x");
    // Before a calculation there is no angle, and 0 would be a real one, so its absence goes out
    // as null. The plot call tests for that null and leaves its own field unset.
    if (input.x)
        out.Number(*input.x);
    else
        out.Null();
    out.Key("estimate");
    if (input.estimate)
        out.Number(*input.estimate);
    else
        out.Null();
    out.Key("decimalMark");
    out.Text(std::string(1, input.decimalMark));
    out.End();
}

constexpr MethodKind method = MethodKind::Method;

// Calls reach these entries by number, after those of the core and the controls in the joined
// table. The handlers that can stop with an error, formShow and button1Click, answer null or the
// error box's text.
const Method methods[] = {
    {MethodKind::Constructor, "WindowSession", "WindowSession",
     [](void*, TapeReader& in, TapeWriter& out) {
         out.Object("WindowSession", new PageSession(MarkOf(in.Text())));
     }},
    {method, "WindowSession", "decimalMark",
     [](void* self, TapeReader&, TapeWriter& out) {
         out.Text(std::string(1, Session(self).DecimalMark()));
     }},
    {method, "WindowSession", "setDecimalMark",
     [](void* self, TapeReader& in, TapeWriter& out) {
         Session(self).SetDecimalMark(MarkOf(in.Text()));
         out.Null();
     }},
    {method, "WindowSession", "edit1",
     [](void* self, TapeReader&, TapeWriter& out) {
         // The model is a member of the session, not a new object: its address is good only as
         // long as the session lives, and repeated calls return the same one. The other edits, the
         // spin boxes and the grid are handed out in the same way.
         out.Object("EditModel", &Session(self).Edit1);
     }},
    {method, "WindowSession", "edit2",
     [](void* self, TapeReader&, TapeWriter& out) {
         out.Object("EditModel", &Session(self).Edit2);
     }},
    {method, "WindowSession", "edit3",
     [](void* self, TapeReader&, TapeWriter& out) {
         out.Object("EditModel", &Session(self).Edit3);
     }},
    {method, "WindowSession", "edit4",
     [](void* self, TapeReader&, TapeWriter& out) {
         out.Object("EditModel", &Session(self).Edit4);
     }},
    {method, "WindowSession", "edit5",
     [](void* self, TapeReader&, TapeWriter& out) {
         out.Object("EditModel", &Session(self).Edit5);
     }},
    {method, "WindowSession", "spinEdit1",
     [](void* self, TapeReader&, TapeWriter& out) {
         out.Object("SpinModel", &Session(self).SpinEdit1);
     }},
    {method, "WindowSession", "spinEdit2",
     [](void* self, TapeReader&, TapeWriter& out) {
         out.Object("SpinModel", &Session(self).SpinEdit2);
     }},
    {method, "WindowSession", "stringGrid1",
     [](void* self, TapeReader&, TapeWriter& out) {
         out.Object("GridModel", &Session(self).StringGrid1);
     }},
    {method, "WindowSession", "formShow",
     [](void* self, TapeReader&, TapeWriter& out) {
         // The lambda borrows `self` by reference, which is sound because WriteRun runs it before
         // returning.
         WriteRun(out, [&] { Session(self).FormShow(); });
     }},
    {method, "WindowSession", "button1Click", &Calculate},
    {method, "WindowSession", "takeReports",
     [](void* self, TapeReader&, TapeWriter& out) { out.TextList(Session(self).TakeReports()); }},
    {method, "WindowSession", "calculated",
     [](void* self, TapeReader&, TapeWriter& out) { out.Bool(Session(self).Calculated()); }},
    {method, "WindowSession", "working",
     [](void* self, TapeReader&, TapeWriter& out) {
         // With no working to show, the page gets null instead of a record of empty texts;
         // convergence does the same.
         const auto texts = Session(self).LastWorkingTexts();
         if (texts)
             WriteWorking(out, *texts);
         else
             out.Null();
     }},
    {method, "WindowSession", "convergence",
     [](void* self, TapeReader&, TapeWriter& out) {
         const auto texts = Session(self).LastConvergence();
         if (texts)
             WriteConvergence(out, *texts);
         else
             out.Null();
     }},
    {method, "WindowSession", "plotInput", &WritePlotInput},
    {method, "WindowSession", "resultsText",
     [](void* self, TapeReader&, TapeWriter& out) { out.Text(Session(self).ResultsText()); }},
    {method, "WindowSession", "sampleCount",
     [](void* self, TapeReader&, TapeWriter& out) { out.Number(Session(self).SampleCount); }},
    {method, "WindowSession", "stepCount",
     [](void* self, TapeReader&, TapeWriter& out) { out.Number(Session(self).StepCount); }},
};

} // namespace

std::span<const Method> kelmora::web::SessionMethods() {
    return methods;
}
