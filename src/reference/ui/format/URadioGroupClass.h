#pragma once

#include <QGroupBox>

class QButtonGroup;

namespace quorlin {

/// A titled group of radio buttons, which are named after the group and numbered from 0.
class TRadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    TRadioGroup(const QString& fName, const QString& fTitle, const QStringList& fItems,
                Qt::Orientation fOrientation = Qt::Vertical);

    int ItemIndex() const;
    void SetItemIndex(int fIndex);
    QString ItemText() const;

signals:
    /// By the user only.
    void Changed();

private:
    QButtonGroup* oButtons;
};

} // namespace quorlin
