#pragma once

#include "foundation/ui/UDialogFormClass.h"
#include "tagger/UFlavorContentClass.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace quorlin {

class TFlavors;

/// An editable list of one column, or a tree of headers and their members.
class TFlavorListFrame : public QWidget
{
    Q_OBJECT

public:
    /// Texts of the header and the member buttons; a list has no member button.
    TFlavorListFrame(const QString& fName, const QString& fAddHeader, const QString& fAddHeaderHint,
                     const QString& fAddMember = {}, const QString& fAddMemberHint = {});

    void SetList(const QStringList& fLines);
    QStringList List() const;
    void SetTree(const TFlavorTree& fTree);
    TFlavorTree Tree() const;

    QTreeWidget* const View;

private:
    QTreeWidgetItem* NewItem(const QString& fText) const;
    void AddHeader();
    void AddMember();
    void DeleteLine();
    void Move(int fStep);

    bool oIsTree;
};

/// Edits the pick lists of one flavor, and saves them, registered or not.
class TFlavorMaintenanceForm : public TDialogForm
{
    Q_OBJECT

public:
    /// A new flavor starts from the template. True when the flavor was saved.
    static bool Edit(QWidget* fOwner, TFlavors& fFlavors, const QString& fSettingsFile, const QString& fCaption,
                     bool fIsNew);

    TFlavorListFrame* const Periods;
    TFlavorListFrame* const Styles;
    TFlavorListFrame* const Instruments;

private:
    TFlavorMaintenanceForm(QWidget* fOwner, TFlavors& fFlavors, const QString& fSettingsFile, const QString& fCaption);

    void Load(const QString& fFile);
    bool Save();
    void SaveAndRegister();

    TFlavors& oFlavors;
    QString oSettingsFile;
    QString oFlavorName;
    bool oSaved = false;
};

} // namespace quorlin
