/*
 * Builds a dialog that tells in bold how many names of one kind were not recognized, with two
 * check boxes on what to do next. Nothing here acts on the boxes: they are public members for
 * other code to read.
 */
#include "libmanager/ui/UQCleanReconciliatorForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMyText.h"

#include <QCheckBox>
#include <QLabel>

namespace quorlin {

TQCleanReconciliatorForm::TQCleanReconciliatorForm(QWidget* fOwner, int fCount, TCleanReconciliator::TKind fKind)
    : TDialogForm(fOwner, {}), CBLookAtList(new QCheckBox(tr("Look at the list?"))),
      CBInvokeTagger(new QCheckBox(tr("Invoke the Quorlin Tagger to edit these values?")))
{
    setObjectName("QCleanReconciliatorForm");
    CBLookAtList->setObjectName("CBLookAtList");
    CBInvokeTagger->setObjectName("CBInvokeTagger");
    // A kind other than AlbumArtists is worded as composers.
    const QString kind = fKind == TCleanReconciliator::TKind::AlbumArtists ? TDMTransQuorlin::strgsAlbumArtists()
                                                                           : TDMTransQuorlin::strgscomposers();
    // Both values travel in one list of strings, in the order of %d and %s.
    auto* text = new QLabel(FormatText(tr("Quorlin Clean cannot recognize %d %s "), {QString::number(fCount), kind}));
    QFont bold = text->font();
    bold.setBold(true);
    text->setFont(bold);
    Body().addWidget(text);
    Body().addWidget(CBLookAtList);
    Body().addWidget(CBInvokeTagger);
    AddButton("ButtOK", TDMTrans::strgsOK(), mrYes);
}

} // namespace quorlin
