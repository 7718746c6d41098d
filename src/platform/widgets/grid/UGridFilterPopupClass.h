#pragma once

#include <QMenu>
#include <QSet>

class QLineEdit;
class QListWidget;

namespace quorlin {

class TGroupingGrid;

/// Sets one column's filter: some of its values, or a text that they hold. It deletes itself when it closes.
class TGridFilterPopup : public QMenu
{
    Q_OBJECT

public:
    TGridFilterPopup(TGroupingGrid& fGrid, int fColumn);

private:
    void ListValues();

    QLineEdit* oText;
    QListWidget* oList;
    QStringList oValues;
    QSet<QString> oTicked;
};

} // namespace quorlin
