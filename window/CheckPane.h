#pragma once

#include "check/Check.h"
#include "check/TableauCheck.h"

#include <optional>

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QVBoxLayout;

// A student's answer checked beside the controls: their estimate, their error and their terms
// (one per window row, all but the estimate optional), Check (Enter in a field checks too), the
// verdict with its differing digit marked, the error's and the first differing term's lines,
// and the slips that give the answer as a list. Shows only the texts it is given; the verdict
// is announced to screen readers.
class CheckPane : public QWidget {
    Q_OBJECT
public:
    explicit CheckPane(QWidget* parent = nullptr);

    void SetTopInset(int inset);
    // The window's rows for the terms column, as the exercise stands now (its terms kept where
    // the rows stay).
    void SetRows(const std::vector<kelmora::CheckRow>& rows);
    // The answer as typed, the tolerance chosen and the decimals asked (0: as written).
    kelmora::Answer Typed() const;
    int Tolerance() const;
    int Decimals() const;
    void ShowResult(const kelmora::CheckResult& result);
    // In Newton's or Neville's form, the table's entries a student may give (none: hidden),
    // the entries typed, in that order, and their check.
    void SetEntries(const std::vector<std::string>& names);
    std::vector<std::string> TypedEntries() const;
    void ShowTableau(const std::optional<kelmora::TableauResult>& result);
    // Terms from `row` down, as a pasted block gave them.
    void FillTerms(int row, const std::vector<std::string>& terms);

    QLabel* Caption;
    QLineEdit* Estimate;
    QLineEdit* Error;
    QSpinBox* ToleranceBox;
    QSpinBox* DecimalsBox;
    QTableWidget* Terms;
    QTableWidget* Table; // the entries of the table in the Working's form
    QLabel* TableLine;
    QListWidget* TableSlips;
    QPushButton* CheckButton;
    QLabel* Verdict;
    QLabel* ErrorVerdict;
    QLabel* TermLine;
    QLabel* SlipsCaption;
    QListWidget* Slips;
    QPushButton* PossibleToggle; // folds the possible slips in and out
    QListWidget* PossibleSlips;
    QLabel* Nothing;
    QPushButton* Copy;
    QPushButton* CopyLatex;
    QPushButton* CopyMarkdown;

signals:
    void CheckAsked();
    // A block pasted into the terms (Ctrl+V on a term's row): the row and the clipboard's text.
    void TermsPasted(int row, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVBoxLayout* column_;
    std::vector<kelmora::CheckRow> rows_;
    std::vector<std::string> entries_;
    QString copyText_, latex_, markdown_;
};
