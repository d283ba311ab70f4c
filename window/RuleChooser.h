#pragma once

#include <QWidget>

#include <string>

class QComboBox;
class QSpinBox;

// The side views' arithmetic rule, chosen by its kind and its count (the core's table of
// kinds): Exact, or so many significant digits or decimal places, rounded or chopped.
class RuleChooser : public QWidget {
    Q_OBJECT
public:
    explicit RuleChooser(QWidget* parent = nullptr);

    // "exact", "round:4", ...: the rule as the session spells it.
    std::string Spelling() const;

    QComboBox* Kind;
    QSpinBox* Count;

signals:
    void RuleChosen();
};
