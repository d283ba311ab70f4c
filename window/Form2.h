#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QScrollArea;
class PushButton;
class SpinEdit;
class StringGrid;

// The main window: the sample grid, the angle entry, the two spin boxes and the results.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // The controls, in the order the layout creates them.
    QLabel* Label1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLabel* Label2;
    QLabel* Label3;
    PushButton* Button1;
    SpinEdit* SpinEdit1;
    QLabel* Label4;
    StringGrid* StringGrid1;
    SpinEdit* SpinEdit2;
    QLabel* Label5;
    QLabel* Label6;
    QLineEdit* Edit3;
    QLabel* Label7;
    QLineEdit* Edit4;
    QLabel* Label8;
    QLineEdit* Edit5;

    // Event handlers.
    void Button1Click();
    void FormShow();
    void SpinEdit2Change();
    void SpinEdit1Change();

    QWidget* ClientArea() const { return client_; }
    static QSize ControlsExtent() { return {385, 577}; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();
    void BindHandlers();
    void RunFormShowOnce();

    QScrollArea* scroll_;
    QWidget* client_;
    bool formShowRan_ = false;
};

// The one main window, set while it is created.
extern TForm2* Form2;
