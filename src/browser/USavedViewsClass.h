// Saved views: named snapshots of the browser, kept in the library.
#pragma once

#include "foundation/UQuorlinTypes.h"

#include <QCoreApplication>
#include <QStringList>

namespace quorlin {

class TDBObjectRoot;

/// Reads and writes the views of the table SCRVIEWS: the window's bounds, the layout of the browser's panels and the
/// value picked in each. Without a connection nothing is read, and saving gives False.
class TViewsKeeper
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TViewsKeeper)

public:
    explicit TViewsKeeper(TDBObjectRoot& fDBobj);

    /// Names are kept to this many characters.
    static constexpr int MaxNameLength = 100;

    /// All four 0 for a maximised window.
    int Height = 0, Width = 0, Left = 0, Top = 0;
    /// Of which a view keeps the panel order, the widths and the fixed panel.
    TColumnsSettingRec cols;
    /// The field shown at each position, and the value picked there.
    QStringList DBField;
    QStringList FilteredValue;

    void Blank();
    /// Replaces a view of the same name; the name is trimmed. False, after telling why, for a blank name or one too
    /// long.
    bool Save(const QString& fName);
    /// Loads the view, after telling the user why it cannot.
    bool Recover(const QString& fName);
    /// False when there is no such view.
    bool LoadView(const QString& fName);
    bool Delete(const QString& fName);
    /// In the order of the library.
    QStringList GetViewLabels();
    bool IsThereData();
    /// The summary of a view; empty when it cannot be loaded.
    QString GetSettingForView(const QString& fName);
    /// One line for each position, "Composer = Bach" where a value was picked, then the fixed panel.
    QString ColumnsStrings() const;

    /// The document of the view as the fields hold it, and back.
    QString ViewDocument() const;
    void ParseView(const QString& fDocument);

private:
    bool EnsureTable();

    TDBObjectRoot& oZDBobj;
};

} // namespace quorlin
