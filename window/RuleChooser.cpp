/*
 * Pairs a list of rule kinds with a digits box and spells the choice as text. Both controls report
 * through RuleChosen, and listeners then read Spelling, which looks the kind up again in the
 * core's table.
 */
#include "window/RuleChooser.h"
#include "window/UiString.h"

#include "core/Decimal.h"
#include "widgets/TextBridge.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

RuleChooser::RuleChooser(QWidget* parent) : QWidget(parent) {
    setObjectName("RuleChooser");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* caption = new QLabel(FromCore(std::string(kelmora::ArithmeticRuleCaption)), this);
    Kind = new QComboBox(this);
    Kind->setObjectName("RuleKind");
    // Items follow the table's order, so a list index is also a table index. They are added before
    // the handler is connected, so the first item's selection emits nothing.
    for (const kelmora::ArithmeticRuleKind& kind : kelmora::ArithmeticRuleKinds)
        Kind->addItem(FromCore(std::string(kind.caption)));
    Kind->setAccessibleName(caption->text());
    // In a narrow head the chooser gives up width, its digits box never: its captions are
    // elided, each whole in its list and its tooltip.
    Kind->setMinimumContentsLength(10);
    Kind->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    caption->setBuddy(Kind);
    Count = new QSpinBox(this);
    Count->setObjectName("RuleCount");
    Count->setAccessibleName(UiString("RuleCountName"));
    Count->setEnabled(false);
    setToolTip(FromCore(std::string(kelmora::ArithmeticRuleHint)));
    layout->addWidget(caption);
    layout->addWidget(Kind);
    layout->addWidget(Count);
    connect(Kind, &QComboBox::currentIndexChanged, this, [this](int index) {
        const kelmora::ArithmeticRuleKind& kind = kelmora::ArithmeticRuleKinds[index];
        // Setting the range can clamp the old value, and setting the value changes it again. With
        // the box silenced, a new kind gives one RuleChosen, sent once the count fits it.
        const QSignalBlocker quiet(Count);
        Count->setRange(kind.fewest, kind.most);
        Count->setValue(kind.usual);
        Count->setEnabled(kind.most > 0);
        emit RuleChosen();
    });
    connect(Count, &QSpinBox::valueChanged, this, [this] { emit RuleChosen(); });
}

std::string RuleChooser::Spelling() const {
    const kelmora::ArithmeticRuleKind& kind = kelmora::ArithmeticRuleKinds[Kind->currentIndex()];
    // A kind whose largest count is 0 takes no count, so its name stands alone without a colon.
    if (kind.most == 0)
        return std::string(kind.name);
    return std::string(kind.name) + ":" + std::to_string(Count->value());
}
