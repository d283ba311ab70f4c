#pragma once

#include "controls/SpinModel.h"

#include <QLineEdit>

#include <cstdint>
#include <memory>

class SpinArrows;

// The view of a spin box model (controls/SpinModel.h): a line edit with a pair of arrows that
// shows the model's text and forwards typed text, keys, arrow presses and leaving to it. The
// model holds every rule (value as text, bounds, steps, key filter, bounding on leaving); unlike
// QSpinBox nothing here keeps a value or validates what is typed.
class SpinEdit : public QLineEdit {
    Q_OBJECT
public:
    // A view of the owner's model, or of a model of its own with these number rules.
    SpinEdit(controls::SpinModel& model, QWidget* parent = nullptr);
    SpinEdit(controls::WholeNumberRules rules, QWidget* parent = nullptr);
    ~SpinEdit() override;

    controls::SpinModel& Model() const { return model_; }
    std::int32_t Value() const { return model_.Value(); }
    void SetValue(std::int32_t value) { model_.SetValue(value); }
    std::int32_t MinValue() const { return model_.MinValue(); }
    void SetMinValue(std::int32_t value) { model_.SetMinValue(value); }
    std::int32_t MaxValue() const { return model_.MaxValue(); }
    void SetMaxValue(std::int32_t value) { model_.SetMaxValue(value); }
    std::int32_t Increment() const { return model_.Increment(); }
    void SetIncrement(std::int32_t value) { model_.SetIncrement(value); }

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
    void Refuse();
    void ShowModel();

    std::unique_ptr<controls::SpinModel> ownModel_;
    controls::SpinModel& model_;
    SpinArrows* arrows_;
};
