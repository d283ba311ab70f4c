/*
 * Scales a line edit's font to suit its text, and puts the whole text in the tooltip while the
 * font is reduced. A resize, seen through an event filter, and a text change both lead to the same
 * refit. Each refit starts from the font and tooltip saved at the beginning, so repeated refits do
 * not shrink the text further or pile up tooltips.
 */
#include "widgets/FittedField.h"

#include "controls/TextFit.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QObject>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// Refits its field whenever the field's text or size changes.
class FieldFitter : public QObject {
public:
    // The font and tooltip are saved before the first Fit replaces them. The field is the parent,
    // so Qt deletes this object along with it.
    explicit FieldFitter(QLineEdit* field)
        : QObject(field), field_(field), font_(field->font()), hint_(field->toolTip()) {
        field->installEventFilter(this);
        QObject::connect(field, &QLineEdit::textChanged, this, [this] { Fit(); });
        Fit();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            Fit();
        // False lets the field handle the event as usual.
        return false;
    }

private:
    // The width the field shows its text in: inside its frame and the line edit's own margins.
    double Room() const {
        QStyleOptionFrame option;
        option.initFrom(field_);
        const int frame =
            field_->hasFrame()
                ? field_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field_)
                : 0;
        const QMargins margins = field_->textMargins();
        constexpr int kLineEditMargin = 2; // QLineEdit's own, each side
        // A field 100 wide with a frame of 1 and no text margins leaves 100 - 2 - 4 = 94.
        return field_->width() - 2 * frame - 2 * kLineEditMargin - margins.left() - margins.right();
    }

    void Fit() {
        const QString text = field_->text();
        const double room = Room();
        const auto scaled = [this](double scale) {
            QFont font = font_;
            font.setPointSizeF(font_.pointSizeF() * scale);
            return font;
        };
        const controls::TextFit fit = controls::FitMeasured(room, [&](double scale) {
            return QFontMetricsF(scaled(scale)).horizontalAdvance(text);
        });
        const QFont font = scaled(fit.scale);
        if (field_->font() != font)
            field_->setFont(font);
        // The caret decides which end of a text that is still too wide stays in view.
        field_->setCursorPosition(fit.showEnd ? text.size() : 0);
        const QString tip = fit.scale < 1 ? text + (hint_.isEmpty() ? "" : "\n" + hint_) : hint_;
        if (field_->toolTip() != tip)
            field_->setToolTip(tip);
    }

    QLineEdit* field_;
    QFont font_;
    QString hint_;
};

} // namespace

void KeepTextFitted(QLineEdit* field) {
    new FieldFitter(field);
}
