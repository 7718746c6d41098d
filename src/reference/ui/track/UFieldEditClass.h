#pragma once

#include "tagio/UTrackFields.h"

#include <QWidget>

class QBoxLayout;
class QCheckBox;
class QToolButton;

namespace quorlin {

/// The editor of one track field: a line, a memo or the list of ratings, named "ED" and the field. It can have a check
/// box in front and a pick button behind. It starts read-only.
class TFieldEdit : public QWidget
{
    Q_OBJECT

public:
    explicit TFieldEdit(TEnumTags fTag);

    /// Trimmed, with CR LF. A text that was not edited comes back exactly, also where an editor would alter it.
    QString Text() const;
    void SetText(const QString& fText);
    void SetReadOnly(bool fReadOnly);
    QWidget* Editor() const { return oEditor; }

    // Memos only
    QString CaretLine() const;
    void ReplaceCaretLine(const QString& fLine);

    QToolButton* AddPickButton(const QString& fIcon, const QString& fHint, std::function<void()> fHandler);
    /// It is named "chk" and the field, and typing ticks it.
    void AddCheckBox();
    /// Both do nothing without a box.
    void SetTicked(bool fTicked);
    bool IsTicked() const;

signals:
    /// By the user.
    void Edited();

private:
    QWidget* MakeEditor();
    QString EditorText() const;

    TEnumTags oTag;
    QBoxLayout* oLayout;
    QWidget* oEditor;
    QCheckBox* oBox = nullptr;
    QString oGiven;
    QString oShown; // what the editor made of oGiven
};

} // namespace quorlin
