// The window's session as the page's class: the page's controls are views of its models, and
// its handlers are the page's. Errors come back as the error box's text, never as exceptions.
#include "core/Errors.h"
#include "session/WindowSession.h"
#include "web/JsValues.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <utility>
#include <vector>

using emscripten::allow_raw_pointers;
using emscripten::optional_override;
using emscripten::val;
using namespace kelmora;

namespace {

char MarkOf(const std::string& mark) {
    return mark == "," ? ',' : '.';
}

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

PageSession* NewSession(const std::string& mark) {
    return new PageSession(MarkOf(mark));
}

// Runs a handler: null, or the error box's text of the error that ended it.
val Run(const std::function<void()>& handler) {
    const auto message = RunCaught(handler);
    return message ? val(ReportText(*message)) : val::null();
}

val Calculate(PageSession& session) {
    const auto message = RunCaught([&] { session.Button1Click(); });
    if (!message)
        return val::null();
    session.NoteStopped(*message);
    return val(ReportText(*message));
}

val Samples(const SampleArray& samples) {
    val list = val::array();
    for (double value : samples)
        list.call<void>("push", value);
    return list;
}

// What the plot draws: the table read by the last calculation and its angle and estimate (null
// before one), or the table alone.
val PlotInputValue(const PageSession& session) {
    const PlotInput input = session.PlotNow();
    val result = val::object();
    result.set("xs", Samples(input.xs));
    result.set("ys", Samples(input.ys));
    result.set("sampleCount", input.sampleCount);
    result.set("points", input.points);
    result.set("x", input.x ? val(*input.x) : val::null());
    result.set("estimate", input.estimate ? val(*input.estimate) : val::null());
    result.set("decimalMark", std::string(1, input.decimalMark));
    return result;
}

val WorkingNow(const PageSession& session) {
    const auto texts = session.LastWorkingTexts();
    return texts ? web::WorkingValue(*texts) : val::null();
}

val ConvergenceNow(const PageSession& session) {
    const auto texts = session.LastConvergence();
    return texts ? web::ConvergenceValue(*texts) : val::null();
}

} // namespace

EMSCRIPTEN_BINDINGS(kelmora_session) {
    emscripten::class_<PageSession>("WindowSession")
        .constructor(&NewSession, allow_raw_pointers())
        .function("decimalMark", optional_override([](const PageSession& session) {
                      return std::string(1, session.DecimalMark());
                  }))
        .function("setDecimalMark",
                  optional_override([](PageSession& session, const std::string& mark) {
                      session.SetDecimalMark(MarkOf(mark));
                  }))
        .function("edit1", optional_override([](PageSession& s) { return &s.Edit1; }),
                  allow_raw_pointers())
        .function("edit2", optional_override([](PageSession& s) { return &s.Edit2; }),
                  allow_raw_pointers())
        .function("edit3", optional_override([](PageSession& s) { return &s.Edit3; }),
                  allow_raw_pointers())
        .function("edit4", optional_override([](PageSession& s) { return &s.Edit4; }),
                  allow_raw_pointers())
        .function("edit5", optional_override([](PageSession& s) { return &s.Edit5; }),
                  allow_raw_pointers())
        .function("spinEdit1", optional_override([](PageSession& s) { return &s.SpinEdit1; }),
                  allow_raw_pointers())
        .function("spinEdit2", optional_override([](PageSession& s) { return &s.SpinEdit2; }),
                  allow_raw_pointers())
        .function("stringGrid1", optional_override([](PageSession& s) { return &s.StringGrid1; }),
                  allow_raw_pointers())
        .function("formShow", optional_override([](PageSession& session) {
                      return Run([&] { session.FormShow(); });
                  }))
        .function("button1Click", &Calculate)
        .function("takeReports", optional_override([](PageSession& session) {
                      return web::TextList(session.TakeReports());
                  }))
        .function("calculated", optional_override([](const PageSession& session) {
                      return session.Calculated();
                  }))
        .function("working", &WorkingNow)
        .function("convergence", &ConvergenceNow)
        .function("plotInput", &PlotInputValue)
        .function("resultsText", optional_override([](const PageSession& session) {
                      return session.ResultsText();
                  }))
        .function("sampleCount",
                  optional_override([](const PageSession& s) { return s.SampleCount; }))
        .function("stepCount", optional_override([](const PageSession& s) { return s.StepCount; }));
}
