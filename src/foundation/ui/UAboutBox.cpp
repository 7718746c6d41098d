/*
 * Builds a small fixed-size dialog with icon, program name, version and a close button, and shows
 * it modally.
 */
#include "foundation/ui/UAboutBox.h"

#include "foundation/UDMTrans.h"

namespace quorlin {

void TAboutBox::ShowAbout(const QString& fProgramName, const QString& fVersion)
{
    // The temporary lives until ShowModal returns, so nothing is left to delete.
    TAboutBox(fProgramName, fVersion).ShowModal();
}

TAboutBox::TAboutBox(const QString& fProgramName, const QString& fVersion)
    : TDialogForm(nullptr, TDMTrans::strgsAbout())
{
    auto* logo = new QLabel;
    logo->setPixmap(QApplication::windowIcon().pixmap(96));
    auto* name = new QLabel(tr("%1 (Version: %2)").arg(fProgramName, fVersion));
    name->setObjectName("LbApp");
    // Keeps characters such as "<" in the name or version from being read as markup.
    name->setTextFormat(Qt::PlainText);
    QFont large = name->font();
    large.setPointSizeF(large.pointSizeF() * 1.3);
    large.setBold(true);
    name->setFont(large);

    Body().setContentsMargins(24, 12, 24, 12);
    for (QLabel* line : {logo, name, new QLabel(tr("For collectors of classical music"))})
        Body().addWidget(line, 0, Qt::AlignHCenter);
    AddButton("OKButton", TDMTrans::strgsClose(), mrOk);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace quorlin
