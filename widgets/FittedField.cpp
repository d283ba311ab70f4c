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
        return field_->width() - 2 * frame - 2 * kLineEditMargin - margins.left() - margins.right();
    }

    void Fit() {
        const QString text = field_->text();
        const double room = Room();
        controls::TextFit fit =
            controls::FitText(QFontMetricsF(font_).horizontalAdvance(text), room);
        QFont font = font_;
        if (fit.scale < 1) {
            // Font sizes come in steps: the largest that fits, from the rule's scale down.
            const double floor = font_.pointSizeF() * controls::SmallestTextScale;
            font.setPointSizeF(font_.pointSizeF() * fit.scale);
            while (QFontMetricsF(font).horizontalAdvance(text) > room &&
                   font.pointSizeF() - 0.25 >= floor)
                font.setPointSizeF(font.pointSizeF() - 0.25);
            fit.showEnd = QFontMetricsF(font).horizontalAdvance(text) > room;
        }
        if (field_->font() != font)
            field_->setFont(font);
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
