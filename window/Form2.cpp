#include "window/Form2.h"
#include "window/UiString.h"

#include "session/WindowLayout.h"
#include "widgets/FittedField.h"
#include "widgets/GridAccessibility.h"
#include "widgets/PushButton.h"
#include "widgets/SpinEdit.h"
#include "widgets/StringGrid.h"
#include "widgets/TextBridge.h"
#include "window/DecimalMarkSetting.h"
#include "window/ErrorReport.h"
#include "window/ResultsMenu.h"
#include "window/WindowAccessibility.h"
#include "window/WindowFont.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QToolButton>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

namespace {

// A control at its place in the window's layout, named as the layout names it.
template <typename Control> Control* Place(Control* control, const kelmora::ControlPlace& place) {
    control->setObjectName(QString::fromLatin1(place.name.data(), place.name.size()));
    control->setAccessibleName(FromCore(std::string(place.caption)));
    control->setGeometry(place.left, place.top, place.width, place.height);
    return control;
}

QLabel* MakeLabel(QWidget* parent, std::string_view name) {
    const kelmora::ControlPlace& place = kelmora::PlaceOf(name);
    auto* label = Place(new QLabel(FromCore(std::string(place.caption)), parent), place);
    label->adjustSize(); // labels size themselves to their captions
    return label;
}

// An edit box showing its model's text; what the user types is the model's text at once.
QLineEdit* MakeEdit(QWidget* parent, controls::EditModel& model, std::string_view name,
                    bool readOnly) {
    auto* edit = Place(new QLineEdit(parent), kelmora::PlaceOf(name));
    edit->setReadOnly(readOnly);
    edit->setMaxLength(std::numeric_limits<int>::max()); // QLineEdit would cut at 32767
    edit->setText(FromCore(model.Text()));
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [&model](const QString& text) { model.SetText(ToCore(text)); });
    model.Changed = [edit, &model] {
        if (const QString shown = FromCore(model.Text()); edit->text() != shown)
            edit->setText(shown);
    };
    return edit;
}

SpinEdit* MakeSpin(QWidget* parent, controls::SpinModel& model, std::string_view name) {
    return Place(new SpinEdit(model, parent), kelmora::PlaceOf(name));
}

} // namespace

TForm2::TForm2(QWidget* parent, std::optional<char> decimalMark)
    : QWidget(parent), session_(std::make_unique<kelmora::WindowSession>(
                           decimalMark.value_or(DecimalMarkFor(QLocale::system())))) {
    InstallWindowAccessibility();
    InstallGridAccessibility();
    setObjectName("Form2");
    setWindowTitle(UiString("WindowTitle"));
    setFont(WindowFont(8));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(false);
    client_ = new QWidget;
    client_->setObjectName("ClientArea");
    client_->setFixedSize(ControlsExtent());
    scroll_->setWidget(client_);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    sidePane_ = new SidePane(this, *session_);
    connect(sidePane_, &SidePane::ViewChanged, this, [this] { LayOut(); });
    CreateControls();
    CreatePlotHandle();
    BindHandlers();

    // The outer frame is 422 x 665 at 284, 49 with a classic frame around a 406 x 627 client
    // area; the window manager draws its own frame around that client area.
    resize(StatedSize());
    move(284, 49);
}

// The controls go first: they are views of the session's models, which must outlive them.
TForm2::~TForm2() {
    delete scroll_;
}

void TForm2::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void TForm2::LayOut() {
    const QSize stated = StatedSize();
    const bool shown = width() >= stated.width() + PlotMinimumWidth;
    scroll_->setGeometry(0, 0, shown ? stated.width() : width(), height());
    sidePane_->LayOut(QRect(stated.width(), 0, width() - stated.width(), height()), shown);
    const QString view = sidePane_->CurrentViewName();
    PlotHandle->setArrowType(shown ? Qt::LeftArrow : Qt::RightArrow);
    PlotHandle->setToolTip(UiString(shown ? "SidePaneHide" : "SidePaneShow")
                               .arg(view, PlotShortcut().toString(QKeySequence::NativeText)));
    // Where the window is shorter than the controls, the strip holds the scroll bar.
    PlotHandle->setVisible(width() >= stated.width() && height() >= ControlsExtent().height());
    PlotHandle->raise();
}

