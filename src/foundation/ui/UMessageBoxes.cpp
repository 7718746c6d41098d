#include "foundation/ui/UMessageBoxes.h"

#include "foundation/UDMTrans.h"
#include "foundation/ui/UDialogFormClass.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>

namespace quorlin {

namespace {

std::pair<QMessageBox::Icon, QString> IconAndTitle(TMessageKind fKind)
{
    switch (fKind) {
    case TMessageKind::Warning:
        return {QMessageBox::Warning, TDMTrans::strgsWarning()};
    case TMessageKind::Error:
        return {QMessageBox::Critical, TDMTrans::strgsError()};
    case TMessageKind::Question:
        return {QMessageBox::Question, TDMTrans::strgsConfirm()};
    case TMessageKind::Information:
        break;
    }
    return {QMessageBox::Information, TDMTrans::strgsInformation()};
}

} // namespace

TModalResult PresentMessageBox(TMessageKind fKind, const QString& fText)
{
    const bool isQuestion = fKind == TMessageKind::Question;
    const auto [icon, title] = IconAndTitle(fKind);

    QMessageBox box(icon, title, fText, isQuestion ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    PopupParent(nullptr));
    box.setObjectName("MessageBox");
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(isQuestion ? QMessageBox::No : QMessageBox::Ok);

    // The operation that asks may have set the hourglass.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto restoreCursor = qScopeGuard(&QApplication::restoreOverrideCursor);
    const int answer = box.exec();
    if (!isQuestion)
        return mrOk;
    return answer == QMessageBox::Yes ? mrYes : mrNo;
}

} // namespace quorlin
