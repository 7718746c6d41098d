// For tests with windows.
#pragma once

#include "support/UTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace quorlin::test {

/// The control of that object name; throws, and so fails the test, when there is none.
template <typename TControl = QAbstractButton>
TControl& Child(const QObject& fParent, const QString& fName)
{
    if (auto* control = fParent.findChild<TControl*>(fName))
        return *control;
    throw std::runtime_error("No control named " + fName.toStdString());
}

/// The control of that name that is in sight.
template <typename TWidget>
TWidget& Shown(const QWidget& fForm, const char* fName)
{
    const auto all = fForm.findChildren<TWidget*>(fName);
    const auto found = std::ranges::find_if(all, &QWidget::isVisible);
    if (found == all.end())
        throw std::runtime_error(std::string("not in sight: ") + fName);
    return **found;
}

/// Plays the user in the next modal dialog that opens. A dialog that the steps leave open is cancelled.
inline void InNextDialog(const std::function<void(QDialog&)>& fSteps)
{
    auto* poll = new QTimer(qApp);
    poll->setObjectName(NextDialogPollName);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, fSteps, before = QPointer(QApplication::activeModalWidget())] {
                         const QPointer dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                         if (!dialog || dialog == before)
                             return;
                         poll->stop();
                         poll->deleteLater();
                         EXPECT_NO_THROW(fSteps(*dialog));
                         if (dialog && dialog->isVisible())
                             dialog->reject();
                     });
    poll->start(1);
}

} // namespace quorlin::test