void TForm2::CreateControls() {
    QWidget* c = client_;
    Label1 = MakeLabel(c, "Label1");
    Label1->setFont(WindowFont(12, true));
    Label1->adjustSize();
    kelmora::WindowSession& s = *session_;
    Edit1 = MakeEdit(c, s.Edit1, "Edit1", false);
    Edit2 = MakeEdit(c, s.Edit2, "Edit2", true);
    Label2 = MakeLabel(c, "Label2");
    Label3 = MakeLabel(c, "Label3");
    const kelmora::ControlPlace& button = kelmora::PlaceOf("Button1");
    Button1 = Place(new PushButton(FromCore(std::string(button.caption)), c), button);
    // The point-count box stands right of its caption "Points Used"; the row-count box right
    // of "Samples".
    SpinEdit1 = MakeSpin(c, s.SpinEdit1, "SpinEdit1");
    Label4 = MakeLabel(c, "Label4");
    StringGrid1 = Place(new StringGrid(s.StringGrid1, c), kelmora::PlaceOf("StringGrid1"));
    SpinEdit2 = MakeSpin(c, s.SpinEdit2, "SpinEdit2");
    Label5 = MakeLabel(c, "Label5");
    Label6 = MakeLabel(c, "Label6");
    Edit3 = MakeEdit(c, s.Edit3, "Edit3", true);
    Label7 = MakeLabel(c, "Label7");
    Edit4 = MakeEdit(c, s.Edit4, "Edit4", true);
    Label8 = MakeLabel(c, "Label8");
    Edit5 = MakeEdit(c, s.Edit5, "Edit5", true);

    Label2->setBuddy(Edit1);
    Label3->setBuddy(Edit2);
    Label4->setBuddy(SpinEdit2);
    Label5->setBuddy(SpinEdit1);
    Label6->setBuddy(Edit3);
    Label7->setBuddy(Edit4);
    Label8->setBuddy(Edit5);
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8})
        label->setFocusPolicy(Qt::NoFocus);

    QWidget* const tabOrder[] = {Edit1,     Edit2, Button1, SpinEdit1, StringGrid1,
                                 SpinEdit2, Edit3, Edit4,   Edit5};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    for (QLineEdit* result : {Edit2, Edit3, Edit4, Edit5}) {
        AddCopyResults(result, [this] { return ResultsText(); });
        KeepTextFitted(result); // a long result keeps its sign and exponent in view
    }
    StringGrid1->setToolTip(UiString("GridHint"));
}

void TForm2::BindHandlers() {
    // The session runs the spin boxes' handlers itself, and reports their errors here.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (const QString stop = RunGuarded([this] { Button1Click(); }); !stop.isEmpty())
            session_->NoteStopped(ToCore(stop));
        RunGuarded([this] { sidePane_->Update(); });
    });
    session_->ReportError = [](const std::string& message) { ErrorReport(FromCore(message)); };
}

void TForm2::RunFormShowOnce() {
    if (formShowRan_)
        return;
    formShowRan_ = true;
    RunGuarded([this] { FormShow(); });
    RunGuarded([this] { sidePane_->Update(); }); // the start-up table, no angle yet
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Sent before the window appears; started minimized, the table is set up on first restore.
    if (!(windowState() & Qt::WindowMinimized))
        RunFormShowOnce();
}

void TForm2::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isVisible() &&
        !(windowState() & Qt::WindowMinimized))
        RunFormShowOnce();
    if (event->type() == QEvent::LocaleChange)
        session_->SetDecimalMark(DecimalMarkFor(QLocale::system()));
}

// The window's four event handlers: the session's, shown by the controls that view it.
void TForm2::FormShow() {
    session_->FormShow();
}

void TForm2::Button1Click() {
    session_->Button1Click();
}

void TForm2::SpinEdit1Change() {
    session_->SpinEdit1Change();
}

void TForm2::SpinEdit2Change() {
    session_->SpinEdit2Change();
}

QString TForm2::ResultsText() const {
    return FromCore(session_->ResultsText());
}

void TForm2::CopyResults() const {
    QGuiApplication::clipboard()->setText(ResultsText());
}

QKeySequence TForm2::PlotShortcut() {
    return QKeySequence(Qt::CTRL | Qt::Key_P);
}

void TForm2::CreatePlotHandle() {
    // A slim handle in the empty strip right of the controls; no tab stop, so the stated tab
    // order stays as it is.
    PlotHandle = new QToolButton(this);
    PlotHandle->setObjectName("PlotHandle");
    PlotHandle->setAccessibleName(UiString("PlotTab"));
    PlotHandle->setFocusPolicy(Qt::NoFocus);
    PlotHandle->setArrowType(Qt::RightArrow);
    PlotHandle->setGeometry(ControlsExtent().width() + 3, 262, 15, 56);
    connect(PlotHandle, &QToolButton::clicked, this, [this] { TogglePlot(); });
    auto* shortcut = new QShortcut(PlotShortcut(), this);
    connect(shortcut, &QShortcut::activated, this, [this] { TogglePlot(); });
}

void TForm2::TogglePlot() {
    const int stated = StatedSize().width();
    if (SidePaneShown()) {
        const bool narrowBefore =
            widthBeforePlot_ > 0 && widthBeforePlot_ < stated + PlotMinimumWidth;
        resize(narrowBefore ? widthBeforePlot_ : stated, height());
        widthBeforePlot_ = 0;
        return;
    }
    widthBeforePlot_ = width();
    int target = stated + PlotWidth;
    if (const QScreen* where = screen()) {
        // Kept inside the screen's available area, moved left when it would run past it.
        const QRect available = where->availableGeometry();
        const int frame = frameGeometry().width() - width();
        target = std::max(std::min(target, available.width() - frame), stated + PlotMinimumWidth);
        const int overflow = frameGeometry().left() + frame + target - available.right() - 1;
        if (overflow > 0)
            move(std::max(available.left(), x() - overflow), y());
    }
    resize(target, height());
}
