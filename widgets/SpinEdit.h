#pragma once

#include <QLineEdit>

#include <cstdint>
#include <functional>
#include <optional>

class SpinArrows;

// How a spin box reads and writes its text. The owner supplies the program's number rules;
// the control has none of its own.
struct SpinTextRules {
    // The whole number a text stands for; empty for any other text.
    std::function<std::optional<std::int32_t>(const QString&)> read;
    std::function<QString(std::int32_t)> write;
    // The one character besides digits and signs that the key filter lets through, asked at
    // each key.
    std::function<QChar()> decimalMark;
};

// A spin box whose value exists only as its text. Reading Value parses the text (the lower
// bound when it is not a whole number); writing brings the value into the bounds (none when
// both bounds are equal) and sets the text. Unlike QSpinBox it keeps no separate value and
// never validates what is typed beyond a key filter.
class SpinEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SpinEdit(SpinTextRules rules, QWidget* parent = nullptr);

    std::int32_t Value() const;
    void SetValue(std::int32_t value);
    std::int32_t MinValue() const { return min_; }
    void SetMinValue(std::int32_t value) { min_ = value; }
    std::int32_t MaxValue() const { return max_; }
    void SetMaxValue(std::int32_t value) { max_ = value; }
    std::int32_t Increment() const { return increment_; }
    void SetIncrement(std::int32_t value) { increment_ = value; }

    // Runs synchronously on every change of the text: typing, pasting, arrow steps, the
    // bounding on leaving, and program writes (nested, before the write returns).
    std::function<void()> OnChange;

    void StepBy(int sign);
    SpinArrows* Arrows() const { return arrows_; }

signals:
    void Refused(); // a typed key was refused (with a beep)

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::int32_t Bounded(long long value) const;
    bool Accepts(QChar c) const;
    void Refuse();

    SpinTextRules rules_;
    SpinArrows* arrows_;
    std::int32_t min_ = 0;
    std::int32_t max_ = 0;
    std::int32_t increment_ = 1;
};
