/*
 * Shows a small modal dialog with the version of the installed lame program and a link to its
 * site. The constructor asks the program for its version each time the dialog opens, so a fresh
 * installation is noticed without a restart.
 */
#include "audio/ui/UAboutLameForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMyText.h"
#include "platform/desktop/UProcesses.h"
#include "platform/widgets/USkins.h"

namespace quorlin {

namespace {

constexpr auto LameSite = "https://lame.sourceforge.io";
constexpr int PictureSide = 64;

QString InstalledLameVersion()
{
    const QString program = FindProgram("lame");
    // The pattern needs a dot after the first digits, so "LAME 64bits version 3.100" gives 3.100
    // and not 64. An empty result, for a missing program or output without a match, makes the
    // dialog say that LAME is not installed.
    return program.isEmpty() ? QString() : RegexFirstMatch(RunProcess(program, {"--version"}).Output, R"(\d+\.[\d.]+)");
}

} // namespace

void TAboutLameForm::ShowAbout()
{
    TAboutLameForm().ShowModal();
}

TAboutLameForm::TAboutLameForm() : TDialogForm(nullptr, tr("LAME Mp3 Encoder"))
{
    auto* pictures = new QHBoxLayout;
    for (const QIcon& icon : {QApplication::windowIcon(), ThemeIcon("audio-x-generic")}) {
        auto* picture = new QLabel;
        picture->setPixmap(icon.pixmap(PictureSide));
        pictures->addWidget(picture, 0, Qt::AlignCenter);
    }

    const QString version = InstalledLameVersion();
    auto* text = new QLabel(version.isEmpty() ? tr("Quorlin Suite\nuses LAME Encoder, which is not installed")
                                              : tr("Quorlin Suite\nuses LAME Encoder ver %1").arg(version));
    text->setObjectName("LbEncoder");
    text->setAlignment(Qt::AlignCenter);
    auto* link = new QLabel(QString("<a href=\"%1\">%1</a>").arg(LameSite));
    link->setToolTip(tr("Click to go to site"));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // QLabel opens no links itself unless told to, and emits this signal instead.
    connect(link, &QLabel::linkActivated, ShellOpen);

    Body().setContentsMargins(24, 12, 24, 12);
    Body().addLayout(pictures);
    Body().addWidget(text);
    Body().addWidget(link, 0, Qt::AlignHCenter);
    AddButton("ButtClose", TDMTrans::strgsClose(), mrOk)->setFocus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace quorlin
