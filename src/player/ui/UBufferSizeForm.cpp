/*
 * Shows a slider for the buffer length with its value beside it, and hands the chosen length back
 * through BufferLength. The slider runs over a fixed range, whatever the device's minimum; that
 * minimum is applied when the result is read.
 */
#include "player/ui/UBufferSizeForm.h"

#include "platform/widgets/URichLabelClass.h"

#include <QBoxLayout>
#include <QSlider>

namespace quorlin {

TBufferSizeForm::TBufferSizeForm(QWidget* fOwner, int fMinValue, int fInitialValue)
    : TDialogForm(fOwner, tr("Buffer Length in milliseconds")), oBar(new QSlider(Qt::Horizontal)), oMinValue(fMinValue)
{
    // QString::arg fills the lowest number that is left, so the first call fills %1, the minimum,
    // although %2 stands earlier in the text.
    Body().addWidget(new TRichLabel(
        tr("Current buffer length is set to <B>%2</B> ms<BR><BR>Recommended values between <B>1000</B> and "
           "<B>2000</B> ms<BR>For your sound device the <I>absolute</I> minimum value is <B>%1</B> ms<BR><BR>"
           "<B>Warning:</B> setting a too low buffer length may cause problems streaming your music.")
            .arg(fMinValue)
            .arg(fInitialValue)));

    auto* value = new QLabel;
    value->setObjectName("EDValue");
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for five digits keeps the slider from changing its width while the number grows from "0
    // ms" to "5000 ms".
    value->setMinimumWidth(fontMetrics().horizontalAdvance("00000 ms"));
    oBar->setObjectName("Bar");
    oBar->setAccessibleName(windowTitle());
    // Must come before setValue: a new slider ends at 99 and would cut the initial value down to
    // that. A value above 5000 is shown as 5000.
    oBar->setRange(0, 5000);
    oBar->setSingleStep(50);
    oBar->setPageStep(500);
    oBar->setTickInterval(500);
    oBar->setTickPosition(QSlider::TicksBelow);
    oBar->setMinimumWidth(380);
    oBar->setValue(fInitialValue);
    const auto showValue = [this, value] { value->setText(tr("%1 ms").arg(oBar->value())); };
    connect(oBar, &QSlider::valueChanged, value, showValue);
    // The initial value was set before the signal was connected, so the label is filled once by
    // hand.
    showValue();

    auto* row = new QHBoxLayout;
    row->addWidget(oBar, 1);
    row->addWidget(value);
    Body().addLayout(row);
    AddButton("ButtYes", tr("&Save"), mrYes);
    AddButton("ButtCancel", tr("C&ancel"), mrCancel);
}

int TBufferSizeForm::BufferLength() const
{
    // With a minimum of 800, a slider left at 300 gives 800.
    return std::max(oBar->value(), oMinValue);
}

} // namespace quorlin
